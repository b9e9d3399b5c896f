#pragma once

#include <QWidget>

namespace cadcontrols {

class AciPalettePanel;

// Our stand-in for the CAD system's colour control (ProgID
// "AutoCAD.AcadColorCtrl.1"): a drop-down field that shows the selected colour
// number with its swatch and opens the full palette of the colour index. The
// logical colours VonLayer (256) and VonBlock (0) are offered only while
// AllowMetaColor is set. A choice by the user emits OnSelChange; setting the
// selection from code does not.
class AciColorPicker : public QWidget
{
    Q_OBJECT

public:
    explicit AciColorPicker(QWidget *parent = nullptr);

    // Whether the palette offers the logical colours.
    bool AllowMetaColor() const { return mAllowMetaColor; }
    void AllowMetaColor(bool allow);

    // Offers a colour. The palette always holds every colour number and the
    // logical ones follow AllowMetaColor, so nothing changes.
    void AddColorIndex(int index);

    // Selects a colour number 0 to 256; another number is ignored.
    void SetSelColorIndex(int index);

    // The selected colour number.
    int GetSelColorIndex() const { return mSelected; }

    // Opens the palette below the field.
    void showPalette();

    // The palette (closed while not shown).
    AciPalettePanel *paletteWindow() const { return mPalette; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose a colour.
    void OnSelChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose(int index);

    AciPalettePanel *mPalette;
    bool mAllowMetaColor = false;
    int mSelected = 0;
};

} // namespace cadcontrols
