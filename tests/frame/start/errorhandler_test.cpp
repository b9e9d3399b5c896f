// The program's error handler as a table of errors, and the standard handler
// behind its last branch.

#include "frame/start/apperrorhandler.h"
#include "frame/start/standarderrorhandler.h"

#include "gui/namedglobals.h"
#include "settings/globals.h"

#include "../framefixture.h"

#include <QFile>

namespace {

struct ErrorCase
{
    const char *subSystem;
    int genCode;
    const char *caption;  // of the box shown; empty: none
    const char *text;     // its text
    kv::MessageIcon icon;
    bool toStandard;      // error beep and the published standard handler
};

void PrintTo(const ErrorCase &c, std::ostream *out)
{
    *out << c.subSystem << '/' << c.genCode;
}

class AppErrorHandler : public FrameTest, public ::testing::WithParamInterface<ErrorCase>
{
protected:
    ~AppErrorHandler() override { AxitGlobal(); }
};

TEST_P(AppErrorHandler, TakesTheFirstBranchThatFits)
{
    const ErrorCase &c = GetParam();
    QList<kv::Error> standard;
    SetGlobal(QStringLiteral("BSTDERROR"),
              QVariant::fromValue(kv::ErrorHandler([&standard](const kv::Error &error) { standard.append(error); })));
    const kv::Error error(QString::fromUtf8(c.subSystem), c.genCode, QStringLiteral("Befehl abgelehnt"),
                          QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"));

    if (*c.caption)
        ui.answerMessage(kv::MessageAnswer::Ok);
    APPERRORHANDLER(error);

    if (*c.caption) {
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(ui.messages()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(ui.messages()[0].icon, c.icon);
        EXPECT_EQ(ui.messages()[0].owner, nullptr);
    } else {
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    EXPECT_EQ(standard.size(), c.toStandard ? 1 : 0);
    EXPECT_EQ(ui.beeps(), c.toStandard ? QList<kv::BeepKind>{kv::BeepKind::Error} : QList<kv::BeepKind>{});
}

INSTANTIATE_TEST_SUITE_P(
    Branches, AppErrorHandler,
    ::testing::Values(
        ErrorCase{"OLE Automation Client", 102, "", "", kv::MessageIcon::None, false},
        ErrorCase{"AutoCAD", 1, "Systemmeldung", "Befehl abgelehnt", kv::MessageIcon::Warning, false},
        ErrorCase{"DWGTHUMBNAIL", 5, "Systemmeldung",
                  "Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!", kv::MessageIcon::Warning, false},
        ErrorCase{"dwgthu~", 5, "Systemmeldung", "Ungültiges Dateiformat\r\nIch kann die Voransicht nicht anzeigen!",
                  kv::MessageIcon::Warning, false},
        ErrorCase{"BASE", 21, "Fehler", "Ich konnte die Datei C:\\ZONARA\\DBK\\PROJEKTE.DBF nicht öffnen!",
                  kv::MessageIcon::Error, false},
        ErrorCase{"BASE/CDX", 21, "Fehler", "Ich konnte die Datei C:\\ZONARA\\DBK\\PROJEKTE.DBF nicht öffnen!",
                  kv::MessageIcon::Error, false},
        ErrorCase{"BASE", 20, "", "", kv::MessageIcon::None, true},
        // The first three compare exactly, letter case included.
        ErrorCase{"ole automation client", 102, "", "", kv::MessageIcon::None, true},
        ErrorCase{"AUTOCAD", 1, "", "", kv::MessageIcon::None, true},
        ErrorCase{"base", 21, "", "", kv::MessageIcon::None, true},
        ErrorCase{"FRAME", 1, "", "", kv::MessageIcon::None, true}));

class StandardHandler : public FrameTest
{
protected:
    QString logText() const
    {
        QFile file(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\FRMERROR.LOG")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(StandardHandler, ShowsEachErrorAndAddsOneLineToTheWorkFolder)
{
    kv::Error first(QStringLiteral("BASE"), 20, QStringLiteral("Datei\r\nnicht angelegt"), QStringLiteral("X.DBF"));
    first.setArgs({QStringLiteral("X.DBF"), 3}).setCallSite(QStringLiteral("CREATEDB"));
    first.setSubCode(2);
    ui.answerMessage(kv::MessageAnswer::Ok);
    ui.answerMessage(kv::MessageAnswer::Ok);
    frame::standardErrorHandler(first);
    frame::standardErrorHandler(kv::Error(QStringLiteral("FRAME"), 1, QStringLiteral("falscher Typ in C:\\A.DBF"),
                                          QStringLiteral("C:\\A.DBF")));

    ASSERT_EQ(ui.messages().size(), 2);
    for (const kv::MessageRequest &box : ui.messages()) {
        EXPECT_EQ(box.caption, QStringLiteral("Fehler"));
        EXPECT_EQ(box.icon, kv::MessageIcon::Error);
        EXPECT_EQ(box.buttons, kv::MessageButtons::Ok);
        EXPECT_EQ(box.owner, nullptr);
    }
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Datei\r\nnicht angelegt\r\n\r\nSubsystem: BASE\r\n"
                                                    "Fehlercode: 20 (Untercode 2)\r\nDatei: X.DBF"));
    // A file the description names already is not named twice.
    EXPECT_EQ(ui.messages()[1].text,
              QStringLiteral("falscher Typ in C:\\A.DBF\r\n\r\nSubsystem: FRAME\r\nFehlercode: 1"));

    EXPECT_EQ(logText(),
              QStringLiteral("14.12.2026 09:30:05 Fehler BASE/20 (Untercode 2): Datei nicht angelegt | Datei: X.DBF | "
                             "Argumente: X.DBF, 3 | Aufruf: CREATEDB\r\n"
                             "14.12.2026 09:30:05 Fehler FRAME/1 (Untercode 0): falscher Typ in C:\\A.DBF | "
                             "Datei: C:\\A.DBF | Argumente:  | Aufruf: \r\n"));
}

TEST_F(StandardHandler, TakesOverWhenNoneIsPublished)
{
    // After the exit released the named globals, errors still end up somewhere.
    AxitGlobal();
    ui.answerMessage(kv::MessageAnswer::Ok);
    APPERRORHANDLER(kv::Error(QStringLiteral("FRAME"), 1, QStringLiteral("nach dem Ende")));
    EXPECT_EQ(ui.beeps(), QList<kv::BeepKind>{kv::BeepKind::Error});
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("nach dem Ende")));
}

} // namespace
