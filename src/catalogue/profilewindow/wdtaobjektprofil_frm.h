#pragma once

#include "gui/datawindow.h"

class QLabel;
class QListWidget;
class QPushButton;

// The form of the object-profile window (250 x 176 dialog units): the current
// profile above the list of profiles, the description of the marked one below
// it, the buttons in a column on the right, each named after its control and
// running the window's member of its own name. Captioned "Objektprofile".
class WDTAOBJEKTPROFIL_FRM : public frame::DataWindow
{
    Q_OBJECT

public:
    // The form in its owner (the shell).
    explicit WDTAOBJEKTPROFIL_FRM(QWidget *owner);

    // The list's value: the item value (DATEI) of the marked profile; empty
    // when none is marked. Assigning marks the profile of that value.
    QString LSTPROFILE() const;
    void LSTPROFILE(const QString &value);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    // Return and Enter press the default button, as in a dialog.
    void keyPressEvent(QKeyEvent *event) override;

    // The list's events: its selection changed, an entry was double-clicked.
    virtual void LISTBOXSELECT() = 0;
    virtual void LISTBOXCLICK() = 0;

    QLabel *mFTAKTPROFIL;       // 100
    QListWidget *mLSTPROFILE;   // 101, sorted, one selection
    QLabel *mFTINFO;            // 102, several lines
    QPushButton *mPBNEU;        // 103
    QPushButton *mPBAKTUELL;    // 104
    QPushButton *mPBEINSTELL;   // 105
    QPushButton *mPBLOESCHEN;   // 106
    QPushButton *mPBEXPORT;     // 107
    QPushButton *mPBIMPORT;     // 108
    QPushButton *mPBOK;         // 109, the default button
    QPushButton *mPBJOIN;       // 110

private:
    QPushButton *button(const QString &name, const QString &caption, int y, const QString &tooltip);
};
