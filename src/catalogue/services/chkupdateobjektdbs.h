#pragma once

// The start-up update of the object profiles: when the work folder holds the
// marker UPDATE.INI, merges the template designation table into every profile's
// table. The marker goes only once every profile table and every designation
// has been merged; what was skipped (a table or a record in use at another
// workstation) keeps it, and the next start merges again. REORG.TXT with
// "DBK\*.NTX" and "DBK\*.CDX" (each ended by CR LF) is written only when a
// table took new fields, so that the index files of the work folder are
// rebuilt after the next start. A merge that cannot run (no catalogue yet, or
// a table error, which the error handler has reported) leaves the marker for a
// later start. The activity log says what was skipped and why.
void CHKUPDATEOBJEKTDBS();
