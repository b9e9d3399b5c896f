// The data reorganisation from the menu on a temporary work folder: what it
// erases and keeps, REORG.TXT byte for byte, the beep, the boxes, and the end
// of the program without the exit question.

#include "shellcommandsfixture.h"

#include "../../xbase/handles.h"

#include "frame/emptyshellmenu.h"

#include "platform/winpath/winpath.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>

namespace {

const QString kQuestion = QStringLiteral("Das Programm muß nach der Reorganisation neu gestartet werden!\r\n"
                                         "Wollen Sie die Reorganisation jetzt durchführen?");
const QString kDone = QStringLiteral("Reorganisation abgeschlossen, das Programm wird beendet!");
constexpr int kMenuItem = 7737;

class Reorganisation : public ShellCommandsTest
{
protected:
    Reorganisation()
    {
        shell->show();
        setOption(QStringLiteral("Allgemein-Beenden_Bestätigen"), 1); // the exit question is on
    }

    bool exists(const QString &name) const { return winpath::Environment::instance().isFile(kWork + name); }

    QByteArray reorgList() const
    {
        QFile file(prefix.host(kWork + QStringLiteral("REORG.TXT")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(keine)");
    }

    void writeIndexFiles() const
    {
        for (const char *name : {"ALT.NTX", "zwei.ntx", "ALT.CDX", "OFFEN.CDX"})
            prefix.writeFile(kWork + QString::fromLatin1(name), "index");
    }

    // The question, then the closing box when it was answered Yes.
    void expectBoxes(bool confirmed) const
    {
        ASSERT_EQ(ui.messages().size(), confirmed ? 2 : 1);
        EXPECT_EQ(ui.messages().first(), (kv::MessageRequest{.owner = shell.get(),
                                                             .text = kQuestion,
                                                             .caption = QStringLiteral("Datenreorganisation"),
                                                             .icon = kv::MessageIcon::Warning,
                                                             .buttons = kv::MessageButtons::YesNo,
                                                             .defaultButton = kv::MessageAnswer::No}));
        if (confirmed) {
            EXPECT_EQ(ui.messages().last(), (kv::MessageRequest{.owner = shell.get(),
                                                                .text = kDone,
                                                                .caption = QStringLiteral("Datenreorganisation"),
                                                                .icon = kv::MessageIcon::Information}));
        }
    }
};

TEST_F(Reorganisation, NoTouchesNothing)
{
    writeIndexFiles();
    prefix.writeFile(kWork + QStringLiteral("REORG.TXT"), "alt\r\n");
    ui.answerMessage(kv::MessageAnswer::No);
    shell->shellMenu()->choose(kMenuItem);

    expectBoxes(false);
    for (const char *name : {"ALT.NTX", "zwei.ntx", "ALT.CDX", "OFFEN.CDX"})
        EXPECT_TRUE(exists(QString::fromLatin1(name))) << name;
    EXPECT_EQ(reorgList(), QByteArray("alt\r\n"));
    EXPECT_FALSE(exists(QStringLiteral("PROJEKTE.DBF"))) << "the project table is not checked";
    EXPECT_TRUE(ui.beeps().isEmpty());
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(shell->isVisible());
    EXPECT_FALSE(shell->LOHNEABFRAGE());
}

TEST_F(Reorganisation, YesErasesTheIndexFilesNotHeldOpenListsThemAllAndEndsTheProgram)
{
    // A table of the program holds its index file open: that file stays.
    xbase::createTable(kWork + QStringLiteral("OFFEN.DBF"), {{QStringLiteral("NAME"), 'C', 10}});
    auto open = std::make_unique<xbase::Table>();
    open->open(kWork + QStringLiteral("OFFEN.DBF"));
    writeIndexFiles();
    prefix.writeFile(kWork + QStringLiteral("REORG.TXT"), "alt\r\n");

    QSignalSpy status(shell->statusBar(), &QStatusBar::messageChanged);
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell->shellMenu()->choose(kMenuItem);

    expectBoxes(true);
    QStringList shown;
    for (const QList<QVariant> &signal : status)
        shown.append(signal.first().toString());
    EXPECT_EQ(shown, (QStringList{"Lösche Indexdatei ALT.NTX", "Lösche Indexdatei zwei.ntx", "Lösche Indexdatei ALT.CDX",
                                  "Lösche Indexdatei OFFEN.CDX", ""}));
    for (const char *name : {"ALT.NTX", "zwei.ntx", "ALT.CDX"})
        EXPECT_FALSE(exists(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(exists(QStringLiteral("OFFEN.CDX"))) << "held open by a table of the program";
    EXPECT_TRUE(exists(QStringLiteral("PROJEKTE.DBF"))) << "the project table was checked";
    EXPECT_EQ(ui.beeps(), QList<kv::BeepKind>{kv::BeepKind::Simple});
    EXPECT_EQ(reorgList(), QByteArray("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));

    // The end, without the exit question.
    EXPECT_TRUE(shell->LOHNEABFRAGE());
    EXPECT_EQ(events, QStringList{"QUIT"});
    EXPECT_TRUE(globalsReleased());
    EXPECT_FALSE(shell->isVisible());
    open->close();
}

// REORG.TXT cannot be written (a folder holds its name): an index file held
// open would stay for good, so the closing box says that the reorganisation
// is incomplete and names it; without such a file it is complete all the same.
struct UnlistedCase
{
    const char *what;
    bool heldOpen;
    QString text;
    kv::MessageIcon icon;
};

void PrintTo(const UnlistedCase &c, std::ostream *out)
{
    *out << c.what;
}

class ReorganisationWithoutList : public Reorganisation, public ::testing::WithParamInterface<UnlistedCase>
{
};

TEST_P(ReorganisationWithoutList, AFileHeldOpenMakesItIncompleteAndIsNamed)
{
    const UnlistedCase &c = GetParam();
    xbase::createTable(kWork + QStringLiteral("OFFEN.DBF"), {{QStringLiteral("NAME"), 'C', 10}});
    auto open = std::make_unique<xbase::Table>();
    if (c.heldOpen)
        open->open(kWork + QStringLiteral("OFFEN.DBF"));
    writeIndexFiles();
    ASSERT_TRUE(QDir().mkpath(prefix.host(kWork) + QStringLiteral("/REORG.TXT")));

    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell->shellMenu()->choose(kMenuItem);

    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last(), (kv::MessageRequest{.owner = shell.get(),
                                                        .text = c.text,
                                                        .caption = QStringLiteral("Datenreorganisation"),
                                                        .icon = c.icon}));
    EXPECT_EQ(exists(QStringLiteral("OFFEN.CDX")), c.heldOpen);
    EXPECT_FALSE(exists(QStringLiteral("ALT.NTX")));
    EXPECT_EQ(events, QStringList{"QUIT"}) << "the program ends all the same";
    open.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReorganisationWithoutList,
    ::testing::Values(
        UnlistedCase{"HeldOpen", true,
                     QStringLiteral("Die Reorganisation ist unvollständig!\r\nDiese Indexdateien sind noch geöffnet oder "
                                    "ließen sich nicht löschen, und die Datei C:\\ZONARA\\DBK\\REORG.TXT, die sie beim "
                                    "nächsten Start löschen ließe, konnte ich nicht schreiben:\r\n\r\n"
                                    "C:\\ZONARA\\DBK\\OFFEN.CDX\r\n\r\nDas Programm wird beendet. Bitte "
                                    "wiederholen Sie danach die Reorganisation."),
                     kv::MessageIcon::Warning},
        UnlistedCase{"EveryFileErased", false, kDone, kv::MessageIcon::Information}),
    [](const auto &info) { return std::string(info.param.what); });

// Another workstation has a table open: its index file stays, the closing box
// names the table, and REORG.TXT lets the next start try again.
TEST_F(Reorganisation, TheIndexFileOfATableOpenAtAnotherWorkstationStaysAndTheTableIsNamed)
{
    xbase::createTable(kWork + QStringLiteral("ANDERS.DBF"), {{QStringLiteral("NAME"), 'C', 10}});
    xbase::createTable(kWork + QStringLiteral("FREI.DBF"), {{QStringLiteral("NAME"), 'C', 10}});
    xbasetest::HandleInProbe other;
    ASSERT_TRUE(other.started) << XBASE_LOCKPROBE;
    ASSERT_EQ(other.run(QStringLiteral("open C:\\ZONARA\\DBK\\ANDERS.DBF shared")), QStringLiteral("ok"));
    writeIndexFiles();
    for (const char *name : {"ANDERS.CDX", "FREI.CDX"})
        prefix.writeFile(kWork + QString::fromLatin1(name), "index");

    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell->shellMenu()->choose(kMenuItem);

    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last(),
              (kv::MessageRequest{.owner = shell.get(),
                                  .text = kDone
                                      + QStringLiteral("\r\n\r\nDiese Tabellen sind an einem anderen Arbeitsplatz "
                                                       "geöffnet, ihre Indexdateien konnte ich nicht reorganisieren:"
                                                       "\r\n\r\nC:\\ZONARA\\DBK\\ANDERS.DBF\r\n\r\nSie werden beim "
                                                       "nächsten Start neu aufgebaut, wenn kein anderer Arbeitsplatz "
                                                       "sie dann geöffnet hat."),
                                  .caption = QStringLiteral("Datenreorganisation"),
                                  .icon = kv::MessageIcon::Warning}));
    EXPECT_TRUE(exists(QStringLiteral("ANDERS.CDX"))) << "the other workstation writes into it";
    for (const char *name : {"FREI.CDX", "ALT.CDX", "ALT.NTX"})
        EXPECT_FALSE(exists(QString::fromLatin1(name))) << name;
    EXPECT_EQ(reorgList(), QByteArray("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));
    EXPECT_EQ(events, QStringList{"QUIT"});
}

TEST_F(Reorganisation, WithoutIndexFilesEverythingElseStillHappens)
{
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    shell->shellMenu()->choose(kMenuItem);

    expectBoxes(true);
    EXPECT_EQ(ui.beeps(), QList<kv::BeepKind>{kv::BeepKind::Simple});
    EXPECT_EQ(reorgList(), QByteArray("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));
    EXPECT_EQ(events, QStringList{"QUIT"});
    EXPECT_FALSE(shell->isVisible());
}

} // namespace
