/*
 * Carries what the representation sub-pages share: the hosting catalogue page and its support
 * path, the form size, control binding, click routing and the block-drawing choice.
 * connectControls binds first, then routes each button click through error recovery into
 * BUTTONCLICK. The base BUTTONCLICK runs a non-checkable push button's object name as a menu
 * command.
 */
#include "representation/subpage.h"

#include "catalogue/pages/buttonclicks.h"
#include "catalogue/pages/cataloguepage.h"
#include "catalogue/pages/pagechoosers.h"

#include "gui/menudispatch.h"

#include "platform/error/recover.h"
#include "xbase/table.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace representation {

SubPage::SubPage(catalogue::CataloguePage *page, int id, const QString &resourceId)
    : MySubDataWindow(page, id, resourceId)
{
}

catalogue::CataloguePage *SubPage::page() const
{
    // The owner page is cast on each call, so an owner that is gone or of another class gives
    // null.
    return qobject_cast<catalogue::CataloguePage *>(ownerPage());
}

QStringList SubPage::supportPath() const
{
    const catalogue::CataloguePage *host = page();
    return host ? host->supportPath() : QStringList();
}

void SubPage::setFormSize(int width, int height)
{
    // Dialog units are converted to pixels by the window's units, and the result is kept for
    // sizeHint.
    mSize = units().size(width, height);
    resize(mSize);
}

void SubPage::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    auto *push = event.control<QPushButton>();
    // Checkable buttons, radio or toggle, are left to overrides.
    if (push && !push->isCheckable())
        frame::dispatchMenuCommand(this, {0, push->objectName(), nullptr});
}

void SubPage::connectControls()
{
    // Bound first, so that a radio group has written its field before the handler runs.
    bindControls();
    // An error has gone to the error handler and must not cross the event loop.
    catalogue::connectButtonClicks(this, findChildren<QAbstractButton *>(), [this](QAbstractButton *button) {
        kv::recover([&] { BUTTONCLICK(catalogue::ControlEvent(button)); });
    });
}

bool SubPage::chooseBlock(QLineEdit *edit, QStringView field)
{
    // The guarded pointer tells whether the sub-page was deleted while the modal chooser was open;
    // in that case nothing is written.
    const QPointer<SubPage> self(this);
    const QString name = catalogue::PageChoosers::instance().chooseDrawing(this, supportPath());
    // A blank name counts as a cancel. The table's refusal check runs only for a chosen name.
    if (!self || name.trimmed().isEmpty()
        || catalogue::CataloguePage::refusesBlockName(this, qobject_cast<xbase::Table *>(SERVER()), field, name))
        return false;
    edit->setText(name);
    FieldPut(field, name);
    return true;
}

} // namespace representation
