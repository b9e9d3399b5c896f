#pragma once

// Attaches to the running CAD system or starts it, and prepares it for the
// suite: current release and product in the registry, the suite's profile
// (also as the profile the next start comes up with), its folders in the
// support path (restarting the CAD system once when they had to be added, as
// it reads them only at its start), the plot-style folder and the visibility;
// then sends the drawing-side start commands and publishes the application
// object as the named global OACAD (empty when none could be had). Tells the
// user when the CAD system cannot be started or gives no release text; one
// that gives none is sent nothing more. The handler in force before is in
// force afterwards.
void ACADSTART();
