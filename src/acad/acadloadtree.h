#pragma once

// Adds the suite's tree control "ZA_Tree.OCX.1" to the CAD system's dockable
// containers (the running object, else a new one), captioned "Zonara", and
// notes in the trace when the control answers to its interface. Returns at
// once when no container object can be had; an error after that goes to the
// error handler in force and on to the caller.
void ACADLOADTREE();
