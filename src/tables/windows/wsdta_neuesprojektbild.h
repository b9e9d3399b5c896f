#pragma once

#include "gui/mydatawindow.h"

#include <QPixmap>

// The picture beside the steps of the new-project wizard: the bitmap
// "ProjNeu.BMP" of the work folder, stretched to the window's size; nothing
// when the file is missing or no picture.
class WSDTA_NEUESPROJEKTBILD : public MyDataWindow
{
    Q_OBJECT

public:
    // The picture on its owner, the wizard; the file is read once here.
    explicit WSDTA_NEUESPROJEKTBILD(QWidget *owner);

    // Whether the file gave a picture.
    bool hasPicture() const { return !mPicture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mPicture;
};
