#pragma once

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace kv {

// The sub-system of every error an automation client sees.
inline const QString kAutomationSubSystem = QStringLiteral("OLE Automation Client");

// What went wrong in an automation call: the genCode of the kv::Error. Its subCode
// holds the matching COM status (HRESULT) for logs. NoMember and ArgumentType share
// their codes with kv::GenCode, so a caller that knows only those still reads them.
enum class AutomationFault : int {
    ArgumentType = GenCode::Arg,    // a value of the wrong type (DISP_E_TYPEMISMATCH)
    NoMember = GenCode::NoMethod,   // no declared member of that name (DISP_E_MEMBERNOTFOUND)
    NotRegistered = 101,            // no class under that ProgID (CO_E_CLASSSTRING)
    NotRunning = 102,               // registered, but no running object (MK_E_UNAVAILABLE)
    CreateFailed = 103,             // the server could not be started (CO_E_SERVER_EXEC_FAILURE)
    ArgumentCount = 104,            // too many arguments, or a required one missing (DISP_E_BADPARAMCOUNT)
    NoObject = 105,                 // a call on an empty reference (E_POINTER)
    Disconnected = 106,             // the object is gone: quit, destroyed, process ended (RPC_E_DISCONNECTED)
    Busy = 107,                     // the server refuses calls for now (RPC_E_CALL_REJECTED)
    Exception = 108,                // the member itself failed (DISP_E_EXCEPTION)
    NotFound = 109,                 // no item under that key or index (DISP_E_BADINDEX)
    Transport = 110,                // the connection to another process failed (RPC_S_SERVER_UNAVAILABLE)
};

// The COM status that goes with a fault (the Error's subCode).
int automationStatus(AutomationFault fault);

// An error of the automation client's sub-system.
Error automationError(AutomationFault fault, const QString &description, const QVariantList &args = {});

// The fault of an automation error; nothing for errors of other sub-systems.
std::optional<AutomationFault> automationFault(const Error &error);

// Whether the error is an automation error of that fault.
bool isAutomationFault(const Error &error, AutomationFault fault);

} // namespace kv
