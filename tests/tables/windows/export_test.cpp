// The exports of the explorer's context menu: all projects as an archive of
// the register's files or as a plain copy, the chosen project alone, the
// questions that bring the dialog back, and failures that leave what was there.

#include "export_fixture.h"

#include "../registerfixture.h"

#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"

#include "runprogram.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTreeWidget>

namespace {

using kv::MessageAnswer;

constexpr int kExportAll = 6239;
constexpr int kExportCurrent = 6240;

const QString kWorkFolder = QStringLiteral("C:\\ZONARA\\DBK\\");

QString plainSuccess(const QString &file, const QString &memo)
{
    return QStringLiteral("Projektinformationen exportieren: Ich habe die Datei ") + file
        + QStringLiteral(" erstellt.\r\nBitte beachten Sie, dass Sie bei der Weitergabe Ihrer \r\n"
                         "Projektinformationen folgende Dateien berücksichtigen müssen:\r\n\r\n")
        + file + QStringLiteral(" und \r\n") + memo;
}

QString replaceQuestion(const QString &file)
{
    return QStringLiteral("Projektinformationen exportieren: Dieser Ordner enthält bereits eine Datei namens ") + file
        + QStringLiteral(".\r\nSoll die vorhandene Datei ersetzt werden?");
}

} // namespace

TEST_F(ExportTest, ThePlainCopyHoldsTheLiveProjectsAsTheTableLayerWritesThem)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());

    // A folder with a dot in its name; ".ped" typed in lower case gets ".PED" after it.
    QDir().mkpath(prefix.host(kExchange + QStringLiteral("Stand.2026")));
    const QString file = kExchange + QStringLiteral("Stand.2026\\alle.ped.PED");
    answerFile(kExchange + QStringLiteral("Stand.2026\\alle.ped"), 2);
    runCommand(kExportAll, {MessageAnswer::Ok});

    EXPECT_EQ(messagesSince(0), QStringList{plainSuccess(file, kExchange + QStringLiteral("Stand.2026\\alle.ped.FPT"))});
    EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning);
    EXPECT_EQ(ui.messages().last().owner, explorer);
    const kv::FileRequest &request = ui.fileRequests().last();
    EXPECT_EQ(request.mode, kv::FileDialogMode::Save);
    EXPECT_EQ(request.title, kExportCaption);
    EXPECT_EQ(request.initialName, QStringLiteral("ZA_PROJEKTE.PED"));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.filters, (QList<kv::FileFilter>{{"Projekt-Export-Datei", "*.PED"},
                                                      {"Projekt-Export-Datei (Format 7700q)", "*.PED"}}));

    // FoxPro table with FPT memo, the live projects in name order, every field as registered.
    EXPECT_EQ(quint8(registertest::fileBytes(file).at(0)), 0xF5);
    EXPECT_FALSE(registertest::fileBytes(kExchange + QStringLiteral("Stand.2026\\alle.ped.FPT")).isEmpty());
    QList<Record> live;
    for (const Record &record : registerRecords()) {
        if (!record.deleted)
            live.append(record);
    }
    std::sort(live.begin(), live.end(), [](const Record &a, const Record &b) {
        return a.values.value("P_NAME").toString().toUpper() < b.values.value("P_NAME").toString().toUpper();
    });
    const QList<Record> exported = tableRecords(file);
    ASSERT_EQ(exported.size(), 3);
    for (qsizetype i = 0; i < exported.size(); ++i) {
        EXPECT_FALSE(exported[i].deleted);
        EXPECT_EQ(exported[i].values, live[i].values) << i;
    }
    EXPECT_EQ(exported[2].values.value("INFO"), kHafenInfo);
    // Nothing but the pair is left in the folder.
    EXPECT_EQ(QDir(prefix.host(kExchange + QStringLiteral("Stand.2026"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"alle.ped.FPT", "alle.ped.PED"}));
}

TEST_F(ExportTest, TheArchiveHoldsTheRegisterFilesAndReplacesWhatWasThere)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    const QString file = kExchange + QStringLiteral("ZA_PROJEKTE.PED");
    const QString success =
        QStringLiteral("Projektinformationen exportieren: Ich habe die Projektinformationen in die Datei ") + file
        + QStringLiteral(" exportiert.");

    answerFile(file);
    runCommand(kExportAll, {MessageAnswer::Ok});
    EXPECT_EQ(messagesSince(0), QStringList{success});
    const QStringList entries{"PROJEKTE.DBF", "PROJEKTE.FPT"};
    EXPECT_EQ(archiveNames(file), entries);
    EXPECT_EQ(archiveMethods(file), (QStringList{"Defl:X", "Defl:X"}));
    for (const QString &entry : entries) {
        const QByteArray inside =
            testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-p"), prefix.host(file), entry}).out;
        EXPECT_EQ(inside, registertest::fileBytes(kWorkFolder + entry)) << qPrintable(entry);
    }

    // An archive with a third entry, and a file that is no archive, are replaced whole.
    prefix.writeFile(kExchange + QStringLiteral("notiz.txt"), "Notiz");
    ASSERT_EQ(testsupport::runProgram(QStringLiteral("zip"),
                                      {QStringLiteral("-q"), QStringLiteral("-j"), prefix.host(file),
                                       prefix.host(kExchange + QStringLiteral("notiz.txt"))})
                  .exitCode,
              0);
    ASSERT_EQ(archiveNames(file).size(), 3);
    qsizetype mark = ui.messages().size();
    answerFile(file);
    runCommand(kExportAll, {MessageAnswer::Yes, MessageAnswer::Ok});
    EXPECT_EQ(messagesSince(mark), (QStringList{replaceQuestion(file), success}));
    EXPECT_EQ(archiveNames(file), entries);
    prefix.writeFile(file, "keine ZIP-Datei");
    answerFile(file);
    runCommand(kExportAll, {MessageAnswer::Yes, MessageAnswer::Ok});
    EXPECT_EQ(archiveNames(file), entries);
    EXPECT_EQ(QDir(prefix.host(kExchange)).entryList(QDir::Files, QDir::Name),
              (QStringList{"ZA_PROJEKTE.PED", "notiz.txt"}));
}

TEST_F(ExportTest, AFailedWriteIsReportedAndLeavesTheFileAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    const QString file = kExchange + QStringLiteral("ZA_PROJEKTE.PED");
    answerFile(file);
    runCommand(kExportAll, {MessageAnswer::Ok});
    const QByteArray archive = registertest::fileBytes(file);
    QDir().mkpath(prefix.host(kExchange + QStringLiteral("ORDNER.PED")));
    auto failure = [](const QString &target, const QString &why) {
        return QStringLiteral("Projektinformationen exportieren: Ich konnte die Datei ") + target
            + QStringLiteral(" nicht schreiben!\r\n") + why;
    };

    // The register's memo file is gone (the table stays open): the archive stays as it was.
    const QString memo = prefix.host(kWorkFolder + QStringLiteral("PROJEKTE.FPT"));
    ASSERT_TRUE(QFile::rename(memo, memo + QStringLiteral(".weg")));
    qsizetype mark = ui.messages().size();
    answerFile(file);
    runCommand(kExportAll, {MessageAnswer::Yes, MessageAnswer::Ok});
    ASSERT_TRUE(QFile::rename(memo + QStringLiteral(".weg"), memo));
    EXPECT_EQ(messagesSince(mark),
              (QStringList{replaceQuestion(file),
                           failure(file, QStringLiteral("Die Datei C:\\ZONARA\\DBK\\PROJEKTE.FPT gibt es nicht."))}));
    EXPECT_EQ(registertest::fileBytes(file), archive);

    // A folder of the chosen name, in either form; the plain copy into the
    // register's own files is refused.
    struct Case
    {
        QString file;
        int filter;
        QString asked; // the file the replace question names
        QString why;
    };
    const QString folder = kExchange + QStringLiteral("ORDNER.PED");
    const QString registerMemoFile = kWorkFolder + QStringLiteral("PROJEKTE.FPT");
    const QList<Case> cases{
        {folder, 1, folder, folder + QStringLiteral(" ist ein Ordner.")},
        {folder, 2, folder, folder + QStringLiteral(" ist ein Ordner.")},
        {kWorkFolder + QStringLiteral("PROJEKTE.PED"), 2, registerMemoFile,
         registerMemoFile + QStringLiteral(" ist eine Datei der Tabelle C:\\ZONARA\\DBK\\PROJEKTE.DBF selbst.")},
    };
    const QByteArray registerMemo = registertest::fileBytes(registerMemoFile);
    for (const Case &c : cases) {
        mark = ui.messages().size();
        answerFile(c.file, c.filter);
        runCommand(kExportAll, {MessageAnswer::Yes, MessageAnswer::Ok});
        EXPECT_EQ(messagesSince(mark), (QStringList{replaceQuestion(c.asked), failure(c.file, c.why)}));
    }
    EXPECT_EQ(registertest::fileBytes(kWorkFolder + QStringLiteral("PROJEKTE.FPT")), registerMemo);
    EXPECT_FALSE(QFile::exists(prefix.host(kWorkFolder + QStringLiteral("PROJEKTE.PED"))));
    EXPECT_EQ(QDir(prefix.host(kExchange)).entryList(QDir::Files, QDir::Name), QStringList{"ZA_PROJEKTE.PED"});
    EXPECT_EQ(registerRecords().size(), 4);
}

// A folder the program may not write into (read-only for a user, immutable
// for root): both forms report the operating system's reason in German and
// name the user's file, never a temporary one.
TEST_F(ExportTest, AFolderThatRefusesTheFileIsNamedWithAGermanReason)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    const QString locked = kExchange + QStringLiteral("GESPERRT\\");
    const QString host = prefix.host(locked);
    QDir().mkpath(host);
    const QString probe = host + QStringLiteral("/probe");
    auto refusesNewFile = [&] {
        QFile file(probe);
        const bool made = file.open(QIODevice::WriteOnly);
        file.close();
        QFile::remove(probe);
        return !made;
    };
    QFile::setPermissions(host, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool rootLocked = !refusesNewFile()
        && testsupport::runProgram(QStringLiteral("chattr"), {QStringLiteral("+i"), host}).exitCode == 0;
    auto unlock = qScopeGuard([&] {
        if (rootLocked)
            testsupport::runProgram(QStringLiteral("chattr"), {QStringLiteral("-i"), host});
        QFile::setPermissions(host, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (!refusesNewFile())
        GTEST_SKIP() << "no folder here refuses a new file";
    const QString reason = rootLocked ? QStringLiteral("Der Vorgang ist nicht erlaubt") : QStringLiteral("Zugriff verweigert");

    const struct
    {
        int filter;
        QString why;
    } cases[] = {
        {2, QStringLiteral("Die Tabelle %1 lässt sich nicht anlegen: %2")},
        {1, QStringLiteral("Das Archiv %1 lässt sich nicht schreiben: Die temporäre Datei lässt sich nicht anlegen (%2)")},
    };
    for (const auto &c : cases) {
        const QString file = locked + QStringLiteral("ALLE.PED");
        const qsizetype mark = ui.messages().size();
        answerFile(file, c.filter);
        runCommand(kExportAll, {MessageAnswer::Ok});
        EXPECT_EQ(messagesSince(mark),
                  QStringList{QStringLiteral("Projektinformationen exportieren: Ich konnte die Datei ") + file
                              + QStringLiteral(" nicht schreiben!\r\n") + c.why.arg(file, reason)});
    }
    EXPECT_TRUE(QDir(host).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportTest, NoToTheReplaceQuestionAndYesToTheSpaceQuestionBringTheDialogBack)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    const QString taken = kExchange + QStringLiteral("ALT.PED");
    prefix.writeFile(taken, "alt");
    // The exchange folder's file system has 100 bytes free, every other plenty.
    QStringList asked;
    const winpath::FreeSpaceScope space([&](const QString &path) -> std::optional<qint64> {
        asked.append(path);
        return path.startsWith(kExchange) ? 100 : 1 << 30;
    });

    // No shows the dialog again; Cancel ends the command.
    answerFile(taken, 2);
    answerFile(taken, 2);
    runCommand(kExportAll, {MessageAnswer::No, MessageAnswer::Cancel});
    EXPECT_EQ(ui.fileRequests().size(), 2);
    EXPECT_EQ(messagesSince(0), (QStringList(2, replaceQuestion(taken))));
    const kv::MessageRequest &question = ui.messages().first();
    EXPECT_EQ(question.buttons, kv::MessageButtons::YesNoCancel);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    EXPECT_EQ(question.icon, kv::MessageIcon::Warning);
    EXPECT_EQ(registertest::fileBytes(taken), "alt");

    // Too little room: Yes chooses again, elsewhere; No ends without writing.
    const QString space100 = QStringLiteral(
        "Projektinformationen exportieren: Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur "
        "Verfügung.\r\nWollen Sie einen anderen Datenträger wählen?");
    qsizetype mark = ui.messages().size();
    QDir().mkpath(prefix.host(QStringLiteral("C:\\ANDERS")));
    answerFile(kExchange + QStringLiteral("neu"), 2);
    answerFile(QStringLiteral("C:\\ANDERS\\neu"), 2);
    runCommand(kExportAll, {MessageAnswer::Yes, MessageAnswer::Ok});
    EXPECT_EQ(messagesSince(mark),
              (QStringList{space100, plainSuccess(QStringLiteral("C:\\ANDERS\\neu.PED"),
                                                  QStringLiteral("C:\\ANDERS\\neu.FPT"))}));
    EXPECT_EQ(ui.messages().at(mark).buttons, kv::MessageButtons::YesNo);
    EXPECT_EQ(asked.mid(asked.size() - 2),
              (QStringList{kExchange + QStringLiteral("neu.PED"), QStringLiteral("C:\\ANDERS\\neu.PED")}));
    mark = ui.messages().size();
    answerFile(kExchange + QStringLiteral("neu"));
    runCommand(kExportAll, {MessageAnswer::No});
    EXPECT_EQ(messagesSince(mark), QStringList{space100});
    EXPECT_EQ(QDir(prefix.host(kExchange)).entryList(QDir::Files, QDir::Name), QStringList{"ALT.PED"});

    // A cancelled dialog writes nothing and says nothing.
    mark = ui.messages().size();
    answerFile(std::nullopt);
    runCommand(kExportAll);
    EXPECT_EQ(messagesSince(mark), QStringList());
}

TEST_F(ExportTest, TheCurrentProjectIsThePlainCopyOfTheChosenRecordAlone)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());

    // Nothing chosen yet: nothing is written.
    ui.answerMessage(MessageAnswer::Ok);
    explorer->menu()->itemAction(kExportCurrent)->trigger();
    EXPECT_EQ(messagesSince(0), QStringList{QStringLiteral(
                                    "Projektinformationen exportieren: Bitte markieren Sie zuerst das Projekt, das Sie "
                                    "exportieren wollen.")});
    EXPECT_TRUE(ui.fileRequests().isEmpty());

    ProjektTreeItem *hafen = projectItems(explorer).value(2);
    ASSERT_EQ(hafen->TextValue(), QStringLiteral("Hafen Süd"));
    hafen->setExpanded(true);
    click(explorer->TreeView(), folderItem(hafen, QStringLiteral("Texte")));
    const QString file = kExchange + QStringLiteral("HAFEN.PED");
    answerFile(file);
    runCommand(kExportCurrent, {MessageAnswer::Ok});
    EXPECT_EQ(messagesSince(1), QStringList{plainSuccess(file, kExchange + QStringLiteral("HAFEN.FPT"))});
    EXPECT_EQ(ui.fileRequests().last().filters, (QList<kv::FileFilter>{{"Projekt-Export-Datei", "*.PED"}}));
    const QList<Record> exported = tableRecords(file);
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported[0].values, registerRecords().first().values);
}

namespace {

// A file dialog that makes another folder current before it answers, as the
// Windows dialog does when the user browses.
class BrowsingFileDialog : public kv::FileDialogService
{
public:
    explicit BrowsingFileDialog(kv::FileDialogService &answers) : mAnswers(answers) {}

    kv::FileChoice chooseFiles(const kv::FileRequest &request) override
    {
        winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\TAUSCH\\"));
        return mAnswers.chooseFiles(request);
    }
    QString chooseFolder(const kv::FolderRequest &request) override { return mAnswers.chooseFolder(request); }

private:
    kv::FileDialogService &mAnswers;
};

} // namespace

TEST_F(ExportTest, EveryWayOutGivesBackTheCurrentDriveAndFolder)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    BrowsingFileDialog browsing(ui);
    const kv::UiScope scope({.files = &browsing});
    winpath::Environment &environment = winpath::Environment::instance();
    const QString work = environment.currentDir();
    ASSERT_EQ(work, kWorkFolder);
    const QString file = kExchange + QStringLiteral("WEG.PED");
    prefix.writeFile(kExchange + QStringLiteral("ARCHIV.PED"), "");

    struct Case
    {
        const char *what;
        int command;
        std::optional<QString> file;
        int filter;
        QList<MessageAnswer> answers;
    };
    const QList<Case> cases{
        {"export cancelled", kExportAll, std::nullopt, 1, {}},
        {"export written", kExportAll, file, 2, {MessageAnswer::Ok}},
        {"export ended at the replace question", kExportAll, file, 2, {MessageAnswer::Cancel}},
        {"import cancelled", 6241, std::nullopt, 1, {}},
        {"import refused", 6241, kExchange + QStringLiteral("ARCHIV.PED"), 1, {MessageAnswer::Ok}},
        {"import done", 6241, file, 1, QList<MessageAnswer>(3, MessageAnswer::No)},
    };
    for (const Case &c : cases) {
        answerFile(c.file, c.filter);
        runCommand(c.command, c.answers);
        EXPECT_EQ(environment.currentDir(), work) << c.what;
        EXPECT_EQ(environment.currentDrive(), QChar(u'C')) << c.what;
    }
}
