#pragma once

#include "gui/mydatawindow.h"

#include <QPixmap>

// The logo area of the welcome page: paints "kor.bmp" of the current folder
// (the work folder) stretched over its whole surface; nothing when the file is
// missing.
class WSDTALOGO : public MyDataWindow
{
    Q_OBJECT

public:
    explicit WSDTALOGO(QWidget *owner);

    // Paints the logo.
    void EXPOSE(QPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mLogo;
};
