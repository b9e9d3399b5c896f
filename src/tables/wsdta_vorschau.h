#pragma once

#include "tables/wsdta_vorschau_frm.h"

// The drawing-preview sub-window: shows a text where the preview would be, and
// a double click opens the owner's current file (the owner's PB_BEARBEITEN).
class WSDTA_VORSCHAU : public WSDTA_VORSCHAU_FRM
{
    Q_OBJECT

public:
    // The sub-window on its owner (see the form).
    WSDTA_VORSCHAU(QWidget *owner, int controlId = 0, QObject *server = nullptr, const QVariant &extra = {});

    // Replaces the text of FT_NOBITMAP.
    void FT_NOBITMAPTEXT(const QString &text);

    // A double click: the owner's PB_BEARBEITEN runs; the event goes no further.
    void MOUSEBUTTONDOUBLECLICK(QMouseEvent *event);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
