#pragma once

// The heap check point of the start. C++ keeps no object heap that could be
// tested or collected at a point like this, so the check always finds the
// heap sound and shows nothing; the call stays where the start makes it.
void MEMCHECKPOINT();
