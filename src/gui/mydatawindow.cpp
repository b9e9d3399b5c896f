/*
 * Implements the bound data window. Use hands the table to the FieldBinding and connects the
 * table's notices, translated by notifyCode, to NOTIFY. NOTIFY reloads the controls for codes that
 * show the record again. FieldGet and FieldPut go straight to the bound table. The binding's
 * input, text and refusal signals become the window's own signals and a warning message. The
 * binding scans the form again on each bind and at polish.
 */
#include "gui/mydatawindow.h"

#include "gui/fieldbinding.h"

#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <QEvent>

namespace {

// The window library's code of a table handle's notice; 0 for none.
int notifyCode(xbase::Notification kind)
{
    // Each notice maps to one library code; Closed falls through to 0, so the lambda in Use drops
    // it.
    switch (kind) {
    case xbase::Notification::RecordChanged: return MyDataWindow::NOTIFYRECORDCHANGE;
    case xbase::Notification::GoTop: return MyDataWindow::NOTIFYGOTOP;
    case xbase::Notification::GoBottom: return MyDataWindow::NOTIFYGOBOTTOM;
    case xbase::Notification::FieldChanged: return MyDataWindow::NOTIFYFIELDCHANGE;
    case xbase::Notification::Appended: return MyDataWindow::NOTIFYAPPEND;
    case xbase::Notification::Deleted: return MyDataWindow::NOTIFYDELETE;
    case xbase::Notification::FileChanged: return MyDataWindow::NOTIFYFILECHANGE;
    case xbase::Notification::Closed: break; // the server is going; the controls keep what they show
    }
    return 0;
}

} // namespace

MyDataWindow::MyDataWindow(QWidget *owner, const QString &resourceId)
    : QWidget(owner)
    , mBinding(new kv::FieldBinding(this))
{
    setObjectName(resourceId);
    setFont(kv::DialogUnits::dialogFont());
    connect(mBinding, &kv::FieldBinding::input, this, &MyDataWindow::editInput);
    connect(mBinding, &kv::FieldBinding::textChanged, this, &MyDataWindow::editChanged);
    connect(mBinding, &kv::FieldBinding::refused, this, &MyDataWindow::refuseInput);
}

MyDataWindow::~MyDataWindow()
{
    // No notice may reach a window half destroyed.
    if (mServer)
        disconnect(mServer, nullptr, this, nullptr);
}

xbase::Table *MyDataWindow::boundTable() const
{
    return qobject_cast<xbase::Table *>(mServer.data());
}

void MyDataWindow::Use(QObject *server)
{
    // Binding to the same server again does nothing, so no second connection is made and nothing
    // is reloaded.
    if (mServer == server)
        return;
    // Every connection from the old server to this window is dropped before the new server is
    // taken.
    if (mServer)
        disconnect(mServer, nullptr, this, nullptr);
    mServer = server;
    // A server that is not an xbase::Table gives a null table: the binding gets null and no
    // notices are connected, yet SERVER() still returns that server.
    auto *table = boundTable();
    mBinding->setTable(table);
    if (table) {
        connect(table, &xbase::Table::notified, this, [this, table](xbase::Notification kind, int fieldPos) {
            if (const int code = notifyCode(kind)) {
                // A positive position carries the field's name: FieldChanged at position 3 arrives
                // as NOTIFY(NOTIFYFIELDCHANGE, name of field 3). Position 0 or less gives an empty
                // description.
                const QVariant field = fieldPos > 0 ? QVariant(table->fieldName(fieldPos)) : QVariant();
                NOTIFY(code, field);
            }
        });
        // Scanning first finds the named controls, so the load then fills every one of them from
        // the current record.
        mBinding->scan();
        mBinding->load();
    }
    // Also emitted on unbinding, with a null server.
    emit serverChanged(server);
}

QVariant MyDataWindow::NOTIFY(int code, const QVariant &description)
{
    Q_UNUSED(description)
    if (showsRecordAgain(code))
        mBinding->load();
    return {};
}

bool MyDataWindow::showsRecordAgain(int code)
{
    switch (code) {
    case NOTIFYRECORDCHANGE:
    case NOTIFYGOBOTTOM:
    case NOTIFYGOTOP:
    case NOTIFYDELETE:
    case NOTIFYAPPEND:
    case NOTIFYFILECHANGE:
        return true;
    default:
        return false;
    }
}

QVariant MyDataWindow::FieldGet(QStringView field) const
{
    xbase::Table *table = boundTable();
    // A closed table gives an invalid QVariant, just as no table does.
    return table && table->isOpen() ? table->value(field) : QVariant();
}

void MyDataWindow::FieldPut(QStringView field, const QVariant &value)
{
    if (xbase::Table *table = boundTable()) {
        table->setValue(field, value);
        // Only the control of the field just put is refreshed, not the whole record.
        mBinding->loadField(field);
    }
}

QObject *MyDataWindow::boundControl(QStringView field) const
{
    return mBinding->control(field);
}

void MyDataWindow::bindControls()
{
    mBinding->scan();
}

bool MyDataWindow::isLoadingControls() const
{
    return mBinding->isLoading();
}

void MyDataWindow::commitEdits()
{
    mBinding->commit();
}

bool MyDataWindow::event(QEvent *event)
{
    // Controls a subclass added after the base was bound are found before the
    // window first shows.
    if (event->type() == QEvent::Polish)
        mBinding->scan();
    return QWidget::event(event);
}

void MyDataWindow::refuseInput(const QString &message)
{
    kv::ui().messages->show({.owner = this,
                             .text = message,
                             .caption = QStringLiteral("Eingabe prüfen"),
                             .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok});
}
