#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Lets the user pick a program of the additional software in an open dialog
// titled subject + " suchen...": an ARX file when the subject names a raster
// program ("Raster"), else a program file. Afterwards the work folder's drive
// and folder are current again, wherever the user browsed. The file's path in
// upper case, empty when cancelled. Used only inside the library.
Q_DECL_HIDDEN QString SUCHEEXE(QWidget *owner, const QString &subject);
