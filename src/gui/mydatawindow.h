#pragma once

#include "gui/dialogunits.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace kv {
class FieldBinding;
}

namespace xbase {
class Table;
}

// The base of the data windows: a form in the dialog font, placed in dialog
// units, bound to one table server. The shell shows it as an MDI child or a page.
//
// Binding by name (kv::FieldBinding): every control of the form named after a
// field of the server (line and multi-line edits, check boxes, radio groups
// as a QButtonGroup with numbered buttons) shows that field of the current
// record and puts what the user enters into the record buffer at once; text
// the window's code sets is no input. Use() binds and shows the record;
// __UNLINK() unbinds, and the controls keep what they show.
//
// The server's notices reach NOTIFY() while the window is bound (a record move
// is code 3); the base shows the record again on a move. A subclass that
// overrides NOTIFY calls the base first. Two signals tell a window of its
// controls: editInput for what the user entered (EDITCHANGE of a window that
// reacts to input only), editChanged for every change of an edit's text,
// also one the window writes itself or a record loaded (EDITCHANGE from
// textChanged; isLoadingControls() tells a load).
class MyDataWindow : public QWidget
{
    Q_OBJECT

public:
    // The notice codes of the window library, as NOTIFY receives them.
    enum NotifyCode {
        NOTIFYFIELDCHANGE = 2,  // a field of the current record was put (description: its name)
        NOTIFYRECORDCHANGE = 3, // the current record is another one, or changed on disk
        NOTIFYGOBOTTOM = 4,     // moved to the last record
        NOTIFYGOTOP = 5,        // moved to the first record
        NOTIFYDELETE = 6,       // the current record was deleted
        NOTIFYAPPEND = 7,       // a new record was appended and is current
        NOTIFYFILECHANGE = 8    // another handle changed the table
    };

    // The window with its owner and the name of its form resource.
    explicit MyDataWindow(QWidget *owner = nullptr, const QString &resourceId = {});
    ~MyDataWindow() override;

    // The conversion of the form's dialog units to pixels.
    const kv::DialogUnits &units() const { return mUnits; }

    // Binds the window to a table server (none: unbound); the caller keeps it.
    // The bound controls show the server's current record.
    virtual void Use(QObject *server);

    // Unbinds the window from its server; its controls keep what they show.
    void __UNLINK() { Use(nullptr); }

    // The table server the window is bound to; null when none.
    QObject *SERVER() const { return mServer.data(); }

    // A notice of the server (or of another window): on a record move the
    // bound controls show the current record. The result is the window's answer.
    virtual QVariant NOTIFY(int code, const QVariant &description = {});

    // Whether a notice shows the record again in the bound controls: a move,
    // a deletion, an append or a change on disk.
    static bool showsRecordAgain(int code);

    // A field of the server's current record, by name; no value without an open table.
    QVariant FieldGet(QStringView field) const;

    // Puts a value into a field of the current record and shows it in the
    // field's control; this is no input.
    void FieldPut(QStringView field, const QVariant &value);

    // The control bound to a field (a widget or a radio group); null when none.
    QObject *boundControl(QStringView field) const;

    // Finds controls the form added after it was bound or first shown.
    void bindControls();

    // True while the bound controls are being filled from the record.
    bool isLoadingControls() const;

    // Puts the text typed and not yet taken into the record buffer; what is no
    // value of its field is refused with a message.
    virtual void commitEdits();

signals:
    // The window was bound to another server (or to none).
    void serverChanged(QObject *server);

    // The user changed the value of a control of the form (bound or not).
    void editInput(QObject *control);

    // The text of an edit of the form changed: typed, set by code or loaded.
    void editChanged(QWidget *control);

protected:
    bool event(QEvent *event) override;

    // Tells the user why a value entered was not taken.
    void refuseInput(const QString &message);

    // The server as a table handle; null when none (or another kind).
    xbase::Table *boundTable() const;

private:
    kv::DialogUnits mUnits;
    QPointer<QObject> mServer;
    kv::FieldBinding *mBinding;
};
