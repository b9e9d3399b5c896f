#include "export_fixture.h"

#include "tables/windows/mnuprojektexplorer.h"
#include "tables/windows/projektexplorer.h"

#include "tables/chkprojektdb.h"
#include "tables/pm_db.h"
#include "tables/server/filetools.h"

#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include "runprogram.h"

#include <QAction>
#include <QDir>

ExportTest::ExportTest()
{
    QDir().mkpath(prefix.host(kExchange));
}

QList<ExportTest::Record> ExportTest::tableRecords(const QString &path)
{
    xbase::Table table;
    table.open(path, xbase::OpenOptions().setReadOnly());
    table.setHideDeleted(false);
    QList<Record> records;
    for (table.goTop(); !table.isEof(); table.skip()) {
        Record record;
        for (int pos = 1; pos <= table.fieldCount(); ++pos)
            record.values.insert(table.fieldName(pos), table.valueTrimmed(pos));
        record.deleted = table.isDeleted();
        records.append(record);
    }
    table.close();
    return records;
}

QStringList ExportTest::namesOf(const QList<Record> &records)
{
    QStringList names;
    for (const Record &record : records)
        names.append(record.values.value("P_NAME").toString());
    return names;
}

QList<ExportTest::Record> ExportTest::registerRecords()
{
    return tableRecords(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"));
}

void ExportTest::addSampleProjects()
{
    const QList<std::pair<QString, QString>> projects{
        {QStringLiteral("Hafen Süd"), kHafenInfo},
        {QStringLiteral("Altstadt"), QStringLiteral("Sanierungsgebiet – Gestaltungssatzung")},
        {QStringLiteral("Deich"), QString()},
        {QStringLiteral("Zeche"), QStringLiteral("aufgegeben")},
    };
    for (const auto &[name, info] : projects) {
        const qint64 recNo = addProject(name);
        setProjectField(recNo, u"INFO", info);
        setProjectField(recNo, u"BEARBEITER", QStringLiteral("Müller"));
    }
    PM_DB table;
    table.goTo(4);
    table.DeleteRecord();
    table.Commit();
    table.Close();
}

void ExportTest::openOnSampleProjects()
{
    addSampleProjects();
    explorer = openExplorer();
    ASSERT_TRUE(explorer);
}

void ExportTest::answerFile(const std::optional<QString> &file, int filter)
{
    if (file)
        ui.answerFiles({*file}, filter);
    else
        ui.cancelFiles();
}

void ExportTest::runCommand(int id, const QList<kv::MessageAnswer> &answers)
{
    for (const kv::MessageAnswer answer : answers)
        ui.answerMessage(answer);
    QAction *action = explorer->menu()->itemAction(id);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(ui.pendingAnswers(), 0);
}

QStringList ExportTest::archiveNames(const QString &path) const
{
    const QByteArray out =
        testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-Z1"), prefix.host(path)}).out;
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

QStringList ExportTest::archiveMethods(const QString &path) const
{
    // unzip -v: a line per entry with its method in the second column.
    const QByteArray out =
        testsupport::runProgram(QStringLiteral("unzip"), {QStringLiteral("-v"), prefix.host(path)}).out;
    QStringList methods;
    for (const QString &line : QString::fromUtf8(out).split(u'\n')) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() == 8 && columns[1].contains(u':'))
            methods.append(columns[1]);
    }
    return methods;
}

void ExportTest::emptyRegister()
{
    for (const char *extension : {".DBF", ".FPT", ".CDX"})
        ASSERT_TRUE(tables::eraseFile(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE") + QString::fromLatin1(extension)));
    ASSERT_TRUE(CHKPROJEKTDB());
}

QStringList ExportTest::messagesSince(qsizetype mark) const
{
    QStringList texts;
    for (const kv::MessageRequest &request : ui.messages().sliced(mark))
        texts.append(request.caption + QStringLiteral(": ") + request.text);
    return texts;
}
