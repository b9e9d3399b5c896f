/*
 * Runs the data window's two views over its table server: the form, which is either the window's
 * own controls or a generated RecordForm, and a RecordBrowser built on demand. Switching views
 * commits pending edits first. The browser hides the visible child widgets and later shows again
 * exactly those it hid. Navigation commands commit, call leaveRecord, then move the table handle,
 * and menu commands reach members through dispatchMenuCommand.
 */
#include "gui/datawindow.h"

#include "gui/closewindow.h"
#include "gui/commandmenu.h"
#include "gui/formcontrols.h"
#include "gui/menudispatch.h"
#include "gui/recordbrowser.h"
#include "gui/recordform.h"
#include "gui/recordmodel.h"

#include "xbase/table.h"

#include <QCloseEvent>

namespace frame {

DataWindow::DataWindow(QWidget *owner, const QString &resourceId)
    : MyDataWindow(owner, resourceId)
{
}

DataWindow::~DataWindow()
{
    // The views go before the server they listen to, and the menu before the
    // window its commands go to.
    delete mBrowser.data();
    delete mForm.data();
    delete mMenu.data();
}

xbase::Table *DataWindow::tableServer() const
{
    return qobject_cast<xbase::Table *>(SERVER());
}

void DataWindow::Use(QObject *server)
{
    if (server == SERVER())
        return;
    // Which views existed is noted first, because both are deleted and rebuilt for the new server.
    const bool generated = mForm;
    const bool browsing = mView == View::Browse;
    // Hiding the browser first brings back the form widgets it covered before it is deleted.
    if (browsing)
        showBrowser(false);
    delete mBrowser.data();
    delete mForm.data();
    MyDataWindow::Use(server);
    if (generated)
        createGeneratedForm();
    if (browsing)
        showBrowser(true);
}

void DataWindow::setMenu(CommandMenu *menu)
{
    if (menu == mMenu)
        return;
    delete mMenu.data();
    mMenu = menu;
    if (menu) {
        menu->setParent(this);
        menu->setOwner(this);
    }
    emit menuChanged(menu);
}

void DataWindow::createGeneratedForm()
{
    delete mForm.data();
    // Any earlier generated form is replaced; visibility follows the current view, so a form made
    // while browsing starts hidden.
    mForm = new RecordForm(tableServer(), this);
    connect(mForm, &RecordForm::inputRefused, this, &DataWindow::refuseInput);
    mForm->setVisible(mView == View::Form);
    fitViews();
}

QSize DataWindow::sizeHint() const
{
    if (mForm)
        return mForm->formSize();
    const QRect controls = childrenRect();
    // Without a generated form, the hint is the extent of the child controls plus a margin of 7 by
    // 7 from units(); with no children it falls back to the base hint.
    return controls.isEmpty() ? MyDataWindow::sizeHint() : QSize(controls.right() + 1, controls.bottom() + 1) + units().size(7, 7);
}

QTableView *DataWindow::BROWSER() const
{
    return mBrowser.data();
}

void DataWindow::ViewAs(View view)
{
    // Committing before the switch keeps what was typed in the view being left.
    commitEdits();
    showBrowser(view == View::Browse);
    mView = view;
}

void DataWindow::showBrowser(bool browse)
{
    if (browse) {
        // The browser is built on the first browse and only when the server is a table; it starts
        // hidden so that the step below hides the form and shows it.
        if (!mBrowser && tableServer()) {
            auto *model = new RecordModel(tableServer());
            connect(model, &RecordModel::inputRefused, this, &DataWindow::refuseInput);
            connect(model, &RecordModel::leavingRecord, this, &DataWindow::leaveRecord);
            mBrowser = new RecordBrowser(model, this);
            setNotAControl(mBrowser);
            mBrowser->hide();
        }
        // Nothing more to do when no browser could be built or it is already showing.
        if (!mBrowser || !mBrowser->isHidden())
            return;
        // The browse view takes the place of the form: the form's widgets are
        // hidden while it shows and come back as they were.
        for (QObject *child : children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            // Top-level windows and widgets that were already hidden are skipped, so restoring
            // never shows a widget that was hidden before.
            if (widget && widget != mBrowser && !widget->isWindow() && !widget->isHidden()) {
                mHiddenByBrowser.append(widget);
                widget->hide();
            }
        }
        fitViews();
        mBrowser->show();
        mBrowser->setFocus();
        return;
    }
    if (mBrowser)
        mBrowser->hide();
    // QPointer skips widgets deleted while the browser was showing.
    for (const QPointer<QWidget> &widget : std::as_const(mHiddenByBrowser)) {
        if (widget)
            widget->show();
    }
    mHiddenByBrowser.clear();
}

void DataWindow::commitEdits()
{
    MyDataWindow::commitEdits();
    if (mForm)
        mForm->commitEdits();
    if (mBrowser)
        mBrowser->commitEdits();
}

void DataWindow::refreshViews()
{
    if (mBrowser)
        mBrowser->recordModel()->reload();
    if (mForm)
        mForm->load();
}

void DataWindow::MENUCOMMAND(const MenuCommandEvent &event)
{
    dispatchMenuCommand(this, event);
}

void DataWindow::VIEWTABLE()
{
    ViewAs(View::Browse);
}

void DataWindow::VIEWFORM()
{
    ViewAs(View::Form);
}

void DataWindow::navigate(void (*move)(xbase::Table &))
{
    commitEdits();
    // leaveRecord runs after the commit, so the edit it writes includes what was just typed; the
    // table moves only when it is open.
    leaveRecord();
    if (xbase::Table *table = tableServer(); table && table->isOpen())
        move(*table);
}

void DataWindow::GOTOP()
{
    navigate([](xbase::Table &table) { table.goTop(); });
}

void DataWindow::SKIPPREVIOUS()
{
    navigate([](xbase::Table &table) { table.skip(-1); });
}

void DataWindow::SKIPNEXT()
{
    // Past the last record the window stays on it.
    navigate([](xbase::Table &table) {
        table.skip(1);
        if (table.isEof())
            table.goBottom();
    });
}

void DataWindow::GOBOTTOM()
{
    navigate([](xbase::Table &table) { table.goBottom(); });
}

void DataWindow::ENDWINDOW()
{
    closeWindow(this);
}

void DataWindow::closeEvent(QCloseEvent *event)
{
    commitEdits();
    // Edits are committed before QUERYCLOSE so it sees the latest record buffer; an ignored event
    // keeps the window open.
    if (!QUERYCLOSE()) {
        event->ignore();
        return;
    }
    MyDataWindow::closeEvent(event);
}

void DataWindow::resizeEvent(QResizeEvent *event)
{
    MyDataWindow::resizeEvent(event);
    // Both views are stretched over the whole window on each resize.
    fitViews();
}

void DataWindow::fitViews()
{
    if (mBrowser)
        mBrowser->setGeometry(rect());
    if (mForm)
        mForm->setGeometry(rect());
}

} // namespace frame
