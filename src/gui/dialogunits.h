#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace kv {

// Dialog units of a form's font turned into pixels, the way Windows places the
// controls of a dialog resource: the base units are the average width of the
// letters A-Z and a-z and the character height of the font; x pixels = x units
// * base width / 4, y pixels = y units * base height / 8, rounded. Every form
// places its controls through this one conversion, so the specified geometry
// holds in whatever font the system gives.
class DialogUnits
{
public:
    // The units of the dialog font.
    DialogUnits();

    // The units of a font.
    explicit DialogUnits(const QFont &font);

    // The dialog font: the application's font at the given size (the original
    // forms are laid out for a plain sans-serif face at 8 points).
    static QFont dialogFont(int pointSize = 8);

    // The base units in pixels: average character width and character height.
    QSize baseUnits() const { return mBase; }

    // Horizontal and vertical dialog units in pixels.
    int x(int units) const;
    int y(int units) const;

    // A size and a rectangle in dialog units in pixels.
    QSize size(int width, int height) const;
    QRect rect(int x, int y, int width, int height) const;

    // Names a control and places it at a rectangle given in dialog units.
    void place(QWidget *control, const QString &name, int x, int y, int width, int height) const;

private:
    QSize mBase;
};

} // namespace kv
