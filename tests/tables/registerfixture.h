#pragma once

#include "xbase/fielddef.h"
#include "xbase/lockwait.h"
#include "xbase/memoformat.h"

#include "platform/clock/clock.h"
#include "platform/ui/scriptedui.h"

#include "tempprefix.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

#include "qtprinters.h"

namespace registertest {

// The work folder of every test.
inline const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// One record for makeTable: values by field name, and whether it is deleted.
struct Row
{
    QMap<QString, QVariant> values;
    bool deleted = false;
};

// Creates a table at a Windows-form path with the rows given.
void makeTable(const QString &path, const QList<xbase::FieldDef> &fields, const QList<Row> &rows,
               xbase::MemoFormat memo = xbase::MemoFormat::Fpt);

// The bytes of a file at a Windows-form path; empty when it is missing.
QByteArray fileBytes(const QString &path);

// Every file below the prefix's drive C:, by path, with its bytes.
QMap<QString, QByteArray> driveSnapshot();

// A file exists at the Windows-form path.
bool fileExists(const QString &path);

// Writes the three dictionary texts into a folder and generates the
// dictionary tables of the work folder from them.
void writeDictionary(const QString &folder, const QString &database, const QString &structure, const QString &index);

// A test dictionary: the rows that describe the dictionary's own tables, then
// the rows given (without header lines), written and generated as above.
void writeTestDictionary(const QString &folder, const QString &databaseRows, const QString &structureRows,
                         const QString &indexRows);

} // namespace registertest

// A fresh prefix with the work folder C:\ZONARA\DBK\ current, the global
// settings set up (INITGLOBALS: work folder, log, counter table), a fake
// clock (lock waits pass on it too) and a scripted UI that fails the test on
// an unscripted dialog.
class RegisterTest : public ::testing::Test
{
protected:
    RegisterTest();
    ~RegisterTest() override;

    // Switches the activity log on for the next INITGLOBALS.
    void enableLogging();

    // The activity log's text so far.
    QString logText() const;

    testsupport::TempPrefix prefix;
    kv::FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
    kv::ClockScope clockScope{clock};
    xbase::LockWaitOnClock lockWait;
    xbase::LockWaitScope lockWaitScope{lockWait};
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
};
