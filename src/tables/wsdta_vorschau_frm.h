#pragma once

#include "gui/mydatawindow.h"

#include <QVariant>

class QLabel;

// The form of the drawing-preview sub-window: a bordered child window of
// 118 x 72 dialog units at 2,1 in its owner, holding the fixed text
// FT_NOBITMAP. It is bound to no server.
class WSDTA_VORSCHAU_FRM : public MyDataWindow
{
    Q_OBJECT

public:
    // The sub-window on its owner; the control id names it, the server and the
    // extra value are not used.
    WSDTA_VORSCHAU_FRM(QWidget *owner, int controlId = 0, QObject *server = nullptr, const QVariant &extra = {});

    // The fixed text shown while there is no preview.
    QLabel *FT_NOBITMAP() const { return mFT_NOBITMAP; }

private:
    QLabel *mFT_NOBITMAP;
};
