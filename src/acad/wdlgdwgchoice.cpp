#include "acad/wdlgdwgchoice.h"

#include "acad/embeddwgthumbnail.h"

#include "gui/mydir.h"
#include "gui/mylistview.h"
#include "settings/normalizedirpath.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/error/error.h"
#include "platform/text/lettercase.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

enum Column { Name, Pfad, Nummer, Dummy };

// The click and double-click handlers by slot, as the previews' events reach them.
using SlotHandler = void (WDLGDWGCHOICE::*)();
constexpr SlotHandler kClickHandlers[] = {
    &WDLGDWGCHOICE::OCXDWG1CLICK, &WDLGDWGCHOICE::OCXDWG2CLICK, &WDLGDWGCHOICE::OCXDWG3CLICK,
    &WDLGDWGCHOICE::OCXDWG4CLICK, &WDLGDWGCHOICE::OCXDWG5CLICK, &WDLGDWGCHOICE::OCXDWG6CLICK,
    &WDLGDWGCHOICE::OCXDWG7CLICK, &WDLGDWGCHOICE::OCXDWG8CLICK, &WDLGDWGCHOICE::OCXDWG9CLICK};
constexpr SlotHandler kDoubleClickHandlers[] = {
    &WDLGDWGCHOICE::OCXDWG1DBLCLICK, &WDLGDWGCHOICE::OCXDWG2DBLCLICK, &WDLGDWGCHOICE::OCXDWG3DBLCLICK,
    &WDLGDWGCHOICE::OCXDWG4DBLCLICK, &WDLGDWGCHOICE::OCXDWG5DBLCLICK, &WDLGDWGCHOICE::OCXDWG6DBLCLICK,
    &WDLGDWGCHOICE::OCXDWG7DBLCLICK, &WDLGDWGCHOICE::OCXDWG8DBLCLICK, &WDLGDWGCHOICE::OCXDWG9DBLCLICK};

// The wait pointer on a window for the lifetime of the object; then the
// window's own pointer again.
class WaitPointer
{
public:
    explicit WaitPointer(QWidget *window)
        : mWindow(window)
        , mOwnPointer(window && window->testAttribute(Qt::WA_SetCursor))
        , mPointer(window ? window->cursor() : QCursor())
    {
        if (mWindow)
            mWindow->setCursor(Qt::WaitCursor);
    }

    ~WaitPointer()
    {
        if (!mWindow)
            return;
        if (mOwnPointer)
            mWindow->setCursor(mPointer);
        else
            mWindow->unsetCursor();
    }

    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;

private:
    QWidget *mWindow;
    bool mOwnPointer;
    QCursor mPointer;
};

// The part of a path after its last backslash; the whole text without one.
QString nameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

} // namespace

WDLGDWGCHOICE::WDLGDWGCHOICE(QWidget *owner, const QStringList &folders)
    : WDLGDWGCHOICE_FRM(owner)
{
    const WaitPointer wait(owner);
    collectFiles(folders);
    mFTVAL->hide();
    mFTMAX->hide();
    for (QLabel *text : mFTDWG)
        text->hide();
    BUILDLISTVIEWCOLUMNS();
    BUILDLISTVIEWITEMS();
    {
        const QSignalBlocker quiet(mVSCDWG);
        mVSCDWG->setRange(1, qMax(1, int(mFiles.size())));
        mVSCDWG->setSingleStep(1);
        mVSCDWG->setPageStep(9);
        mVSCDWG->setValue(1);
    }

    if (!acad::embedDwgThumbnail(*previewSite(1), this).firstAttempt) {
        mEndedAtStart = true;
        EndDialog();
        return;
    }
    for (int slot = 2; slot <= 9; ++slot)
        previewSite(slot)->CreateControl(cadcontrols::kThumbnailProgId);
    for (int slot = 1; slot <= 9; ++slot) {
        if (cadcontrols::DwgThumbnailWidget *control = preview(slot)) {
            connect(control, &cadcontrols::DwgThumbnailWidget::Click, this, kClickHandlers[slot - 1]);
            connect(control, &cadcontrols::DwgThumbnailWidget::DblClick, this, kDoubleClickHandlers[slot - 1]);
        }
    }
    SHOWPREVIEW();
    for (int slot = 1; slot <= 3; ++slot) {
        if (cadcontrols::DwgThumbnailWidget *control = preview(slot))
            control->NoMagnify(false);
    }
    HIDEGROUPBOX();
    OCXDWGCLICK(1);
}

void WDLGDWGCHOICE::collectFiles(const QStringList &folders)
{
    for (const QString &folder : folders) {
        for (const winpath::DirEntry &entry : MyDir(NORMALIZEDIRPATH(folder) + QStringLiteral("*.DWG")))
            mFiles.append({entry.name, folder});
    }
    std::stable_sort(mFiles.begin(), mFiles.end(), [](const DrawingFile &a, const DrawingFile &b) {
        return kv::upper(a.name) < kv::upper(b.name);
    });
}

cadcontrols::DwgThumbnailWidget *WDLGDWGCHOICE::preview(int slot) const
{
    return previewSite(slot)->control<cadcontrols::DwgThumbnailWidget>();
}

void WDLGDWGCHOICE::showInSlot(int slot, const QString &file)
{
    cadcontrols::DwgThumbnailWidget *control = preview(slot);
    if (!control)
        return;
    // The error handler has shown what went wrong; the other slots go on.
    try {
        control->DwgFileName(file);
    } catch (const kv::Error &) {
    }
    control->Refresh();
}

QString WDLGDWGCHOICE::DWG()
{
    mChosen = nameOf(mChosen);
    return kv::upper(mChosen).remove(QStringLiteral(".DWG"));
}

void WDLGDWGCHOICE::BUILDLISTVIEWCOLUMNS()
{
    mLVDWG->setColumnCount(4);
    mLVDWG->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Pfad"), QString(), QStringLiteral("Dummy")});
    // Widths 25, 25 and 2 in the list's column unit: the visible columns share the width.
    const int unit = mLVDWG->maximumViewportSize().width() / 52;
    mLVDWG->setColumnWidth(Name, 25 * unit);
    mLVDWG->setColumnWidth(Pfad, 25 * unit);
    mLVDWG->setColumnHidden(Nummer, true);
    mLVDWG->setColumnWidth(Dummy, 2 * unit);
}

void WDLGDWGCHOICE::BUILDLISTVIEWITEMS()
{
    mLVDWG->clear();
    for (qsizetype i = 0; i < mFiles.size(); ++i)
        new QTreeWidgetItem(mLVDWG, {mFiles.at(i).name, mFiles.at(i).folder, QString::number(i + 1)});
}

void WDLGDWGCHOICE::SHOWPREVIEW()
{
    const int first = mVSCDWG->value();
    for (int slot = 1; slot <= 9; ++slot) {
        const qsizetype index = first + slot - 2;
        showInSlot(slot, index < mFiles.size() ? mFiles.at(index).path() : QString());
    }
}

void WDLGDWGCHOICE::HIDEGROUPBOX()
{
    for (QGroupBox *frame : mGRB)
        frame->hide();
}

void WDLGDWGCHOICE::SELECTINLISTVIEW()
{
    mLVDWG->selectionModel()->clear();
    const QString name = nameOf(mChosen);
    for (int i = 0; i < mLVDWG->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = mLVDWG->topLevelItem(i);
        if (row->text(Name) == name) {
            mLVDWG->setCurrentItem(row);
            mLVDWG->scrollToItem(row);
            return;
        }
    }
}

void WDLGDWGCHOICE::OCXDWGCLICK(int slot)
{
    HIDEGROUPBOX();
    selectionFrame(slot)->show();
    const cadcontrols::DwgThumbnailWidget *control = preview(slot);
    mChosen = control ? control->DwgFileName() : QString();
    SELECTINLISTVIEW();
}

void WDLGDWGCHOICE::OCXDWGDBLCLICK(int slot)
{
    OCXDWGCLICK(slot);
    PBOK();
}

void WDLGDWGCHOICE::LISTVIEWMOUSEBUTTONDOWN(QTreeWidgetItem *row)
{
    if (!row)
        return;
    HIDEGROUPBOX();
    selectionFrame(1)->show();
    mChosen = row->text(Name);
    {
        const QSignalBlocker quiet(mVSCDWG);
        mVSCDWG->setValue(row->text(Nummer).toInt());
    }
    SHOWPREVIEW();
}

void WDLGDWGCHOICE::VERTICALSCROLL(int)
{
    SHOWPREVIEW();
}

void WDLGDWGCHOICE::PBOK()
{
    EndDialog();
}

void WDLGDWGCHOICE::PBABBRUCH()
{
    mChosen.clear();
    EndDialog();
}

void WDLGDWGCHOICE::reject()
{
    PBABBRUCH();
}

int WDLGDWGCHOICE::exec()
{
    return mEndedAtStart ? result() : WDLGDWGCHOICE_FRM::exec();
}
