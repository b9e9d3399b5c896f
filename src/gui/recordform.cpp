/*
 * Generates an editor form from a table's field list and keeps it in step with the current record.
 * build lays out one label and one editor per field, choosing the editor by the field's kind. load
 * and loadField copy the stored values in and mark the editors unmodified. commitField parses
 * edited text, and put stores the result and then reloads the field to show its stored form.
 * mLoading stops signals the editors raise during a reload from being written back.
 */
#include "gui/recordform.h"

#include "gui/fieldtext.h"

#include "gui/dialogunits.h"
#include "gui/fieldbinding.h"
#include "platform/error/errorhandler.h"
#include "xbase/table.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace frame {

namespace {

// Geometry of the generated form, in dialog units.
constexpr int kMargin = 7;
constexpr int kRowHeight = 14;
constexpr int kEditHeight = 12;
constexpr int kMemoHeight = 40;
constexpr int kGap = 4;

// Converts a character count to a width in dialog units: 4 units per character plus 8, so 10
// characters give 48.
int textWidth(int characters)
{
    return characters * 4 + 8;
}

} // namespace

RecordForm::RecordForm(xbase::Table *table, QWidget *parent)
    : QScrollArea(parent)
    , mTable(table)
{
    setObjectName(QStringLiteral("GeneratedForm"));
    setFrameShape(QFrame::NoFrame);
    kv::FieldBinding::exclude(this); // its editors are named after the fields and bind themselves
    setWidgetResizable(false);
    build();
    // Without a table the form has no fields and nothing triggers a reload.
    if (table)
        connect(table, &xbase::Table::notified, this, &RecordForm::onNotified);
    load();
}

void RecordForm::build()
{
    auto *surface = new QWidget;
    surface->setObjectName(QStringLiteral("FormSurface"));
    const kv::DialogUnits units(font());
    int labelChars = 4;
    const int count = mTable && mTable->isOpen() ? mTable->fieldCount() : 0;
    // Labels get room for the longest field name plus its colon, at least 4 characters; a
    // 9-character name gives 10 characters, or 48 units.
    for (int pos = 1; pos <= count; ++pos)
        labelChars = qMax(labelChars, int(mTable->fieldName(pos).size()) + 1);
    const int labelWidth = textWidth(labelChars);
    const int editX = kMargin + labelWidth + kGap;

    int y = kMargin;
    int right = editX;
    for (int pos = 1; pos <= count; ++pos) {
        const xbase::FieldDef &field = mTable->field(pos);
        Field entry;
        entry.label = new QLabel(field.name + u':', surface);
        // The editor is placed under the field's name and the label under FT_ plus that name.
        units.place(entry.label, QStringLiteral("FT_") + field.name, kMargin, y + 2, labelWidth, 8);
        const kv::FieldText::Kind kind = kv::FieldText::kindOf(field);
        const int width = textWidth(kv::FieldText::displayWidth(field));
        int height = kEditHeight;
        if (kind == kv::FieldText::Kind::Logical) {
            auto *box = new QCheckBox(surface);
            // A check box stores its value on each click, since there is no editing to finish.
            connect(box, &QCheckBox::clicked, this, [this, pos](bool checked) { put(pos, checked); });
            entry.editor = box;
            units.place(box, field.name, editX, y + 1, 12, 10);
        } else if (kind == kv::FieldText::Kind::Memo) {
            auto *memo = new QPlainTextEdit(surface);
            // A multi-line editor has no editingFinished, so its focus-out is caught in
            // eventFilter and commits it.
            memo->installEventFilter(this);
            entry.editor = memo;
            height = kMemoHeight;
            units.place(memo, field.name, editX, y, width, height);
        } else {
            auto *line = new QLineEdit(surface);
            // Only text fields limit typing to the field length; numbers and dates are checked
            // when they are parsed.
            if (kind == kv::FieldText::Kind::Text)
                line->setMaxLength(field.length);
            if (kind == kv::FieldText::Kind::Number)
                line->setAlignment(Qt::AlignRight);
            connect(line, &QLineEdit::editingFinished, this, [this, pos] { commitField(pos); });
            entry.editor = line;
            units.place(line, field.name, editX, y, width, height);
        }
        entry.label->setBuddy(entry.editor);
        mFields.append(entry);
        right = qMax(right, editX + width);
        // Rows advance by the editor height plus 2 units, so a line row takes 14 units and a memo
        // row 42.
        y += height + (kRowHeight - kEditHeight);
    }
    // The gap after the last row is taken back before the bottom margin is added.
    surface->resize(units.size(right + kMargin, y + kMargin - (kRowHeight - kEditHeight)));
    setWidget(surface);
}

QSize RecordForm::formSize() const
{
    return widget()->size();
}

QWidget *RecordForm::editor(int pos) const
{
    return pos >= 1 && pos <= mFields.size() ? mFields.at(pos - 1).editor : nullptr;
}

void RecordForm::load()
{
    for (int pos = 1; pos <= mFields.size(); ++pos)
        loadField(pos);
}

void RecordForm::loadField(int pos)
{
    if (!mTable || !mTable->isOpen() || pos < 1 || pos > mFields.size())
        return;
    const xbase::FieldDef &field = mTable->field(pos);
    QWidget *editor = mFields.at(pos - 1).editor;
    // At the end of the file there is no record to change.
    const bool writable = !mTable->isReadOnly() && !mTable->isEof() && kv::FieldText::isEditable(field);
    QVariant value;
    QString failure;
    try {
        const kv::ErrorHandlerScope quiet(nullptr); // a damaged memo shows in its editor, not in a box
        value = mTable->value(pos);
    } catch (const kv::Error &error) {
        failure = error.description();
    }
    // A read error shows #Fehler in the editor and its description as the tooltip, and keeps text
    // editors read-only.
    const QString shown = failure.isEmpty() ? kv::FieldText::display(field, value) : QStringLiteral("#Fehler");
    // Set around the editor updates so that commitField and put ignore any signals those updates
    // raise.
    mLoading = true;
    if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        // A check box has no read-only state; its enabled flag belongs to the
        // window's ENABLECONTROLS, so it only stops taking clicks and focus.
        box->setChecked(value.toBool());
        box->setAttribute(Qt::WA_TransparentForMouseEvents, !writable);
        box->setFocusPolicy(writable ? Qt::StrongFocus : Qt::NoFocus);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor)) {
        memo->setPlainText(shown);
        // Cleared so that isEdited reports only what the user typed after this load.
        memo->document()->setModified(false);
        memo->setReadOnly(!writable || !failure.isEmpty());
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(shown);
        line->setModified(false);
        // Shows the start of long values.
        line->setCursorPosition(0);
        line->setReadOnly(!writable || !failure.isEmpty());
    }
    // An empty failure clears the tooltip of an earlier error.
    editor->setToolTip(failure);
    mLoading = false;
}

bool RecordForm::isEdited(int pos) const
{
    QWidget *editor = this->editor(pos);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(editor))
        return memo->document()->isModified();
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line->isModified();
    return false;
}

void RecordForm::commitEdits()
{
    for (int pos = 1; pos <= mFields.size(); ++pos)
        commitField(pos);
}

void RecordForm::commitField(int pos)
{
    // Skips editors the user has not touched, so commitEdits stores only changed fields.
    if (mLoading || !mTable || !isEdited(pos))
        return;
    const xbase::FieldDef &field = mTable->field(pos);
    QWidget *editor = this->editor(pos);
    // isEdited has returned true, so the editor is either a memo or a line edit.
    const QString text = qobject_cast<QPlainTextEdit *>(editor) ? static_cast<QPlainTextEdit *>(editor)->toPlainText()
                                                                 : static_cast<QLineEdit *>(editor)->text();
    const std::optional<QVariant> value = kv::FieldText::parse(field, text, mTable->codePage());
    if (!value) {
        // The rejected text is replaced by the stored value before the refusal is reported.
        loadField(pos);
        emit inputRefused(kv::FieldText::invalidInput(field, text, mTable->codePage()));
        return;
    }
    put(pos, *value);
}

void RecordForm::put(int pos, const QVariant &value)
{
    if (mLoading || !mTable)
        return;
    try {
        const kv::ErrorHandlerScope quiet(nullptr); // the window tells the user
        mTable->setValue(pos, value);
    } catch (const kv::Error &error) {
        // A value the table refuses is likewise replaced by what the record holds.
        loadField(pos);
        emit inputRefused(error.description());
        return;
    }
    loadField(pos); // shows the value as stored (cut, rounded, formatted)
}

void RecordForm::onNotified(xbase::Notification kind, int fieldPos)
{
    // A field change reloads only that field; any other notice reloads every editor.
    if (kind == xbase::Notification::FieldChanged)
        loadField(fieldPos);
    else
        load();
}

bool RecordForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int pos = 1; pos <= mFields.size(); ++pos) {
            // Only memos have this filter installed, so only leaving a memo commits here.
            if (mFields.at(pos - 1).editor == watched)
                commitField(pos);
        }
    }
    // The event is passed on, not consumed.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace frame
