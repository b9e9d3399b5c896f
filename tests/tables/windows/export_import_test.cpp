// The import of the explorer's context menu: the forms it reads (the plain
// export, the older layout with its DBT memo, tables of other programs), the
// files it refuses, duplicates, and a register that works on afterwards.

#include "export_fixture.h"

#include "../registerfixture.h"

#include "tables/windows/mnuprojektexplorer.h"
#include "tables/windows/projektexplorer.h"
#include "tables/windows/projekttreeitem.h"

#include "tables/pm_db.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"
#include "platform/zip/zipwriter.h"

#include "tempprefix.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <functional>

namespace {

using kv::MessageAnswer;

constexpr int kExportAll = 6239;
constexpr int kExportCurrent = 6240;
constexpr int kImport = 6241;
constexpr int kDelete = 6243;

} // namespace

TEST_F(ExportTest, AnImportOfThePlainExportIntoAnEmptyRegisterGivesEveryProjectBack)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    const QString file = kExchange + QStringLiteral("ALLE.PED");
    answerFile(file, 2);
    runCommand(kExportAll, {MessageAnswer::Ok});
    const QList<Record> exported = tableRecords(file);
    ASSERT_EQ(namesOf(exported), (QStringList{"Altstadt", "Deich", "Hafen Süd"}));

    explorer->close();
    deleteClosedWindows();
    emptyRegister();
    explorer = openExplorer();
    ASSERT_TRUE(explorer);
    ASSERT_TRUE(projectItems(explorer).isEmpty());
    // The menu of an empty register offers the import alone.
    answerFile(file);
    runCommand(kImport);

    const QList<Record> imported = registerRecords();
    ASSERT_EQ(imported.size(), exported.size());
    QList<int> numbers;
    for (qsizetype i = 0; i < imported.size(); ++i) {
        QVariantMap expected = exported[i].values;
        QVariantMap actual = imported[i].values;
        numbers.append(actual.take("P_NR").toInt());
        expected.remove("P_NR");
        EXPECT_EQ(actual, expected) << i;
        EXPECT_FALSE(imported[i].deleted);
    }
    EXPECT_EQ(imported[2].values.value("INFO"), kHafenInfo);
    // Fresh numbers from the counter, in the file's order.
    EXPECT_EQ(numbers, (QList<int>{numbers[0], numbers[0] + 1, numbers[0] + 2}));
    EXPECT_EQ(projectItems(explorer).size(), 3);
}

TEST_F(ExportTest, ImportsTheFormsItReadsAndRefusesAFileWithoutItsMemo)
{
    const qint64 hafen = addProject(QStringLiteral("Hafen Süd"));
    setProjectField(hafen, u"INFO", QStringLiteral("registriert"));
    explorer = openExplorer();
    ASSERT_TRUE(explorer);
    const Record registered = registerRecords().first();

    // A project with its drawings folder, made on this computer, as a plain export holds it.
    auto project = [&](const QString &name, const QString &creator = kComputer) {
        QDir().mkpath(prefix.host(projectFolder(name, QStringLiteral("DWG"))));
        return QVariantMap{{"P_NR", 1000},
                           {"P_NAME", name},
                           {"INFO", QStringLiteral("Info zu ") + name},
                           {"Z_PFAD", projectFolder(name, QStringLiteral("DWG"))},
                           {"ERZEUGER", creator}};
    };
    auto plain = [&](const QString &path, const QList<QVariantMap> &rows) {
        QDir().mkpath(prefix.host(winpath::folderOf(path)));
        QList<registertest::Row> records;
        for (const QVariantMap &row : rows)
            records.append({row});
        registertest::makeTable(path, PM_DB::structure(), records);
        return path;
    };
    auto copyTestData = [&](const QString &name, const QStringList &extensions) {
        QDir().mkpath(prefix.host(kExchange + QStringLiteral("daten")));
        for (const QString &extension : extensions) {
            const QString from = testsupport::testDataDir() + QStringLiteral("/xbase/") + name + extension;
            const QString to = prefix.host(kExchange + QStringLiteral("daten")) + u'/' + QFileInfo(from).fileName();
            EXPECT_TRUE(QFile::copy(from, to));
        }
        return kExchange + QStringLiteral("daten\\") + QFileInfo(name).fileName() + extensions.first();
    };
    const QString duplicate = QStringLiteral(
        "Projektinformationen importieren: Das Projekt Hafen Süd ist bereits in Ihrer Projektliste enthalten. \r\n"
        "(Zeichnungsverzeichnis: C:\\ZONARA\\PROJEKTE\\Hafen Süd\\DWG\\)\r\n"
        "Soll ich die neuen Einstellungen zusätzlich importieren?\r\n(Zeichnungsverzeichnis: C:\\ANDERS\\HAFEN\\DWG\\)");
    const QVariantMap otherHafen{{"P_NR", 1},
                                 {"P_NAME", QStringLiteral("  Hafen Süd  ")},
                                 {"Z_PFAD", QStringLiteral("C:\\ANDERS\\HAFEN\\DWG\\")},
                                 {"ERZEUGER", QStringLiteral("PC2")}};
    auto notProjects = [](const QString &file) {
        return QStringLiteral("Projektinformationen importieren: Ich kann die Daten nicht importieren!\r\nDie Datei ")
               + file
               + QStringLiteral(" enthält keine Projekte: Ihr fehlen das Feld P_NAME und die Verzeichnisfelder eines "
                                "Projekts (Z_PFAD, T_PFAD, S_PFAD, R_PFAD, K_PFAD, M_PFAD).");
    };

    struct Case
    {
        const char *what;
        std::function<QString()> make; // writes the source; the file the dialog gives
        QList<MessageAnswer> answers;  // the import's questions, then the rebuilt tree's
        QStringList names;             // the projects appended, in order
        QStringList messages;          // the import's boxes
        std::function<void(const QList<Record> &)> check = {};
    };
    const QList<Case> cases{
        {"older layout: dBASE III with DBT, the name in NAME, its P_NR not taken",
         [&] {
             QDir().mkpath(prefix.host(projectFolder(QStringLiteral("Bahnhof Nord"), QStringLiteral("DWG"))));
             // Fields of other types go through their text, or stay empty; NAMEALT is no name.
             registertest::makeTable(kExchange + QStringLiteral("ALT.DBF"),
                                     {{"P_NR", 'N', 8}, {"NAME", 'C', 60}, {"NAMEALT", 'C', 60}, {"INFO", 'M', 10},
                                      {"Z_PFAD", 'C', 200}, {"ERZEUGER", 'C', 20}, {"LASTWRITE", 'D', 8},
                                      {"FIRSTWRITE", 'C', 10}, {"INFO_1", 'N', 6, 1}, {"USER", 'L', 1},
                                      {"FIRSTTIME", 'D', 8}},
                                     {{{{"P_NR", 7},
                                       {"NAME", QStringLiteral("  Bahnhof Nord ")},
                                       {"NAMEALT", QStringLiteral("Güterbahnhof")},
                                       {"INFO", QStringLiteral("Älteres Format")},
                                       {"Z_PFAD", projectFolder(QStringLiteral("Bahnhof Nord"), QStringLiteral("DWG"))},
                                       {"ERZEUGER", kComputer},
                                       {"LASTWRITE", QDate(2001, 5, 3)},
                                       {"FIRSTWRITE", QStringLiteral("unbekannt")},
                                       {"INFO_1", 12.5},
                                       {"USER", true},
                                       {"FIRSTTIME", QDate(2001, 5, 2)}}}},
                                     xbase::MemoFormat::DbtIII);
             return kExchange + QStringLiteral("ALT.DBF");
         },
         {},
         {"Bahnhof Nord"},
         {},
         [](const QList<Record> &added) {
             EXPECT_EQ(added[0].values.value("INFO"), QStringLiteral("Älteres Format"));
             EXPECT_EQ(added[0].values.value("LASTWRITE"), QDate(2001, 5, 3));
             EXPECT_EQ(added[0].values.value("FIRSTWRITE"), QDate());
             EXPECT_EQ(added[0].values.value("INFO_1"), QStringLiteral("12.5"));
             EXPECT_EQ(added[0].values.value("USER"), QStringLiteral("T"));
             EXPECT_EQ(added[0].values.value("FIRSTTIME"), QStringLiteral("02.05.20"));
             EXPECT_NE(added[0].values.value("P_NR").toInt(), 7);
         }},
        {"plain form, chosen without extension",
         [&] {
             plain(kExchange + QStringLiteral("plan.PED"), {project(QStringLiteral("Neubaugebiet West"))});
             return kExchange + QStringLiteral("plan");
         },
         {},
         {"Neubaugebiet West"},
         {}},
        {"the archive form is recognised by its content and refused, a memo file beside it or not",
         [&] {
             kv::writeZip(kExchange + QStringLiteral("zip.PED"),
                          {QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"),
                           QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.FPT")});
             QFile::copy(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.FPT")),
                         prefix.host(kExchange + QStringLiteral("zip.FPT")));
             return kExchange + QStringLiteral("zip.PED");
         },
         {MessageAnswer::Ok},
         {},
         {QStringLiteral("Projektinformationen importieren: Ich kann die Daten nicht importieren!\r\n"
                         "Die Datei C:\\TAUSCH\\zip.PED ist ein Archiv; importiert werden kann die Tabellenform.\r\n"
                         "Exportieren Sie die Projekte dazu mit dem Dateityp \"Projekt-Export-Datei (Format 7700q)\".")}},
        {"a plain file without its memo file",
         [&] {
             plain(kExchange + QStringLiteral("ohne.PED"), {project(QStringLiteral("Ohne Memo"))});
             QFile::remove(prefix.host(kExchange + QStringLiteral("ohne.FPT")));
             return kExchange + QStringLiteral("ohne.PED");
         },
         {MessageAnswer::Ok},
         {},
         {QStringLiteral("Projektinformationen importieren: Ich kann die Daten nicht importieren!\r\n"
                         "Die Datei C:\\TAUSCH\\ohne.FPT\r\nist nicht vorhanden. Bitte beachten Sie, dass beim "
                         "Export der Daten auch diese Datei mitgeliefert wird!")}},
        {"a name or folder longer than the register's field leaves its project out",
         [&] {
             const QString longFolder = QStringLiteral("C:\\") + QString(226, u'L') + u'\\';
             registertest::makeTable(kExchange + QStringLiteral("LANG.DBF"),
                                     {{"NAME", 'C', 254}, {"INFO", 'M', 10}, {"Z_PFAD", 'C', 254}, {"ERZEUGER", 'C', 20}},
                                     {{{{"NAME", QString(201, u'N')}}},
                                      {{{"NAME", QStringLiteral("Langer Ordner")}, {"Z_PFAD", longFolder}}},
                                      {{{"NAME", QStringLiteral("Kurz")},
                                        {"Z_PFAD", projectFolder(QStringLiteral("Kurz"), QStringLiteral("DWG"))}}}},
                                     xbase::MemoFormat::DbtIII);
             QDir().mkpath(prefix.host(projectFolder(QStringLiteral("Kurz"), QStringLiteral("DWG"))));
             return kExchange + QStringLiteral("LANG.DBF");
         },
         {MessageAnswer::Ok, MessageAnswer::Ok},
         {"Kurz"},
         {QStringLiteral("Projektinformationen importieren: Ich kann das Projekt %1 nicht importieren:\r\n"
                         "Der Wert für P_NAME ist zu lang, es hat 201 Zeichen, das Feld P_NAME fasst höchstens "
                         "200 Zeichen.")
              .arg(QString(201, u'N')),
          QStringLiteral("Projektinformationen importieren: Ich kann das Projekt Langer Ordner nicht importieren:\r\n"
                         "Der Wert für Z_PFAD ist zu lang, es hat 230 Zeichen, das Feld Z_PFAD fasst höchstens "
                         "200 Zeichen.")}},
        {"a folder with a dot in its name",
         [&] { return plain(kExchange + QStringLiteral("j.doe\\x.PED"), {project(QStringLiteral("Jahnstraße"))}); },
         {},
         {"Jahnstraße"},
         {}},
        {"x.v2.PED is read with its own memo file, not that of x.PED",
         [&] {
             plain(kExchange + QStringLiteral("x.PED"), {project(QStringLiteral("Falsche Datei"))});
             return plain(kExchange + QStringLiteral("x.v2.PED"), {project(QStringLiteral("Version 2"))});
         },
         {},
         {"Version 2"},
         {}},
        {"a duplicate answered Yes",
         [&] { return plain(kExchange + QStringLiteral("dup1.PED"), {otherHafen, project(QStringLiteral("Kai Ost"))}); },
         {MessageAnswer::Yes},
         {"Hafen Süd (14.12.2026)", "Kai Ost"},
         {duplicate},
         [&](const QList<Record> &added) {
             EXPECT_EQ(added[0].values.value("Z_PFAD"), QStringLiteral("C:\\ANDERS\\HAFEN\\DWG\\"));
             EXPECT_NE(added[0].values.value("P_NR"), registered.values.value("P_NR"));
             EXPECT_NE(added[0].values.value("P_NR"), added[1].values.value("P_NR"));
             EXPECT_EQ(registerRecords().first().values, registered.values);
         }},
        {"a duplicate answered No",
         [&] { return plain(kExchange + QStringLiteral("dup2.PED"), {otherHafen, project(QStringLiteral("Kai West"))}); },
         {MessageAnswer::No},
         {"Kai West"},
         {duplicate}},
        {"another program's dBASE III table with DBT, a bakery's products in NAME: refused",
         [&] { return copyTestData(QStringLiteral("ruby-dbf/dbase_83"), {".dbf", ".dbt"}); },
         {MessageAnswer::Ok},
         {},
         {notProjects(QStringLiteral("C:\\TAUSCH\\daten\\dbase_83.dbf"))}},
        {"another program's Visual FoxPro table with FPT: refused",
         [&] { return copyTestData(QStringLiteral("dbfread/memotest"), {".dbf", ".FPT"}); },
         {MessageAnswer::Ok},
         {},
         {notProjects(QStringLiteral("C:\\TAUSCH\\daten\\memotest.dbf"))}},
        {"records without a name are left out and counted",
         [&] {
             QVariantMap unnamed = project(QStringLiteral("Ohne Namen"));
             unnamed["P_NAME"] = QStringLiteral("   ");
             QVariantMap empty = project(QStringLiteral("Leer"));
             empty.remove("P_NAME");
             return plain(kExchange + QStringLiteral("luecken.PED"), {unnamed, project(QStringLiteral("Mole")), empty});
         },
         {MessageAnswer::Ok},
         {"Mole"},
         {QStringLiteral("Projektinformationen importieren: 2 Datensätze ohne Projektnamen habe ich nicht importiert.")}},
        {"the older layout's folders make it a table of projects, a record without a name is left out",
         [&] {
             registertest::makeTable(kExchange + QStringLiteral("ALT2.DBF"),
                                     {{"NAME", 'C', 60}, {"INFO", 'M', 10}, {"Z_PFAD", 'C', 200}},
                                     {{{{"NAME", QString()}, {"Z_PFAD", QStringLiteral("C:\\ALT\\")}}}},
                                     xbase::MemoFormat::DbtIII);
             return kExchange + QStringLiteral("ALT2.DBF");
         },
         {MessageAnswer::Ok},
         {},
         {QStringLiteral("Projektinformationen importieren: Einen Datensatz ohne Projektnamen habe ich nicht importiert.")}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = c.make();
        const qsizetype before = registerRecords().size();
        const qsizetype mark = ui.messages().size();
        const MNUPROJEKTEXPLORER *menu = explorer->menu();
        answerFile(file);
        runCommand(kImport, c.answers);

        const QList<Record> added = registerRecords().sliced(before);
        if (!c.names.isEmpty() || added.isEmpty()) {
            EXPECT_EQ(namesOf(added), c.names);
        }
        QStringList messages = messagesSince(mark);
        messages.removeIf([](const QString &text) { return !text.startsWith(u"Projektinformationen importieren"); });
        EXPECT_EQ(messages, c.messages);
        if (c.check && !added.isEmpty())
            c.check(added);
        // The tree is rebuilt in every case, and the register keeps its name order.
        EXPECT_NE(explorer->menu(), menu);
        EXPECT_EQ(explorer->oServer()->orders().orderName(), QStringLiteral("PROJEKTE"));
    }
    EXPECT_TRUE(ui.fileRequests().last().filters
                == (QList<kv::FileFilter>{{"Projekt-Export-Datei", "*.PED"}, {"dBase-Datei", "*.DBF"}}));
    EXPECT_EQ(ui.fileRequests().last().title, kImportCaption);
    EXPECT_EQ(ui.fileRequests().last().initialName, QStringLiteral("*.PED"));
}

// Projects imported from another installation have no drawings folder here:
// the rebuilt tree asks whether to delete them, and Enter (the default
// button) keeps them.
TEST_F(ExportTest, EnterOnTheQuestionsAfterAFreshImportKeepsEveryProject)
{
    explorer = openExplorer();
    ASSERT_TRUE(explorer);
    const QString file = kExchange + QStringLiteral("FREMD.PED");
    QDir().mkpath(prefix.host(kExchange));
    registertest::makeTable(file, PM_DB::structure(),
                            {{{{"P_NR", 1}, {"P_NAME", QStringLiteral("Hafen Süd")},
                               {"Z_PFAD", QStringLiteral("D:\\PLAENE\\HAFEN\\")}}},
                             {{{"P_NR", 2}, {"P_NAME", QStringLiteral("Werft")},
                               {"Z_PFAD", QStringLiteral("D:\\PLAENE\\WERFT\\")}}}});
    answerFile(file);
    // Every question gets its default answer, as when the user presses Enter.
    ui.setUnscriptedHandler({});
    const qsizetype mark = ui.messages().size();
    explorer->menu()->itemAction(kImport)->trigger();

    const QList<kv::MessageRequest> asked = ui.messages().sliced(mark);
    ASSERT_EQ(asked.size(), 2);
    for (const kv::MessageRequest &question : asked) {
        EXPECT_EQ(question.caption, QStringLiteral("Projektinformation"));
        EXPECT_EQ(question.defaultButton, kv::MessageAnswer::No);
    }
    EXPECT_EQ(namesOf(registerRecords()), (QStringList{"Hafen Süd", "Werft"}));
    for (const Record &record : registerRecords())
        EXPECT_FALSE(record.deleted);
    EXPECT_EQ(projectItems(explorer).size(), 2);
}

TEST_F(ExportTest, AfterAnImportProjectsAreChosenDeletedAndExportedByTheirRecords)
{
    ASSERT_NO_FATAL_FAILURE(openOnSampleProjects());
    const QString all = kExchange + QStringLiteral("ALLE.PED");
    answerFile(all, 2);
    runCommand(kExportAll, {MessageAnswer::Ok});
    // Every project comes a second time, with today's date after its name.
    answerFile(all);
    runCommand(kImport, QList<MessageAnswer>(3, MessageAnswer::Yes));
    QStringList tree;
    for (const ProjektTreeItem *item : projectItems(explorer))
        tree.append(item->TextValue());
    EXPECT_EQ(tree, (QStringList{"Altstadt", "Altstadt (14.12.2026)", "Deich", "Deich (14.12.2026)", "Hafen Süd",
                                 "Hafen Süd (14.12.2026)"}));

    // Choosing and deleting one of the new projects.
    const qsizetype deichCopy = projectItems(explorer).value(3)->recNo();
    click(explorer->TreeView(), projectItems(explorer).value(3));
    EXPECT_EQ(explorer->cProjekt(), QStringLiteral("Deich (14.12.2026)"));
    runCommand(kDelete, {MessageAnswer::Yes});
    EXPECT_FALSE(recordAlive(deichCopy));
    EXPECT_EQ(projectItems(explorer).size(), 5);

    // Choosing another and exporting it alone.
    ProjektTreeItem *hafenCopy = projectItems(explorer).value(4);
    ASSERT_EQ(hafenCopy->TextValue(), QStringLiteral("Hafen Süd (14.12.2026)"));
    hafenCopy->setExpanded(true);
    click(explorer->TreeView(), folderItem(hafenCopy, QStringLiteral("Zeichnungen")));
    const QString one = kExchange + QStringLiteral("EINS.PED");
    answerFile(one);
    runCommand(kExportCurrent, {MessageAnswer::Ok});
    QStringList exported = namesOf(tableRecords(one));
    EXPECT_EQ(exported, QStringList{"Hafen Süd (14.12.2026)"});
}
