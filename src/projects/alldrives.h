#pragma once

#include <QStringList>

// The drives the user may move a project's folders to: each letter from C to
// Z that can be made the current drive (mapped, its folder there), as "D:",
// in order. The drive current before is current again afterwards.
QStringList ALLDRIVES();
