#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace cadcontrols {

class AciSwatchGrid;

// The full palette the colour picker opens: the swatches of 1 to 255, a line
// that names the colour under the mouse (else the selected one), and the
// buttons "VonLayer" and "VonBlock" while the logical colours are offered.
// Choosing a colour closes it, as does Escape or a click elsewhere.
class AciPalettePanel : public QFrame
{
    Q_OBJECT

public:
    // The panel as a popup of its parent.
    explicit AciPalettePanel(QWidget *parent);

    // Frames the selected colour and names it.
    void setSelected(int index);

    // Offers the two logical colours, or hides their buttons.
    void setMetaColorsShown(bool shown);

    // The swatches.
    AciSwatchGrid *grid() const { return mGrid; }

signals:
    // A colour was chosen (0 and 256 through their buttons).
    void chosen(int index);

private:
    void choose(int index);
    void showName(int hovered);

    AciSwatchGrid *mGrid;
    QLabel *mName;
    QPushButton *mByLayer;
    QPushButton *mByBlock;
    int mSelected = -1;
};

} // namespace cadcontrols
