#pragma once

#include <QStringList>

// The registered file types as masks ("*.dwg"): the subkeys of
// HKEY_LOCAL_MACHINE "\Software\Classes" that begin with ".", in the registry's
// order. When the registry lists none, the suffixes the desktop's MIME database
// knows, sorted without case.
QStringList GETFILETYPES();
