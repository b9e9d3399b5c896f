#include "platform/cadcontrols/aciswatchgrid.h"

#include "platform/cadcontrols/acipalette.h"

#include <QMouseEvent>
#include <QPainter>

namespace cadcontrols {

namespace {

constexpr int kHues = 24;
constexpr int kSteps = 5;      // brightness steps per saturation
constexpr int kFirstHue = 10;  // the first colour number of the hue columns
constexpr int kFirstGrey = 250;

} // namespace

AciSwatchGrid::AciSwatchGrid(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int AciSwatchGrid::cell() const
{
    return qMax(12, fontMetrics().height());
}

QRect AciSwatchGrid::swatchRect(int index) const
{
    const int c = cell();
    const int gap = c / 2;
    int column = 0;
    int top = 0;
    if (index >= 1 && index < kFirstHue) {
        column = index - 1;
    } else if (index >= kFirstHue && index < kFirstGrey) {
        const int offset = index - kFirstHue;
        column = offset / (2 * kSteps);
        const int step = (offset % (2 * kSteps)) / 2;
        const bool halfSaturation = offset % 2 == 1;
        // The half-saturated block stands a little apart below the full one.
        top = c + gap + (halfSaturation ? kSteps * c + gap / 2 : 0) + step * c;
    } else if (index >= kFirstGrey && index <= 255) {
        column = index - kFirstGrey;
        top = c + gap + 2 * kSteps * c + gap / 2 + gap;
    } else {
        return {};
    }
    return QRect(column * c, top, c, c);
}

int AciSwatchGrid::indexAt(const QPoint &position) const
{
    for (int index = 1; index <= 255; ++index) {
        if (swatchRect(index).contains(position))
            return index;
    }
    return -1;
}

QSize AciSwatchGrid::sizeHint() const
{
    return QSize(kHues * cell(), swatchRect(255).bottom() + 1);
}

void AciSwatchGrid::setSelected(int index)
{
    if (mSelected == index)
        return;
    mSelected = index;
    update();
}

void AciSwatchGrid::setHovered(int index)
{
    if (mHovered == index)
        return;
    mHovered = index;
    update();
    emit hovered(index);
}

void AciSwatchGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QColor border = palette().color(QPalette::Mid);
    for (int index = 1; index <= 255; ++index) {
        const QRect swatch = swatchRect(index).adjusted(1, 1, -1, -1);
        painter.fillRect(swatch, aciColor(index));
        painter.setPen(border);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    // The selected swatch in black and white, so that it shows on every colour;
    // the one under the mouse in the highlight colour.
    if (const QRect selected = swatchRect(mSelected); !selected.isEmpty()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(selected.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(selected.adjusted(1, 1, -2, -2));
    }
    if (const QRect hovered = swatchRect(mHovered); !hovered.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(hovered.adjusted(1, 1, -1, -1));
    }
}

void AciSwatchGrid::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(indexAt(event->position().toPoint()));
}

void AciSwatchGrid::leaveEvent(QEvent *)
{
    setHovered(-1);
}

void AciSwatchGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = indexAt(event->position().toPoint());
    if (index > 0)
        emit chosen(index);
}

} // namespace cadcontrols
