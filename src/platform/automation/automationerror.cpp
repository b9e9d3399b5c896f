#include "platform/automation/automationerror.h"

namespace kv {

int automationStatus(AutomationFault fault)
{
    switch (fault) {
    case AutomationFault::ArgumentType: return int(0x80020005);
    case AutomationFault::NoMember: return int(0x80020003);
    case AutomationFault::NotRegistered: return int(0x800401F3);
    case AutomationFault::NotRunning: return int(0x800401E3);
    case AutomationFault::CreateFailed: return int(0x80080005);
    case AutomationFault::ArgumentCount: return int(0x8002000E);
    case AutomationFault::NoObject: return int(0x80004003);
    case AutomationFault::Disconnected: return int(0x80010108);
    case AutomationFault::Busy: return int(0x80010001);
    case AutomationFault::Exception: return int(0x80020009);
    case AutomationFault::NotFound: return int(0x8002000B);
    case AutomationFault::Transport: return int(0x800706BA);
    }
    return int(0x80004005);
}

Error automationError(AutomationFault fault, const QString &description, const QVariantList &args)
{
    Error error(kAutomationSubSystem, int(fault), description);
    error.setSubCode(automationStatus(fault)).setArgs(args);
    return error;
}

std::optional<AutomationFault> automationFault(const Error &error)
{
    if (error.subSystem() != kAutomationSubSystem)
        return std::nullopt;
    return AutomationFault(error.genCode());
}

bool isAutomationFault(const Error &error, AutomationFault fault)
{
    return automationFault(error) == fault;
}

} // namespace kv
