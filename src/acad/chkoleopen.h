#pragma once

// Whether a running CAD system can be had from the running objects under
// "AutoCAD.Application." + the INI value ACADVERSION of section System
// ("AutoCAD.Application" when that is empty). Never starts one; the object is
// let go at once and does not replace the connection's.
bool CHKOLEOPEN();
