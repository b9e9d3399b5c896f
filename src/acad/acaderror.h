#pragma once

#include "platform/error/error.h"

// The error handler of the routines that talk to the CAD system: it shows and
// logs nothing, so the error goes straight to the routine's own recovery.
// Installed for the length of a call:
//     kv::ErrorHandlerScope quiet(ACADERROR);
void ACADERROR(const kv::Error &error);
