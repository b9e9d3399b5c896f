#pragma once

// The start-up update of the object profiles: when the work folder holds the
// marker UPDATE.INI, merges the template designation table into every profile's
// table, erases the marker and writes REORG.TXT with "DBK\*.NTX" and "DBK\*.CDX"
// (each ended by CR LF), so that the index files of the work folder are rebuilt
// after the next start. A merge that cannot run (no catalogue yet, or a table
// error, which the error handler has reported) leaves the marker for a later start.
void CHKUPDATEOBJEKTDBS();
