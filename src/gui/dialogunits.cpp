/*
 * Converts dialog units to pixels from a font's base units. The constructor measures the font once
 * into mBase, and x, y, size, rect and place all go through the same rounding mulDiv, so place
 * names a control and sets its pixel geometry in one step.
 */
#include "gui/dialogunits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace kv {

namespace {

// a * b / c rounded half away from zero, as the Windows MulDiv.
int mulDiv(int a, int b, int c)
{
    // The product is formed in 64 bits, so units times a base unit cannot overflow int; half of c
    // is added or subtracted by sign: 2 * 7 / 4 = 3.5 gives (14 + 2) / 4 = 4.
    const qint64 product = qint64(a) * b;
    const qint64 half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

DialogUnits::DialogUnits()
    : DialogUnits(dialogFont())
{
}

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Windows: (width of the 52 letters / 26 + 1) / 2.
    mBase = QSize((letters / 26 + 1) / 2, metrics.height());
}

QFont DialogUnits::dialogFont(int pointSize)
{
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    return font;
}

int DialogUnits::x(int units) const
{
    // With a base width of 7, 10 units give (70 + 2) / 4 = 18 pixels.
    return mulDiv(units, mBase.width(), 4);
}

int DialogUnits::y(int units) const
{
    return mulDiv(units, mBase.height(), 8);
}

QSize DialogUnits::size(int width, int height) const
{
    return QSize(x(width), y(height));
}

QRect DialogUnits::rect(int x, int y, int width, int height) const
{
    return QRect(QPoint(this->x(x), this->y(y)), size(width, height));
}

void DialogUnits::place(QWidget *control, const QString &name, int x, int y, int width, int height) const
{
    control->setObjectName(name);
    control->setGeometry(rect(x, y, width, height));
}

} // namespace kv
