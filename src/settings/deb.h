#pragma once

#include <QVariant>

// Does nothing; it stands in the table of functions that can be called by name.
void DEB(const QVariant &value);
