#pragma once

// Opens and closes both balance-schema tables once, so that their files and
// orders exist before any window uses them. A table that cannot be opened has
// gone to the error handler; the start goes on.
void CHKFLBILINDEX();
