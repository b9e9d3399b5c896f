#pragma once

#include "platform/automation/automationerror.h"

#include <optional>

// The automation fault a piece of work raises; nothing when it raises none. An
// error of another sub-system counts as no fault and fails the check that expects one.
template<typename Work>
std::optional<kv::AutomationFault> faultOf(Work work)
{
    try {
        work();
    } catch (const kv::Error &error) {
        return kv::automationFault(error);
    }
    return std::nullopt;
}
