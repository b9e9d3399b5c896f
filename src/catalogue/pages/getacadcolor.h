#pragma once

class QWidget;

// Lets the user pick a colour of the CAD system's colour index in the colour
// dialog, modally, starting at a colour: the colour chosen with OK, or -1 when
// the dialog was cancelled or could not start. VonLayer (256) and VonBlock (0)
// only where allowed; without either, a choice lies between 1 and 255. The
// layer page and the hatch page of the representation pages call it.
int GETACADCOLOR(int colour, QWidget *owner, bool byLayer = false, bool byBlock = false);
