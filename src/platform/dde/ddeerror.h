#pragma once

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"

#include <QString>

namespace kv {

// The sub-system of every error a DDE client sees.
inline const QString kDdeSubSystem = QStringLiteral("DDE");

// What went wrong in a DDE exchange: the genCode of the kv::Error.
enum class DdeFault : int {
    NoService = 1,     // no server has that service and topic (DMLERR_NO_CONV_ESTABLISHED)
    NotConnected = 2,  // the conversation is closed, or its server went away
    Busy = 3,          // the server is busy (DMLERR_BUSY)
    NotProcessed = 4,  // the server refused the request or the command (DMLERR_NOTPROCESSED)
};

// An error of the DDE sub-system.
Error ddeError(DdeFault fault, const QString &description);

// Whether the error is a DDE error of that fault.
bool isDdeFault(const Error &error, DdeFault fault);

} // namespace kv
