/*
 * Base of the object-management pages: a record data window that uses its owner's server and
 * reacts to the server's notices by rebinding, reloading and rechecking its controls. It routes
 * button clicks, user edits and list choices to the page's handlers through kv::recover. Its
 * choosers for blocks, line types and colours write both the edit and the record field. Named
 * field access goes to the record when the open table has that field, otherwise to the control of
 * that name.
 */
#include "catalogue/pages/cataloguepage.h"

#include "catalogue/pages/buttonclicks.h"
#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/pages/pagechoosers.h"

#include "gui/storabletext.h"
#include "gui/menudispatch.h"
#include "settings/isenabled.h"

#include "platform/error/recover.h"
#include "platform/ui/uiservices.h"
#include "tables/fieldwidth.h"
#include "xbase/table.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace catalogue {

namespace {

// The controls of a kind that belong to the form itself: those of a data
// window nested in it (a sub-page) are that window's.
template<typename T>
QList<T *> ownControls(const QWidget *form)
{
    // The walk goes up from each control and stops at the form or at the first MyDataWindow. The
    // form is tested before the cast, so a form that is itself a data window still ends the walk.
    // Controls of a nested sub-page stop at that sub-page and are left out.
    QList<T *> own;
    for (T *control : form->findChildren<T *>()) {
        const QWidget *parent = control->parentWidget();
        while (parent && parent != form && !qobject_cast<const MyDataWindow *>(parent))
            parent = parent->parentWidget();
        if (parent == form)
            own.append(control);
    }
    return own;
}

} // namespace

CataloguePage::CataloguePage(QWidget *owner, int id, const QString &resourceId)
    : frame::RecordDataWindow(owner, resourceId)
    , mOwner(qobject_cast<MyDataWindow *>(owner))
{
    // mOwner is null when the owner is not a MyDataWindow; then no server is used.
    Q_UNUSED(id) // the pages are no controls of a dialog resource here
    if (mOwner)
        Use(mOwner->SERVER());
}

ObjectWindowState *CataloguePage::state() const
{
    // This is null unless the owner is also an ObjectWindowState, and in that case supportPath and
    // lineTypes give empty lists.
    return dynamic_cast<ObjectWindowState *>(mOwner.data());
}

QStringList CataloguePage::supportPath() const
{
    return state() ? state()->SUPPORTPATH() : QStringList();
}

QStringList CataloguePage::lineTypes() const
{
    return state() ? state()->LINETYPES() : QStringList();
}

QVariant CataloguePage::NOTIFY(int code, const QVariant &description)
{
    // The base handles the notice first, and its answer is returned unchanged after the page's own
    // reaction.
    const QVariant answer = frame::RecordDataWindow::NOTIFY(code, description);
    switch (code) {
    // On a new record the controls are rebound and the page loads what the binding does not show.
    // CHKCONTROLS runs last so that the edit state is judged from the loaded values.
    case kRecordChanged:
    case NOTIFYGOTOP: // the server's own notice when it went to the first record
        bindControls();
        loadRecord();
        CHKCONTROLS();
        break;
    case kStateRefresh:
        CHKCONTROLS();
        break;
    case kRecheck:
        recheck();
        break;
    default:
        break;
    }
    return answer;
}

void CataloguePage::DESTROY()
{
    __UNLINK();
}

void CataloguePage::BUTTONCLICK(const ControlEvent &event)
{
    auto *push = event.control<QPushButton>();
    // Only non-checkable push buttons become menu commands, named by object name; for example,
    // PBSUCHELTPSW dispatches PBSUCHELTPSW. Check boxes and checkable buttons do nothing here.
    if (push && !push->isCheckable())
        frame::dispatchMenuCommand(this, {0, push->objectName(), nullptr});
}

void CataloguePage::handle(const std::function<void()> &handler)
{
    kv::recover(handler);
}

void CataloguePage::connectControls()
{
    // Bound first, so that a field is written before its control's handler runs.
    bindControls();
    // Only the form's own buttons are wired, so a sub-page's clicks do not reach this page.
    connectButtonClicks(this, ownControls<QAbstractButton>(this),
                        [this](QAbstractButton *button) { handle([&] { BUTTONCLICK(ControlEvent(button)); }); });
    // The user's edits only: text the page or a record load sets is no change.
    connect(this, &MyDataWindow::editInput, this, [this](QObject *control) {
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
            || qobject_cast<QComboBox *>(control))
            handle([&] { EDITCHANGE(ControlEvent(control)); });
    });
    // QComboBox::activated fires on the user's choice only, not on setCurrentIndex.
    for (QComboBox *list : ownControls<QComboBox>(this)) {
        connect(list, &QComboBox::activated, this,
                [this, list] { handle([&] { LISTBOXSELECT(ControlEvent(list)); }); });
    }
    for (QListWidget *list : ownControls<QListWidget>(this)) {
        // currentRowChanged also fires when code changes the row, unlike the combo boxes'
        // activated signal.
        connect(list, &QListWidget::currentRowChanged, this,
                [this, list] { handle([&] { LISTBOXSELECT(ControlEvent(list)); }); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list] { handle([&] { LISTBOXCLICK(ControlEvent(list)); }); });
    }
}

bool CataloguePage::serverInUse() const
{
    const xbase::Table *table = tableServer();
    return table && table->isOpen();
}

void CataloguePage::setControlsEnabled(const QList<QWidget *> &controls, bool enable)
{
    for (QWidget *control : controls)
        control->setEnabled(enable);
}

void CataloguePage::switchHalf(const QList<QWidget *> &controls, bool enable)
{
    // If the box is already disabled and enable is false, nothing is touched. If it is enabled,
    // every control in the list is disabled. An empty list is ignored.
    if (!controls.isEmpty() && ISENABLED(controls.first()) != enable)
        setControlsEnabled(controls, enable);
}

bool CataloguePage::chooseBlock(QLineEdit *edit, QStringView field,
                                const std::function<bool(const QString &)> &accept)
{
    // The chooser may outlive the page, so self is checked before anything is written.
    const QPointer<CataloguePage> self(this);
    const QString name = PageChoosers::instance().chooseDrawing(this, supportPath());
    // A blank choice is dropped silently, and a refused name has already warned. accept decides
    // last, and only after all three checks pass are the edit and the field written.
    if (!self || name.trimmed().isEmpty() || refusesBlockName(this, tableServer(), field, name)
        || (accept && !accept(name)))
        return false;
    edit->setText(name);
    FieldPut(field, name);
    return true;
}

bool CataloguePage::refusesBlockName(QWidget *owner, const xbase::Table *table, QStringView field, const QString &name)
{
    return refusesName(owner, table, field, name,
                       {QStringLiteral("Block"), QStringLiteral("Der Blockname"),
                        QStringLiteral("Der Block bleibt, wie er ist.")});
}

bool CataloguePage::refusesName(QStringView field, const QString &name, const NameWords &words)
{
    return refusesName(this, tableServer(), field, name, words);
}

bool CataloguePage::refusesName(QWidget *owner, const xbase::Table *table, QStringView field, const QString &name,
                                const NameWords &words)
{
    if (!table)
        return false;
    // A too-long name replaces the unstorable-text message. For example: "Der Blockname X ist zu
    // lang: …" followed by "Der Block bleibt, wie er ist.".
    QString why = kv::unstorableText(words.label, name, table->codePage());
    if (const std::optional<tables::FieldOverflow> overflow = tables::fieldOverflow(*table, field, name))
        why = QStringLiteral("%1 %2 ist zu lang: %3.").arg(words.longName, name, tables::fieldOverflowText(*overflow));
    if (why.isEmpty())
        return false;
    kv::ui().messages->show({.owner = owner,
                             .text = why + QStringLiteral("\r\n") + words.stays,
                             .caption = QStringLiteral("Objektverwaltung"),
                             .icon = kv::MessageIcon::Warning});
    return true;
}

bool CataloguePage::chooseLineType(QLineEdit *edit, QStringView field)
{
    const QPointer<CataloguePage> self(this);
    const QString choice =
        PageChoosers::instance().chooseFromList(this, QStringLiteral("Linientyp wählen..."), lineTypes());
    // A choice of one character or less after trimming counts as cancelled.
    if (!self || choice.trimmed().size() <= 1)
        return false;
    edit->setText(choice);
    FieldPut(field, choice);
    return true;
}

bool CataloguePage::chooseColour(QLineEdit *edit, QStringView field, bool byLayer, bool byBlock)
{
    const QPointer<CataloguePage> self(this);
    // The dialog opens on the edit's number; non-numeric text opens it on 0. A negative result
    // means cancelled.
    const int colour = PageChoosers::instance().chooseColour(this, edit->text().trimmed().toInt(), byLayer, byBlock);
    if (!self || colour < 0)
        return false;
    edit->setText(QString::number(colour));
    putColourIndex(field, colour);
    return true;
}

void CataloguePage::putColourIndex(QStringView field, int colour)
{
    // The colour is written right-aligned, three wide: 7 becomes "  7" in the record while the
    // edit shows "7". Without an open bound table nothing is stored.
    if (xbase::Table *table = boundTable(); table && table->isOpen())
        table->setValue(field, QStringLiteral("%1").arg(colour, 3));
}

QVariant CataloguePage::fieldAccess(QStringView name) const
{
    // A field of the open table is read from the record. Otherwise the control of that name
    // answers: a check box gives its state, a line or text edit its text, and a button group its
    // checked id. Any other control gives itself, and an unknown name gives an invalid QVariant.
    if (serverInUse() && tableServer()->fieldPos(name) > 0)
        return FieldGet(name);
    QObject *control = findChild<QObject *>(name.toString());
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked();
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        return text->toPlainText();
    if (auto *group = qobject_cast<QButtonGroup *>(control))
        return group->checkedId();
    return control ? QVariant::fromValue(control) : QVariant();
}

void CataloguePage::fieldAssign(QStringView name, const QVariant &value)
{
    // Every assignment is recorded in mAssigned, including one that reaches no control. A button
    // group without a button of that id keeps its current choice.
    mAssigned.insert(name.toString(), value);
    if (serverInUse() && tableServer()->fieldPos(name) > 0) {
        FieldPut(name, value);
        return;
    }
    QObject *control = findChild<QObject *>(name.toString());
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(value.toBool());
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setText(value.toString());
    else if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        text->setPlainText(value.toString());
    else if (auto *group = qobject_cast<QButtonGroup *>(control); group && group->button(value.toInt()))
        group->button(value.toInt())->setChecked(true);
}

void CataloguePage::showEvent(QShowEvent *event)
{
    frame::RecordDataWindow::showEvent(event);
    // SHOW runs after the base has handled the event, each time the page is shown.
    SHOW();
}

} // namespace catalogue
