#pragma once

#include <QPixmap>
#include <QString>

// A picture file of the work folder ("ProjNeu.BMP"); a null pixmap when it is
// missing or no picture.
QPixmap workFolderPicture(const QString &fileName);
