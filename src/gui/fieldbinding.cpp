#include "gui/fieldbinding.h"

#include "gui/debug.h"
#include "gui/fieldtext.h"
#include "gui/mydatawindow.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "xbase/table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>


namespace kv {

namespace {

constexpr char kExcluded[] = "kvNotBoundByName";
constexpr char kLinkedPosition[] = "kvFieldPosition";
constexpr char kButtonValue[] = "kvButtonValue";

QAbstractScrollArea *textEdit(QObject *object)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(object))
        return plain;
    return qobject_cast<QTextEdit *>(object);
}

// An editable combo box is a text control: its edit's text is its value.
QComboBox *editableCombo(QObject *object)
{
    auto *combo = qobject_cast<QComboBox *>(object);
    return combo && combo->isEditable() ? combo : nullptr;
}

QString editText(const QObject *control)
{
    if (auto *combo = qobject_cast<const QComboBox *>(control); combo && combo->isEditable())
        return combo->currentText();
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    return {};
}

void setEditText(QObject *control, const QString &text)
{
    if (QComboBox *combo = editableCombo(control))
        control = combo->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        if (line->text() != text)
            line->setText(text);
        line->setModified(false);
        line->setCursorPosition(0);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        if (rich->toPlainText() != text)
            rich->setPlainText(text);
    }
}

// The events through which a user changes a text edit's text.
bool isUserEdit(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu: // its menu's cut, paste, delete and undo run inside
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonRelease: // the selection paste of the middle button
        return static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

// A check box's value as the field keeps it, and back.
bool isTicked(const xbase::FieldDef &field, const QVariant &value)
{
    switch (field.type) {
    case 'L': return value.toBool();
    case 'N':
    case 'F': return value.toDouble() != 0;
    default: return value.toString().trimmed() == QLatin1String("1");
    }
}

QVariant tickValue(const xbase::FieldDef &field, bool ticked)
{
    switch (field.type) {
    case 'L': return ticked;
    case 'N':
    case 'F': return ticked ? 1.0 : 0.0;
    default: return ticked ? QStringLiteral("1") : QStringLiteral("0");
    }
}

// The value a radio button stands for: the one given, else its id.
QVariant buttonValue(const QButtonGroup *group, QAbstractButton *button)
{
    const QVariant given = button->property(kButtonValue);
    return given.isValid() ? given : QVariant(group->id(button));
}

// Whether a button's value is the field's: numbers compared as numbers
// ("1", " 1", 1.0), any other text without its blanks.
bool sameValue(const QVariant &button, const QVariant &field)
{
    const QString buttonText = button.toString().trimmed();
    const QString fieldText = field.toString().trimmed();
    bool buttonIsNumber = false;
    bool fieldIsNumber = false;
    const double buttonNumber = buttonText.toDouble(&buttonIsNumber);
    const double fieldNumber = fieldText.toDouble(&fieldIsNumber);
    if (buttonIsNumber && fieldIsNumber)
        return buttonNumber == fieldNumber;
    return buttonText == fieldText;
}

// A button's value as the field keeps it.
QVariant fieldValue(const xbase::FieldDef &field, const QVariant &value)
{
    if (field.type == 'N' || field.type == 'F')
        return value.toDouble();
    return value.toString();
}

void checkValue(QButtonGroup *group, const QVariant &value)
{
    for (QAbstractButton *button : group->buttons()) {
        if (value.isValid() && sameValue(buttonValue(group, button), value)) {
            button->setChecked(true);
            return;
        }
    }
    // No button has the value: none is checked.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(exclusive);
}

} // namespace

FieldBinding::FieldBinding(QWidget *form)
    : QObject(form)
    , mForm(form)
{
}

void FieldBinding::exclude(QWidget *subtree)
{
    subtree->setProperty(kExcluded, true);
}

void FieldBinding::link(QObject *control, int position)
{
    control->setProperty(kLinkedPosition, position);
}

void FieldBinding::setButtonValue(QObject *button, const QVariant &value)
{
    button->setProperty(kButtonValue, value);
}

void FieldBinding::setTable(xbase::Table *table)
{
    mTable = table;
    mPending.clear();
    mBeforeEdit.clear();
}

void FieldBinding::collect(QObject *parent, QList<QObject *> &controls) const
{
    for (QObject *child : parent->children()) {
        if (qobject_cast<QButtonGroup *>(child)) {
            controls.append(child);
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->property(kExcluded).toBool()
            || qobject_cast<MyDataWindow *>(widget))
            continue;
        if (qobject_cast<QLineEdit *>(widget) || textEdit(widget) || qobject_cast<QCheckBox *>(widget)
            || editableCombo(widget)) {
            controls.append(widget);
            continue;
        }
        // A control's own parts (a combo box's edit, a list's editors) are not the form's.
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QAbstractItemView *>(widget))
            continue;
        collect(widget, controls);
    }
}

void FieldBinding::scan()
{
    QList<QObject *> found;
    collect(mForm, found);
    for (QObject *control : std::as_const(found)) {
        if (!mControls.contains(control)) {
            watch(control);
            loadControl(control);
        }
    }
}

void FieldBinding::watch(QObject *control)
{
    mControls.append(control);
    connect(control, &QObject::destroyed, this, [this](QObject *gone) { forget(gone); });
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        connect(line, &QLineEdit::textEdited, this, [this, line] { typed(line); });
        connect(line, &QLineEdit::textChanged, this, [this, line] {
            codeSetText(line, line);
            emit textChanged(line);
        });
        connect(line, &QLineEdit::editingFinished, this, [this, line] { takeText(line, true); });
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
            if (mUserEvent > 0 && mRedelivering && (mRedelivering == plain || mRedelivering == plain->viewport()))
                typed(plain);
            emit textChanged(plain);
        });
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        connect(rich, &QTextEdit::textChanged, this, [this, rich] {
            if (mUserEvent > 0 && mRedelivering && (mRedelivering == rich || mRedelivering == rich->viewport()))
                typed(rich);
            emit textChanged(rich);
        });
    } else if (QComboBox *combo = editableCombo(control)) {
        QLineEdit *line = combo->lineEdit();
        connect(line, &QLineEdit::textEdited, this, [this, combo] { typed(combo); });
        connect(line, &QLineEdit::textChanged, this, [this, combo, line] {
            codeSetText(combo, line);
            emit textChanged(combo);
        });
        connect(line, &QLineEdit::editingFinished, this, [this, combo] { takeText(combo, true); });
        // An item chosen from the list is entered as if typed.
        connect(combo, &QComboBox::activated, this, [this, combo] { typed(combo); });
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        connect(box, &QCheckBox::clicked, this, [this, box] { clicked(box); });
    } else if (auto *group = qobject_cast<QButtonGroup *>(control)) {
        connect(group, &QButtonGroup::idClicked, this, [this, group] { clicked(group); });
    }
    if (QAbstractScrollArea *edit = textEdit(control)) {
        edit->installEventFilter(this);
        edit->viewport()->installEventFilter(this);
    }
}

// A text edit has no signal for the user's own edits, so the events that carry
// them are passed on from here, and a text change while one is being handled
// is the user's. The event has then been delivered, propagation included;
// accepting it keeps it from being delivered once more to the parents.
bool FieldBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mRedelivering || !isUserEdit(event))
        return false;
    QObject *outer = mRedelivering;
    mRedelivering = watched;
    ++mUserEvent;
    QCoreApplication::sendEvent(watched, event);
    --mUserEvent;
    mRedelivering = outer;
    if (event->type() != QEvent::Drop)
        event->accept();
    return true;
}

int FieldBinding::fieldOf(const QObject *control) const
{
    if (!mTable || !mTable->isOpen())
        return 0;
    if (const QVariant linked = control->property(kLinkedPosition); linked.isValid()) {
        const int position = linked.toInt();
        return position >= 1 && position <= mTable->fieldCount() ? position : 0;
    }
    return control->objectName().isEmpty() ? 0 : mTable->fieldPos(control->objectName());
}

QObject *FieldBinding::control(QStringView field) const
{
    const int position = mTable && mTable->isOpen() ? mTable->fieldPos(field) : 0;
    if (position == 0)
        return nullptr;
    for (const QPointer<QObject> &control : mControls) {
        if (control && fieldOf(control) == position)
            return control;
    }
    return nullptr;
}

void FieldBinding::load()
{
    mPending.clear();
    mBeforeEdit.clear();
    for (const QPointer<QObject> &control : std::as_const(mControls)) {
        if (control)
            loadControl(control);
    }
}

void FieldBinding::loadField(QStringView field)
{
    if (QObject *bound = control(field)) {
        forget(bound);
        loadControl(bound);
    }
}

void FieldBinding::loadControl(QObject *control)
{
    const int pos = fieldOf(control);
    if (pos == 0)
        return;
    const xbase::FieldDef &field = mTable->field(pos);
    QVariant value;
    try {
        const ErrorHandlerScope quiet(nullptr); // a damaged memo shows empty; the trace says why
        value = mTable->value(pos);
    } catch (const Error &error) {
        qCDebug(lcKv) << "binding: field" << field.name << "not shown:" << error.description();
    }
    ++mLoading;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(isTicked(field, value));
    } else if (auto *group = qobject_cast<QButtonGroup *>(control)) {
        checkValue(group, value);
    } else {
        QLineEdit *line = qobject_cast<QLineEdit *>(control);
        if (QComboBox *combo = editableCombo(control))
            line = combo->lineEdit();
        if (line && FieldText::kindOf(field) == FieldText::Kind::Text)
            line->setMaxLength(field.length);
        setEditText(control, value.isValid() ? FieldText::display(field, value) : QString());
    }
    --mLoading;
}

void FieldBinding::typed(QWidget *control)
{
    if (mLoading > 0)
        return;
    if (fieldOf(control) > 0)
        takeText(control, false);
    emit input(control);
}

void FieldBinding::clicked(QObject *control)
{
    if (const int pos = fieldOf(control); pos > 0) {
        const xbase::FieldDef &field = mTable->field(pos);
        if (auto *box = qobject_cast<QCheckBox *>(control))
            put(control, pos, tickValue(field, box->isChecked()));
        else if (auto *group = qobject_cast<QButtonGroup *>(control); group && group->checkedButton())
            put(control, pos, fieldValue(field, buttonValue(group, group->checkedButton())));
    }
    emit input(control);
}

// Puts a text control's text into its field. While the user types, text that
// is no value yet waits; when final, it is refused.
bool FieldBinding::takeText(QWidget *control, bool final)
{
    const int pos = fieldOf(control);
    if (pos == 0)
        return true;
    if (final && !mPending.contains(control)) {
        mBeforeEdit.remove(control); // the edit ends with what the field took
        return true;
    }
    const xbase::FieldDef &field = mTable->field(pos);
    QString text = editText(control);
    // A multi-line edit keeps its line breaks as the table's other readers do: CR LF.
    if (textEdit(control))
        text.replace(u'\n', QStringLiteral("\r\n"));
    // What the field held before the user began to type in a line: a refused
    // text restores it, not the part of the text that was a value on the way.
    if (!final && !textEdit(control) && !mBeforeEdit.contains(control))
        mBeforeEdit.insert(control, mTable->value(pos));
    const std::optional<QVariant> value = FieldText::parse(field, text, mTable->codePage());
    if (!value) {
        if (!final) {
            mPending.insert(control);
            return true;
        }
        refuse(control, FieldText::invalidInput(field, text, mTable->codePage()));
        return false;
    }
    mPending.remove(control);
    if (final)
        mBeforeEdit.remove(control);
    return put(control, pos, *value);
}

bool FieldBinding::put(QObject *control, int pos, const QVariant &value)
{
    try {
        const ErrorHandlerScope quiet(nullptr); // the window tells the user
        mTable->setValue(pos, value);
    } catch (const Error &error) {
        refuse(control, error.description());
        return false;
    }
    return true;
}

void FieldBinding::refuse(QObject *control, const QString &message)
{
    mPending.remove(control);
    if (const auto before = mBeforeEdit.constFind(control); before != mBeforeEdit.cend()) {
        const int pos = fieldOf(control);
        const QVariant value = before.value();
        mBeforeEdit.erase(before);
        try {
            const ErrorHandlerScope quiet(nullptr); // it held the value a moment ago
            if (pos > 0)
                mTable->setValue(pos, value);
        } catch (const Error &error) {
            qCDebug(lcKv) << "binding: field" << mTable->fieldName(pos) << "not restored:" << error.description();
        }
    }
    loadControl(control);
    emit refused(message);
}

// Text the window's code sets into a line starts a new edit there: a text
// refused later restores what the field holds now. The user's own edits leave
// the line modified.
void FieldBinding::codeSetText(QObject *control, const QLineEdit *line)
{
    if (mLoading == 0 && !line->isModified())
        mBeforeEdit.remove(control);
}

void FieldBinding::forget(QObject *control)
{
    mPending.remove(control);
    mBeforeEdit.remove(control);
}

bool FieldBinding::commit()
{
    bool taken = true;
    const QList<QObject *> pending(mPending.cbegin(), mPending.cend());
    for (QObject *control : pending) {
        if (auto *widget = qobject_cast<QWidget *>(control))
            taken = takeText(widget, true) && taken;
    }
    mBeforeEdit.clear(); // what the fields hold now is where the next edit begins
    return taken;
}

} // namespace kv
