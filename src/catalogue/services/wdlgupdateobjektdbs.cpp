/*
 * Fills the progress dialog's labels with German texts and turns step numbers into bar positions
 * through one shared helper.
 */
#include "catalogue/services/wdlgupdateobjektdbs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

void moveBar(QProgressBar *bar, int n, int count)
{
    QCoreApplication::processEvents();
    // Widened to 64 bits so n * 100 cannot overflow: step 3 of 8 gives 37, and zero steps give 0.
    const int percent = count > 0 ? int(qint64(n) * 100 / count) : 0;
    // A percentage below the bar's minimum resets the bar to empty; one above its maximum is
    // capped.
    if (percent < bar->minimum())
        bar->reset(); // empty
    else
        bar->setValue(std::min(percent, bar->maximum()));
}

} // namespace

WDLGUPDATEOBJEKTDBS::WDLGUPDATEOBJEKTDBS(QWidget *owner)
    : WDLGUPDATEOBJEKTDBS_FRM(owner)
{
}

void WDLGUPDATEOBJEKTDBS::DATEI(const QString &text)
{
    mFTDATEI->setText(QStringLiteral("Ich bearbeite das Profil: ") + text);
}

void WDLGUPDATEOBJEKTDBS::SATZ(const QString &text)
{
    mFTSATZ->setText(QStringLiteral("Ich bearbeite das Objekt: ") + text);
}

bool WDLGUPDATEOBJEKTDBS::UPDATEBARDATEI(int n)
{
    moveBar(mBARDATEI, n, mFiles);
    return true;
}

bool WDLGUPDATEOBJEKTDBS::UPDATEBARSATZ(int n)
{
    moveBar(mBARSATZ, n, mRecords);
    return true;
}
