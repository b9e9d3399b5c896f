/*
 * Drives the profile reconciliation dialog on top of its form. The constructor fills both lists
 * from the owner's profile server and leaves OK disabled. Each selection change decides OK again.
 * OK runs catalogue::joinProfiles on the two selected tables and feeds its progress into the bar.
 * The mRunning flag keeps OK, Abbrechen and the close box inert during the run, and a kv::Error
 * ends the run without closing the dialog.
 */
#include "catalogue/profilewindow/wdlgobjprofjoin.h"

#include "catalogue/profilewindow/profilejoin.h"
#include "catalogue/profilewindow/profilelist.h"
#include "catalogue/profilewindow/wdtaobjektprofil.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/dbobjprof.h"

#include "platform/error/error.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Empty when nothing is selected. A current item alone does not count, because the list can keep a
// current item whose selection was cleared.
QString selectedName(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Returns the table name kept under Qt::UserRole rather than the shown name, because joinProfiles
// works on tables.
QString selectedTable(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

} // namespace

WDLGOBJPROFJOIN::WDLGOBJPROFJOIN(WDTAOBJEKTPROFIL *owner)
    : WDLGOBJPROFJOIN_FRM(owner)
    , mOwner(owner)
{
    mPBOK->setEnabled(false);
    INITLISTBOX();
}

void WDLGOBJPROFJOIN::INITLISTBOX()
{
    const QList<catalogue::ProfileEntry> entries = catalogue::sortedProfiles(*mOwner->server());
    for (QListWidget *list : {mLSTQUELLPROFIL, mLSTZIELPROFIL}) {
        // Blocks signals so that clearing and refilling do not call LISTBOXSELECT once per item;
        // it runs once after both lists are filled.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const catalogue::ProfileEntry &entry : entries) {
            auto *item = new QListWidgetItem(entry.name, list);
            item->setData(Qt::UserRole, entry.table);
        }
    }
    LISTBOXSELECT();
}

void WDLGOBJPROFJOIN::LISTBOXSELECT()
{
    const QString source = selectedName(mLSTQUELLPROFIL);
    const QString target = selectedName(mLSTZIELPROFIL);
    // Compares the shown names. For example, "Standard" marked in both lists leaves OK disabled,
    // and so does a running reconciliation.
    mPBOK->setEnabled(!mRunning && !source.isEmpty() && !target.isEmpty() && source != target);
}

void WDLGOBJPROFJOIN::PBCANCEL()
{
    EndDialog(kCancel);
}

void WDLGOBJPROFJOIN::reject()
{
    if (!mRunning)
        PBCANCEL();
}

void WDLGOBJPROFJOIN::PBOK()
{
    // Returns without doing anything when OK is disabled, that is, without two different
    // selections or while a run is already under way.
    if (!mPBOK->isEnabled())
        return;
    mRunning = true;
    mPBOK->setEnabled(false);
    mPBCANCEL->setEnabled(false);
    mPROGBJOIN->setRange(0, 100);
    mPROGBJOIN->setValue(0);
    try {
        catalogue::joinProfiles(selectedTable(mLSTQUELLPROFIL), selectedTable(mLSTZIELPROFIL), mCHKUSERMOD->isChecked(),
                                [this](int percent) {
                                    mPROGBJOIN->setValue(percent);
                                    // setValue only schedules a paint. repaint draws the bar at
                                    // once, while joinProfiles keeps control until it returns.
                                    mPROGBJOIN->repaint();
                                });
    } catch (const kv::Error &error) {
        // The application's handler has shown it; the tables are closed.
        qCDebug(catalogue::lcCatalogue).noquote() << "reconciliation stopped:" << error.toString();
        // The dialog stays open with Abbrechen usable again. OK stays disabled until a list
        // selection changes and LISTBOXSELECT runs.
        mRunning = false;
        mPBCANCEL->setEnabled(true);
        return;
    }
    mRunning = false;
    mPBCANCEL->setEnabled(true);
    EndDialog(kJoined);
}
