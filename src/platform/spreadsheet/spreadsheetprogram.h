#pragma once

#include "platform/spreadsheet/workbookfile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace kv {
struct AutomationCall;
}

namespace spreadsheet {

// The ProgIDs of the stand-in as an installation of the spreadsheet program
// registers them, and its class id.
inline const QString kApplicationProgId = QStringLiteral("Excel.Application");
inline const QString kApplicationClassId = QStringLiteral("{5E0C2F94-3B7A-4D18-9E61-A4F2D07B3C85}");

// The spreadsheet program, stood in for: no spreadsheet program is driven by
// automation here. Its application object answers the calls the program makes
// (excelapplication.h) on workbooks in memory; when a visible application is
// released, each workbook goes to the user as an .xlsx file opened with the
// desktop's program (workbookfile.h). Registered with the automation layer
// under its ProgIDs for the lifetime of the object, as an installation
// registers its server; every create request gives a new application.
class SpreadsheetProgram
{
public:
    // "Excel.Application" and "Excel.Application.9", as Excel 2000 registers.
    static QStringList defaultProgIds();

    // Registers the program under the ProgIDs; its files are named after stem.
    explicit SpreadsheetProgram(const QString &stem, const QStringList &progIds = defaultProgIds());
    ~SpreadsheetProgram();
    SpreadsheetProgram(const SpreadsheetProgram &) = delete;
    SpreadsheetProgram &operator=(const SpreadsheetProgram &) = delete;

    // Lets the calls of the member (name without case) fail as the spreadsheet
    // reports a failing call: every call, or with arguments those that pass
    // exactly these; an empty member for none (tests).
    void setFailingMember(const QString &member, const QVariantList &args = {})
    {
        mFailingMember = member;
        mFailingArgs = args;
    }

    // The workbooks handed to the user, in order.
    const QList<ShownWorkbook> &shownWorkbooks() const { return mShown; }

    // Refuses a call when the test switch says so.
    void screen(const kv::AutomationCall &call) const;

    // Hands a workbook of a released application to the user.
    void show(const Workbook &workbook);

private:
    QString mStem;
    std::unique_ptr<QObject> mApplications; // parent of the running applications
    QString mFailingMember;
    QVariantList mFailingArgs;
    QList<ShownWorkbook> mShown;
};

} // namespace spreadsheet
