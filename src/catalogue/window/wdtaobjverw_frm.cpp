/*
 * Builds the object-management form from fixed dialog-unit positions and binds it to a designation
 * server. The constructor creates each control as a child of the form and places it under its
 * control name. Push buttons come from one helper, and a click on any of them is dispatched as a
 * menu command carrying the button's name. The CODE_NR and TYPUS accessors read and write the
 * current record's fields through the window's field access rather than through the line edits.
 */
#include "catalogue/window/wdtaobjverw_frm.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "gui/menudispatch.h"
#include "gui/mytabcontrol.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Each control is placed by name at x, y, width, height in dialog units. The helper `button`
// handles the push buttons, so the bottom row shares y 268 and height 13.
WDTAOBJVERW_FRM::WDTAOBJVERW_FRM(QWidget *owner, QObject *server)
    : frame::RecordDataWindow(owner, QStringLiteral("wdtaObjVerw_FRM"))
{
    const kv::DialogUnits &du = units();
    mTVFESTSETZ = new QTreeWidget(this);
    du.place(mTVFESTSETZ, QStringLiteral("TVFESTSETZ"), 6, 10, 154, 250);
    mTVFESTSETZ->setToolTip(QStringLiteral("Liste aller Festsetzungsmöglichkeiten"));
    mTVFESTSETZ->setHeaderHidden(true);

    // The order of creation decides the default tab order among siblings, so inserting a control
    // here changes keyboard navigation.
    mPBNEU = button(QStringLiteral("PBNEU"), QStringLiteral("Neu..."), 227, 268, 43, 13);
    mPBLOESCHEN = button(QStringLiteral("PBLOESCHEN"), QStringLiteral("Löschen"), 276, 268, 44, 13);
    mPBDRAW = button(QStringLiteral("PBDRAW"), QStringLiteral("&Zeichnen"), 325, 268, 43, 13);
    mTXTCODENR = new QLabel(QStringLiteral("Schlüsselnummer:"), this);
    du.place(mTXTCODENR, QStringLiteral("TXTCODENR"), 168, 12, 59, 10);
    mCODE_NR = new QLineEdit(this);
    du.place(mCODE_NR, QString(catalogue::field::CODE_NR.toString()), 231, 10, 37, 12);
    mPBSUCHEN = button(QStringLiteral("PBSUCHEN"), QStringLiteral("..."), 270, 10, 14, 12,
                       QStringLiteral("Schlüsselnummer suchen..."));
    mPBZURUECK = button(QStringLiteral("PBZURUECK"), QStringLiteral("< &Vorherige"), 374, 268, 43, 13);
    mPBVOR = button(QStringLiteral("PBVOR"), QStringLiteral("&Nächste >"), 422, 268, 44, 13);
    mTXTTYPUS = new QLabel(QStringLiteral("Festsetzung:"), this);
    du.place(mTXTTYPUS, QStringLiteral("TXTTYPUS"), 168, 26, 66, 12);
    mTYPUS = new QLineEdit(this);
    du.place(mTYPUS, QString(catalogue::field::TYPUS.toString()), 231, 25, 323, 12);
    mPBSUCHENAME = button(QStringLiteral("PBSUCHENAME"), QStringLiteral("..."), 558, 25, 15, 12,
                          QStringLiteral("Beschreibung suchen..."));
    mTABOBJVERW = new MYTABCONTROL(this, QStringLiteral("TABOBJVERW"));
    du.place(mTABOBJVERW, QStringLiteral("TABOBJVERW"), 168, 72, 405, 190);
    mPBSAVE = button(QStringLiteral("PBSAVE"), QStringLiteral("Übernehmen"), 471, 268, 43, 13,
                     QStringLiteral("Änderungen speichern"));
    mPBABBRUCH = button(QStringLiteral("PBABBRUCH"), QStringLiteral("&Beenden"), 520, 268, 53, 13);
    mPBCOPY = button(QStringLiteral("PBCOPY"), QStringLiteral("Kopieren..."), 168, 268, 53, 13);
    mPBTOPOBASE = button(QStringLiteral("PBTOPOBASE"), QStringLiteral("Topobase"), 107, 268, 53, 13,
                         QStringLiteral("Erzeugt Darstellungsmodelle für die Topobase"));
    mPBCHANGECODE = button(QStringLiteral("PBCHANGECODE"), QStringLiteral("Ändern..."), 291, 10, 53, 12);
    mPBHELP = button(QStringLiteral("PBHELP"), QStringLiteral("Hilfe..."), 6, 268, 53, 13);
    mCREATEIPDBF = button(QStringLiteral("CREATEIPDBF"), QStringLiteral("IP Bauleit"), 49, 268, 53, 13);

    setWindowTitle(QStringLiteral("Objektverwaltung"));
    // When no server is given, a DBOBJVERW parented to this form is created, and Qt parenting ties
    // its lifetime to the form.
    Use(server ? server : new DBOBJVERW(this));
}

// An empty tooltip leaves the button without one.
QPushButton *WDTAOBJVERW_FRM::button(const QString &name, const QString &caption, int x, int y, int width, int height,
                                     const QString &tooltip)
{
    auto *control = new QPushButton(caption, this);
    units().place(control, name, x, y, width, height);
    control->setToolTip(tooltip);
    // Auto-default is switched off so that pressing Enter in a line edit does not trigger one of
    // these buttons.
    control->setAutoDefault(false);
    // The name is captured by value, so every button sends a command with id 0, its own name and
    // no extra data.
    connect(control, &QPushButton::clicked, this, [this, name] { frame::dispatchMenuCommand(this, {0, name, nullptr}); });
    return control;
}

QString WDTAOBJVERW_FRM::CODE_NR() const
{
    // The field is read from the bound record, so the result can differ from the line edit's text
    // until typed text is taken over.
    return FieldGet(catalogue::field::CODE_NR).toString();
}

void WDTAOBJVERW_FRM::CODE_NR(const QString &key)
{
    FieldPut(catalogue::field::CODE_NR, key);
}

QString WDTAOBJVERW_FRM::TYPUS() const
{
    return FieldGet(catalogue::field::TYPUS).toString();
}

void WDTAOBJVERW_FRM::TYPUS(const QString &name)
{
    FieldPut(catalogue::field::TYPUS, name);
}

QSize WDTAOBJVERW_FRM::sizeHint() const
{
    // The form's 580 x 288 dialog units are converted to pixels using the form's font metrics.
    return units().size(580, 288);
}
