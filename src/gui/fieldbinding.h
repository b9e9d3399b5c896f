#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include "xbase/table.h"

class QLineEdit;
class QWidget;

namespace kv {

// Binding by name, the data window's link between its controls and the
// current record of its table server. A control of the form whose object name
// is the name of a field of the table (any letter case) shows that field and
// writes what the user enters into the record buffer at once, as typed:
//  - QLineEdit: text, number and date fields, shown and parsed as FieldText
//    does; text that is no value of the field yet (a number half typed) is
//    taken when it is, and refused when the user leaves the field: the field
//    then holds again what it held before the user began to type;
//  - QPlainTextEdit, QTextEdit: memo fields (and text fields), a line break
//    stored as CR LF;
//  - an editable QComboBox: as a QLineEdit, its edit's text; an item the
//    user chooses is written as if typed;
//  - QCheckBox: logical fields, flag fields of type C ("1"/"0") and numbers (1/0);
//  - QButtonGroup: a radio group; each button's value is the one given with
//    setButtonValue, else its id. The group shows the button whose value
//    equals the field (numbers compared as numbers, texts without their
//    blanks), none for any other value; a click writes the button's value.
// A control can also be linked to a field by its position (link), whatever
// its name.
// Text the window's code sets, and what load() shows, is no input: it never
// reaches the record. The controls of a nested data window (a page), of a
// window of its own and of an excluded subtree belong to someone else.
class FieldBinding : public QObject
{
    Q_OBJECT

public:
    // The binding of a form (the data window), which owns it.
    explicit FieldBinding(QWidget *form);

    // Binds to a table handle; null unbinds (the controls keep what they show).
    void setTable(xbase::Table *table);
    xbase::Table *table() const { return mTable.data(); }

    // Finds the form's controls not seen yet and shows the record in those
    // bound; the data window runs it when it is bound and when it is first
    // shown, a form that adds controls later runs it again.
    void scan();

    // Shows the current record in every control bound to a field.
    void load();

    // True while load() fills the controls.
    bool isLoading() const { return mLoading > 0; }

    // The control bound to a field under the current table (a widget or a
    // radio group); null when none.
    QObject *control(QStringView field) const;

    // Shows a field's value in its control (after code put it into the record).
    void loadField(QStringView field);

    // Takes the typed text the record could not take yet; false when some was
    // refused (the control then shows the field again and refused() tells why).
    bool commit();

    // Marks a subtree of a form whose controls bind themselves (a generated form).
    static void exclude(QWidget *subtree);

    // Links a control to the field at a position (1-based) of the table it is
    // bound to, in place of the field its name names.
    static void link(QObject *control, int position);

    // The value a radio button stands for in its group, in place of its id.
    static void setButtonValue(QObject *button, const QVariant &value);

signals:
    // The user changed a control's value (typed, pasted, cut, clicked); when
    // the control is bound, the value is in the record buffer already.
    void input(QObject *control);

    // The text of an edit control changed in any way: typed, set by code or
    // loaded from the record (isLoading() tells).
    void textChanged(QWidget *control);

    // A value the user entered was not taken; the message says why, in German.
    void refused(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *control);
    void collect(QObject *parent, QList<QObject *> &controls) const;
    int fieldOf(const QObject *control) const;
    void loadControl(QObject *control);
    void typed(QWidget *control);
    void clicked(QObject *control);
    bool takeText(QWidget *control, bool final);
    bool put(QObject *control, int pos, const QVariant &value);
    void forget(QObject *control);
    void codeSetText(QObject *control, const QLineEdit *line);
    void refuse(QObject *control, const QString &message);

    QWidget *mForm;
    QPointer<xbase::Table> mTable;
    QList<QPointer<QObject>> mControls; // in the order found
    QSet<QObject *> mPending;           // line edits whose typed text the record could not take yet
    QHash<QObject *, QVariant> mBeforeEdit; // a typed control's field before the user began to type
    int mLoading = 0;
    int mUserEvent = 0;                 // depth of user events a text edit is handling
    QObject *mRedelivering = nullptr;   // the text edit an event is being passed on to
};

} // namespace kv
