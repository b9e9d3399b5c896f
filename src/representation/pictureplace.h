#pragma once

#include <QBrush>
#include <QPixmap>
#include <QWidget>

namespace representation {

// A picture place of a form: a static control that shows one drawing object
// over its whole rectangle, a picture or a solid fill, the same whether it is
// enabled or not (the picture tells the chosen variant, not whether it can be
// changed). It paints itself, so no frame drawn around it covers the picture.
class PicturePlace : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePlace(QWidget *parent = nullptr);

    // Shows a picture, stretched to the place.
    void showPicture(const QPixmap &picture);

    // Shows a solid fill without outline.
    void showFill(const QBrush &fill);

    // Shows nothing.
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mPicture;
    QBrush mFill;
};

} // namespace representation
