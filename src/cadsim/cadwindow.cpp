/*
 * Shows the CAD system's state and journal in a widget. The constructor replays the existing
 * journal entries, then follows the journal's appended and cleared signals and the system's
 * changed, shownMaximized and broughtToFront signals. addEntry appends one coloured row per entry,
 * and refresh rebuilds the labels and window title from the system's current state each time it
 * runs.
 */
#include "cadsim/cadwindow.h"

#include "cadsim/acadapplication.h"
#include "cadsim/acaddocument.h"
#include "cadsim/cadsystem.h"
#include "platform/clock/clock.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cadsim {

namespace {

// Commands, refusals and process or window events each get their own colour; every other kind is
// dark grey.
QColor kindColor(Journal::Kind kind)
{
    switch (kind) {
    case Journal::Kind::Command:
    case Journal::Kind::DdeExecute:
        return QColor(0x1a, 0x3f, 0x8c);
    case Journal::Kind::Refused:
        return QColor(0xb0, 0x20, 0x20);
    case Journal::Kind::Process:
    case Journal::Kind::Window:
        return QColor(0x2e, 0x6b, 0x2e);
    default:
        return QColor(0x30, 0x30, 0x30);
    }
}

} // namespace

CadWindow::CadWindow(CadSystem *system, QWidget *parent)
    : QWidget(parent)
    , mSystem(system)
    , mState(new QLabel(this))
    , mDrawing(new QLabel(this))
    , mCount(new QLabel(this))
    , mList(new QTreeWidget(this))
{
    auto *title = new QLabel(QStringLiteral("Simuliertes CAD-System"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    mDrawing->setTextInteractionFlags(Qt::TextSelectableByMouse);

    mList->setColumnCount(3);
    mList->setHeaderLabels({QStringLiteral("Zeit"), QStringLiteral("Art"), QStringLiteral("Empfangen")});
    mList->setRootIsDecorated(false);
    mList->setUniformRowHeights(true);
    mList->setAlternatingRowColors(true);
    mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mList->header()->setStretchLastSection(true);
    mList->setColumnWidth(0, 96);
    mList->setColumnWidth(1, 110);
    mList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mList->header()->setFont(font());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    layout->addWidget(title);
    layout->addWidget(mState);
    layout->addWidget(mDrawing);
    layout->addSpacing(6);
    layout->addWidget(mList, 1);
    layout->addWidget(mCount, 0, Qt::AlignRight);

    // Entries already in the journal are replayed before connecting to appended, which then
    // delivers the new ones.
    for (const Journal::Entry &entry : system->journal().entries())
        addEntry(entry);
    connect(&system->journal(), &Journal::appended, this, &CadWindow::addEntry);
    // Slots run in connection order, so the list is emptied before refresh sets the count to zero.
    connect(&system->journal(), &Journal::cleared, mList, &QTreeWidget::clear);
    connect(&system->journal(), &Journal::cleared, this, &CadWindow::refresh);
    connect(system, &CadSystem::changed, this, &CadWindow::refresh);
    // It stands for the CAD system's main window: what the desktop does to
    // that, it does itself.
    connect(system, &CadSystem::shownMaximized, this, &QWidget::showMaximized);
    // The window is shown and raised before it is activated, so a hidden window becomes visible
    // and comes to the top first.
    connect(system, &CadSystem::broughtToFront, this, [this] {
        show();
        raise();
        activateWindow();
    });
    resize(760, 480);
    refresh();
}

void CadWindow::addEntry(const Journal::Entry &entry)
{
    // The time is the kv::Clock time when the row is added, not a time carried by the entry, so
    // replayed entries all get the construction time.
    const QString time = kv::Clock::instance().currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    // Columns are time, kind name and text; the tooltip repeats the text so a long one can be read
    // in full.
    auto *item = new QTreeWidgetItem(mList, {time, Journal::kindName(entry.kind), entry.text});
    for (int column = 0; column < 3; ++column)
        item->setForeground(column, kindColor(entry.kind));
    item->setToolTip(2, entry.text);
    mList->scrollToItem(item);
    // Each new row refreshes the labels, so the count keeps up with the list.
    refresh();
}

void CadWindow::refresh()
{
    AcadApplication *application = mSystem->application();
    const QString release = mSystem->release() == Release::R15 ? QStringLiteral("Release 15") : QStringLiteral("Release 14, Befehle über DDE");
    QString state;
    // The state is chosen in order: not installed, installed but idle, then running visible or
    // hidden. A system started by create-object shows "läuft, unsichtbar".
    if (!mSystem->isInstalled())
        state = QStringLiteral("nicht installiert");
    else if (!application)
        state = QStringLiteral("installiert, läuft nicht");
    else
        state = application->isVisible() ? QStringLiteral("läuft, sichtbar") : QStringLiteral("läuft, unsichtbar");
    // Busy is appended to whichever state applies.
    if (mSystem->isBusy())
        state += QStringLiteral(", beschäftigt");
    mState->setText(QStringLiteral("%1 (%2) – %3").arg(mSystem->installation().productName(), release, state));
    // With no instance there is no document, and with no active document the label reads "keine".
    const AcadDocument *document = application ? application->activeDocument() : nullptr;
    mDrawing->setText(QStringLiteral("Aktive Zeichnung: %1")
                          .arg(document ? document->shownPath() : QStringLiteral("keine")));
    mCount->setText(QStringLiteral("%1 Einträge im Protokoll").arg(mList->topLevelItemCount()));
    // The title follows the instance's caption while one runs.
    setWindowTitle(application ? mSystem->caption() : QStringLiteral("AutoCAD Map (nicht gestartet)"));
}

} // namespace cadsim
