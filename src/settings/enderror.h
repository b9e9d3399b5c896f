#pragma once

#include "platform/error/error.h"

// The error handler that shows nothing: the error goes straight on to the
// innermost recovery block. The caller installs it for a scope and so restores
// the handler before it when it leaves:
//     kv::ErrorHandlerScope quiet(ENDERROR);
void ENDERROR(const kv::Error &error);
