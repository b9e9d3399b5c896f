/*
 * Lays out a modeless progress dialog: a profile caption above one bar and a wrapping object
 * caption above a second bar, then sizes and centres the form. A local helper makes both bars
 * alike.
 */
#include "catalogue/services/wdlgupdateobjektdbs_frm.h"

#include <QLabel>
#include <QProgressBar>

namespace {

QProgressBar *newBar(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    // reset() rewinds the bar, so it shows no progress until the first value is set.
    bar->setRange(1, 100);
    bar->reset();
    bar->setTextVisible(false);
    return bar;
}

} // namespace

WDLGUPDATEOBJEKTDBS_FRM::WDLGUPDATEOBJEKTDBS_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("WDLGUPDATEOBJEKTDBS"), false)
    , mFTDATEI(new QLabel(QStringLiteral("Bearbeite Profil:"), this))
    , mBARDATEI(newBar(this))
    , mFTSATZ(new QLabel(QStringLiteral("Bearbeite Objekt:"), this))
    , mBARSATZ(newBar(this))
{
    setWindowTitle(QStringLiteral("Ich aktualisiere die Objektprofile..."));
    SetFormSize(240, 76);
    units().place(mFTDATEI, QStringLiteral("FTDATEI"), 7, 7, 226, 9);
    units().place(mBARDATEI, QStringLiteral("BARDATEI"), 7, 18, 226, 11);
    mFTSATZ->setWordWrap(true);
    mFTSATZ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The object text gets 18 units of height against the profile text's 9, which leaves room for
    // a wrapped line before the inner bar at 58.
    units().place(mFTSATZ, QStringLiteral("FTSATZ"), 7, 36, 226, 18);
    units().place(mBARSATZ, QStringLiteral("BARSATZ"), 7, 58, 226, 11);
    Center();
}
