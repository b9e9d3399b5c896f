#pragma once

#include "gui/datawindow.h"

#include <QVariant>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The form of the schema editor, 349 x 256 dialog units, "Flächenbilanzen
// verwalten": the schema box with "&Neu..." and "&Löschen" in a frame across
// the top, the schema tree in the left half, the area list in its frame in the
// right half and "&Ok" at the bottom right. The tree grows with the window;
// the area list and its frame move with the right edge and grow in height;
// "&Ok" moves with the bottom-right corner. A push button runs the window's
// member of its own name.
class WDTAFLBILDEF_FRM : public frame::DataWindow
{
    Q_OBJECT

public:
    explicit WDTAFLBILDEF_FRM(QWidget *owner);

    // The value (schema number) of the schema box's item shown; no value when none is.
    QVariant CMBSCHEMA() const;
    // Shows the schema box's item of that value.
    void CMBSCHEMA(const QVariant &value);

    // The value (key number) of the area list's current entry; no value when none is.
    QVariant LSTFLAECHEN() const;
    // Makes the area list's entry of that value current.
    void LSTFLAECHEN(const QVariant &value);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    QGroupBox *mGRBSCHEMA;     // 100
    QComboBox *mCMBSCHEMA;     // 101
    QTreeWidget *mTRVSCHEMA;   // 102
    QPushButton *mPBNEU;       // 103
    QPushButton *mPBLOESCHEN;  // 105
    QGroupBox *mGRBFLAECHEN;   // 106
    QListWidget *mLSTFLAECHEN; // 107
    QPushButton *mPBABBRUCH;   // 110

private:
    QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int x, int y, int width,
                        int height);
    void placeAnchored();
};
