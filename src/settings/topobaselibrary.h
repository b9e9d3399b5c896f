#pragma once

#include <QString>

class QWidget;

namespace frame {

// The family's Topobase library ZA_TB, which lies outside this system: its
// export dialogs and its template routine. The product ships without it, so
// none is installed and the callers say so; a build that has it (and tests)
// installs one. Whoever calls it passes the password on and never logs it.
class TopobaseLibrary
{
public:
    virtual ~TopobaseLibrary() = default;

    // The export dialog of a designation table (its full path) with the
    // password as entered, shown at once; the program uses no result.
    virtual void wdlgTBDA(QWidget *owner, const QString &tablePath, const QString &password) = 0;

    // The export dialog of the projects with the password and the work folder, shown at once.
    virtual void wdlgTBExport(QWidget *owner, const QString &password, const QString &workFolder) = 0;

    // Writes the Topobase template drawings into the suite's GFK folder.
    virtual void CreateTBDWT(const QString &gfkFolder) = 0;
};

// The library of the process; null when none is installed (the product).
TopobaseLibrary *topobaseLibrary();

// Installs a library (null: none); the caller keeps it.
void setTopobaseLibrary(TopobaseLibrary *library);

// The information box that tells the user the Topobase connection is not part
// of this system, for a command that needs the library.
void informNoTopobase(QWidget *owner);

} // namespace frame
