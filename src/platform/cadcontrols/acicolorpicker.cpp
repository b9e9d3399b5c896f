#include "platform/cadcontrols/acicolorpicker.h"

#include "platform/cadcontrols/acipalette.h"
#include "platform/cadcontrols/acipalettepanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace cadcontrols {

namespace {

// The swatch in the field: a colour, or for a logical colour a white field
// crossed by a diagonal, framed.
QPixmap swatchPixmap(int index, QSize size, const QColor &frame)
{
    QPixmap pixmap(size);
    pixmap.fill(index == kByBlock || index == kByLayer ? QColor(Qt::white) : aciColor(index));
    QPainter painter(&pixmap);
    painter.setPen(frame);
    if (index == kByBlock || index == kByLayer)
        painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

} // namespace

AciColorPicker::AciColorPicker(QWidget *parent)
    : QWidget(parent)
    , mPalette(new AciPalettePanel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mPalette->hide();
    connect(mPalette, &AciPalettePanel::chosen, this, &AciColorPicker::choose);
}

void AciColorPicker::AllowMetaColor(bool allow)
{
    mAllowMetaColor = allow;
}

void AciColorPicker::AddColorIndex(int)
{
}

void AciColorPicker::SetSelColorIndex(int index)
{
    if (!isAciIndex(index) || index == mSelected)
        return;
    mSelected = index;
    update();
}

void AciColorPicker::choose(int index)
{
    mSelected = index;
    update();
    emit OnSelChange();
}

void AciColorPicker::showPalette()
{
    mPalette->setSelected(mSelected);
    mPalette->setMetaColorsShown(mAllowMetaColor);
    mPalette->adjustSize();
    QPoint place = mapToGlobal(QPoint(0, height()));
    // Above the field when the screen ends below it.
    if (const QScreen *shown = screen()) {
        const QRect area = shown->availableGeometry();
        if (place.y() + mPalette->height() > area.bottom())
            place.setY(mapToGlobal(QPoint(0, 0)).y() - mPalette->height());
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() - mPalette->width())));
    }
    mPalette->move(place);
    mPalette->show();
    mPalette->setFocus();
}

QSize AciColorPicker::sizeHint() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    const QSize text(fontMetrics().horizontalAdvance(aciText(255)) + 3 * fontMetrics().height(),
                     fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

QSize AciColorPicker::minimumSizeHint() const
{
    return sizeHint();
}

void AciColorPicker::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = false;
    option.frame = true;
    option.currentText = aciText(mSelected);
    const int side = fontMetrics().height();
    option.iconSize = QSize(2 * side, side);
    option.currentIcon = QIcon(swatchPixmap(mSelected, option.iconSize, palette().color(QPalette::Dark)));
    if (mPalette->isVisible())
        option.state |= QStyle::State_On;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void AciColorPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        showPalette();
}

void AciColorPicker::keyPressEvent(QKeyEvent *event)
{
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
    if (altDown || event->key() == Qt::Key_F4 || event->key() == Qt::Key_Space)
        showPalette();
    else
        QWidget::keyPressEvent(event);
}

} // namespace cadcontrols
