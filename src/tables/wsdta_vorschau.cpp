/*
 * Replaces the preview form's placeholder text on request and turns a double click into a call of
 * the owner's PB_BEARBEITEN.
 */
#include "tables/wsdta_vorschau.h"

#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>

WSDTA_VORSCHAU::WSDTA_VORSCHAU(QWidget *owner, int controlId, QObject *server, const QVariant &extra)
    : WSDTA_VORSCHAU_FRM(owner, controlId, server, extra)
{
}

void WSDTA_VORSCHAU::FT_NOBITMAPTEXT(const QString &text)
{
    FT_NOBITMAP()->setText(text);
}

void WSDTA_VORSCHAU::MOUSEBUTTONDOUBLECLICK(QMouseEvent *event)
{
    // The method is looked up by name on whatever the parent is; without a parent nothing is
    // called, but the event is still accepted.
    if (QObject *owner = parent())
        QMetaObject::invokeMethod(owner, "PB_BEARBEITEN");
    event->accept();
}

// Qt's handler only forwards, so MOUSEBUTTONDOUBLECLICK can also be called directly.
void WSDTA_VORSCHAU::mouseDoubleClickEvent(QMouseEvent *event)
{
    MOUSEBUTTONDOUBLECLICK(event);
}
