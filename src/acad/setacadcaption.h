#pragma once

#include <QString>

// Looks up the CAD system's main window by its caption and changes nothing:
// the title bar keeps what the CAD system shows. Always false; nothing at all
// happens without a CAD object.
bool SETACADCAPTION(const QString &caption = {});
