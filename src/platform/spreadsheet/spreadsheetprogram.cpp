/*
 * Implements the program object. It registers a factory with the ProgID registry for its own
 * lifetime and parents every application it creates to one internal object, so they are all
 * deleted with it. It also screens calls against a test switch and collects the workbooks shown to
 * the user.
 */
#include "platform/spreadsheet/spreadsheetprogram.h"

#include "platform/automation/automationerror.h"
#include "platform/automation/progidregistry.h"
#include "platform/spreadsheet/excelapplication.h"
#include "platform/text/lettercase.h"

namespace spreadsheet {

QStringList SpreadsheetProgram::defaultProgIds()
{
    // The plain ProgID, and the same ProgID with ".9" appended.
    return {kApplicationProgId, kApplicationProgId + QStringLiteral(".9")};
}

SpreadsheetProgram::SpreadsheetProgram(const QString &stem, const QStringList &progIds)
    : mStem(stem)
    , mApplications(std::make_unique<QObject>())
{
    // The factory captures this, which is why the destructor unregisters it before the object
    // goes.
    kv::ProgIdRegistry::instance().registerClass(kApplicationClassId, progIds, [this]() -> QObject * {
        return new ExcelApplication(this, mApplications.get());
    });
}

SpreadsheetProgram::~SpreadsheetProgram()
{
    kv::ProgIdRegistry::instance().unregisterClass(kApplicationClassId);
}

void SpreadsheetProgram::screen(const kv::AutomationCall &call) const
{
    // Member names compare without case. An empty mFailingArgs matches any arguments; otherwise
    // the argument lists must be equal.
    if (!mFailingMember.isEmpty() && kv::upper(call.member) == kv::upper(mFailingMember)
        && (mFailingArgs.isEmpty() || mFailingArgs == call.args))
        throw kv::automationError(kv::AutomationFault::Exception,
                                  QStringLiteral("%1: Anwendungs- oder objektdefinierter Fehler.").arg(call.member),
                                  call.args);
}

void SpreadsheetProgram::show(const Workbook &workbook)
{
    // showWorkbook receives the stem the program was made with, and each result is kept in order.
    mShown.append(showWorkbook(workbook, mStem));
}

} // namespace spreadsheet
