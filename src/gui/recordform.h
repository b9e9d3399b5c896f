#pragma once

#include "xbase/notification.h"
#include "xbase/table.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QLabel;

namespace frame {

// The form a data window without a form of its own shows in its form view:
// one labelled editor per field, placed in dialog units (text, numbers and
// dates in a line, a logical field as a check box, a memo in several lines;
// fields the table layer only reads are shown and cannot be changed).
//
// It follows the handle both ways: a move or a change of the current record
// reloads the editors, and what the user types is put into the record buffer
// when the editor is left, or when the window commits the edits before a
// command. Nothing is written to the file here; the handle writes on a move,
// a save or when it closes.
class RecordForm : public QScrollArea
{
    Q_OBJECT

public:
    // The form over a handle that stays owned by its creator.
    explicit RecordForm(xbase::Table *table, QWidget *parent = nullptr);

    // The editor of a field (1-based); null outside.
    QWidget *editor(int pos) const;

    // Shows the current record in every editor.
    void load();

    // Puts the text typed and not yet put into the record buffer.
    void commitEdits();

    // The size the form needs to show every field.
    QSize formSize() const;

signals:
    // A value the user typed was not taken; the message says why, in German.
    void inputRefused(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Field
    {
        QLabel *label = nullptr;
        QWidget *editor = nullptr;
    };

    void build();
    void onNotified(xbase::Notification kind, int fieldPos);
    void loadField(int pos);
    void commitField(int pos);
    bool isEdited(int pos) const;
    void put(int pos, const QVariant &value);

    QPointer<xbase::Table> mTable;
    QList<Field> mFields; // by position - 1
    bool mLoading = false;
};

} // namespace frame
