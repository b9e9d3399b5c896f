#pragma once

#include "frame/recorddatawindow.h"

class MYTABCONTROL;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The form of the object-management window (580 x 288 dialog units): the key
// tree on the left, the key and the name of the current designation with
// their buttons on the right, the tab control of the eleven pages below them
// and the row of buttons along the bottom, all placed as siblings in dialog
// units and named after their controls. Captioned "Objektverwaltung", bound to
// a new designation server on the current profile's table (DBOBJVERW) unless
// a server is given. A push button runs the window's member of its own name.
class WDTAOBJVERW_FRM : public frame::RecordDataWindow
{
    Q_OBJECT

public:
    // The form in its owner (the shell), on a server (none: a new DBOBJVERW it owns).
    explicit WDTAOBJVERW_FRM(QWidget *owner, QObject *server = nullptr);

    // The fields CODE_NR and TYPUS of the current record, read and written
    // through the window's field access.
    QString CODE_NR() const;
    void CODE_NR(const QString &key);
    QString TYPUS() const;
    void TYPUS(const QString &name);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    QTreeWidget *mTVFESTSETZ;    // 100
    QPushButton *mPBNEU;         // 101
    QPushButton *mPBLOESCHEN;    // 102
    QPushButton *mPBDRAW;        // 103
    QLabel *mTXTCODENR;          // 104
    QLineEdit *mCODE_NR;         // 105, bound to CODE_NR
    QPushButton *mPBSUCHEN;      // 106
    QPushButton *mPBZURUECK;     // 107
    QPushButton *mPBVOR;         // 108
    QLabel *mTXTTYPUS;           // 109
    QLineEdit *mTYPUS;           // 110, bound to TYPUS
    QPushButton *mPBSUCHENAME;   // 111
    MYTABCONTROL *mTABOBJVERW;   // 112
    QPushButton *mPBSAVE;        // 113
    QPushButton *mPBABBRUCH;     // 114
    QPushButton *mPBCOPY;        // 115
    QPushButton *mPBTOPOBASE;    // 116
    QPushButton *mPBCHANGECODE;  // 117
    QPushButton *mPBHELP;        // 118
    QPushButton *mCREATEIPDBF;   // 119

private:
    QPushButton *button(const QString &name, const QString &caption, int x, int y, int width, int height,
                        const QString &tooltip = {});
};
