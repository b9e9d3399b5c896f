#pragma once

// Prepares the current object profile's designation table before any window
// uses it: opens its server (dbFestsetz, which builds missing orders) and
// closes it again. Errors have reached the error handler; none goes further.
void CHKDBFESTSETZ();
