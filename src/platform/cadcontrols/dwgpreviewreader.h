#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace cadcontrols {

// What the preview of a drawing file came to.
struct DwgPreview
{
    enum class Status {
        Picture,    // the file holds a BMP or PNG preview, in picture
        NoPreview,  // a drawing without a BMP or PNG preview
        Unreadable, // not a drawing, or its preview is damaged; error says why
    };

    Status status = Status::NoPreview;
    QByteArray version{}; // the version text ("AC1015"); empty when unreadable before it
    QImage picture{};     // the preview image when status is Picture
    QString error{};      // why the file is unreadable, naming it
};

// The preview of the drawing file at a Windows-form path. Reads only the
// header, the preview section and the chosen image, each checked against the
// file's size first.
DwgPreview readDwgPreviewFile(const QString &windowsPath);

// The preview of a drawing on an open, seekable device; name names the file in
// an error.
DwgPreview readDwgPreview(QIODevice &device, const QString &name);

} // namespace cadcontrols
