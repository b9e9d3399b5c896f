#pragma once

#include <QRect>
#include <QWidget>

namespace cadcontrols {

// The swatches of the colour numbers 1 to 255: the nine named colours in a row,
// below them 10 to 249 as 24 hue columns (five brightness steps in full
// saturation over five in half saturation), below those the six greys. The
// selected colour is framed; a click on a swatch chooses its colour.
class AciSwatchGrid : public QWidget
{
    Q_OBJECT

public:
    explicit AciSwatchGrid(QWidget *parent = nullptr);

    // Frames the swatch of a colour number (none for 0, 256 and others).
    void setSelected(int index);

    // Where the swatch of a colour number 1 to 255 stands; empty for others.
    QRect swatchRect(int index) const;

    // The colour number whose swatch is at a point; -1 for none.
    int indexAt(const QPoint &position) const;

    QSize sizeHint() const override;

signals:
    // A swatch was clicked.
    void chosen(int index);

    // The mouse is over a swatch now (-1: over none).
    void hovered(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The side of one swatch cell, from the font.
    int cell() const;
    void setHovered(int index);

    int mSelected = -1;
    int mHovered = -1;
};

} // namespace cadcontrols
