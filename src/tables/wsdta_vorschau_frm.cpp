/*
 * Builds the preview frame: a bordered window with a filled background, placed in dialog units,
 * holding a word-wrapped label; controlId, server and extra are ignored.
 */
#include "tables/wsdta_vorschau_frm.h"

#include <QLabel>

WSDTA_VORSCHAU_FRM::WSDTA_VORSCHAU_FRM(QWidget *owner, int controlId, QObject *server, const QVariant &extra)
    : MyDataWindow(owner, QStringLiteral("WSDTA_VORSCHAU"))
    , mFT_NOBITMAP(new QLabel(QStringLiteral("Bitte Zeichnung auswählen!"), this))
{
    Q_UNUSED(controlId)
    Q_UNUSED(server)
    Q_UNUSED(extra)
    setWindowTitle(QStringLiteral("DataWindow Caption"));
    setGeometry(units().rect(2, 1, 118, 72));
    setAutoFillBackground(true);
    // A QWidget subclass draws its style-sheet border only with this attribute; the selector names
    // the class, so the QLabel child gets no border.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("WSDTA_VORSCHAU_FRM { border: 1px solid palette(dark); }"));
    mFT_NOBITMAP->setWordWrap(true);
    mFT_NOBITMAP->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    units().place(mFT_NOBITMAP, QStringLiteral("FT_NOBITMAP"), 14, 24, 91, 35);
}
