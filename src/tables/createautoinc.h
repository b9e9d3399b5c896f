#pragma once

// Creates the counter table AUTOINC.DBF in the work folder with the fields
// COUNTER (N 10) and SEARCHKEY (C 10). True when AUTOINC.DBF exists in the
// current folder afterwards (also when it was there before).
bool CREATEAUTOINC();
