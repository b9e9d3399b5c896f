#pragma once

// Makes the drive and then the folder current that were current at program
// start (gcStartDrive, gcStartDir). True when the folder change succeeded; the
// drive changes even when it does not.
bool RESTOREWORKPATH();
