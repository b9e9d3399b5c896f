#pragma once

#include "gui/picturestrip.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringView>

namespace frame {

// The program's own pictures, found by resource name as Windows finds a
// module's resources: icons and bitmaps are resources of different kinds, and
// names are matched without regard to case ("AAAAppIco" is AAAAPPICO).
//
// Every picture is an SVG drawing of ours that declares its own size in
// pixels, and is rendered at exactly that size. The colour depths of the
// original resources (16 or 256 colours) describe how they were stored; we
// keep full colour and never reduce the depth.
class Pictures
{
public:
    // The icon resource of that name at its own size; icons larger than a
    // list size also hold crisp 16 and 32 pixel renderings. Null when there is none.
    static QIcon icon(QStringView name);

    // The icon resource with a number for its name (the program's icon 101).
    static QIcon icon(int id);

    // The size an icon resource is drawn at; invalid when there is none.
    static QSize iconSize(QStringView name);

    // The bitmap resource of that name at its own size; null when there is none.
    // A tool-bar strip is composed from its cells (see PictureStrip).
    static QPixmap bitmap(QStringView name);

    // The bitmap resource drawn at another size, as a picture stretched into
    // a frame; null when there is none or for a tool-bar strip.
    static QPixmap bitmap(QStringView name, QSize size);

    // The window library's stock tool-bar images, used by the data-window tool
    // bar by number (image n is stock picture n).
    static PictureStrip stockImages();

    // Folder of the resources inside the Qt resource system (":/korvanel/").
    static QString root();
};

} // namespace frame
