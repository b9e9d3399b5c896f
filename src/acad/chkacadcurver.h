#pragma once

// Makes R15.0 the current release of the CAD system in the registry and a
// Map or Land Desktop product its current product, telling the user what it
// changed. False when no usable release or product is installed.
bool CHKACADCURVER();
