#pragma once

#include "platform/error/error.h"

// The program's error handler, in force from the start sequence's step 16 on.
// It takes the first branch that fits the error (the texts compare exactly):
// 1. sub-system "OLE Automation Client": nothing is shown;
// 2. sub-system "AutoCAD": a warning box "Systemmeldung" shows the description;
// 3. sub-system "DWGTHU~" or "DWGTHUMBNAIL" in upper case (the drawing preview):
//    a warning box "Systemmeldung" says the file format is invalid;
// 4. a sub-system beginning with "BASE" and code 21 (a file did not open): an
//    error box "Fehler" names the file;
// 5. anything else: the error beep, then the handler published as BSTDERROR
//    (the standard handler when none is published).
// In every branch the error then goes on to the innermost recovery block.
void APPERRORHANDLER(const kv::Error &error);
