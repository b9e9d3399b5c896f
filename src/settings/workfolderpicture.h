#pragma once

#include <QPixmap>
#include <QString>

// A picture file of the work folder ("ProjNeu.BMP"); a null pixmap when it is
// missing or no picture.
QPixmap workFolderPicture(const QString &fileName);

// The picture file at a host path, read in the format its name gives; a null
// pixmap when it is missing or no picture of that format. Left to guess, Qt
// loads every image-format plugin installed to ask about a format it reads
// itself (BMP, PNG).
QPixmap pictureFile(const QString &hostPath);
