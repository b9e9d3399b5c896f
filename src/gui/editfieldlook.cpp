/*
 * Restyles edit fields across the application through one event filter installed on the
 * application object. At polish a field gets the published font and a background matching its
 * focus state, and each later focus change swaps the background brush. A single-line field can
 * also select all its text on focus. The globals are read again at every handled event, so a
 * changed global shows at the field's next focus change.
 */
#include "gui/editfieldlook.h"

#include "gui/namedglobals.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

namespace kv {

namespace {

void setBackground(QWidget *field, const QString &symbol)
{
    const QVariant brush = GetGlobal(symbol);
    // Only a value that holds a QBrush is applied; a missing or differently typed global leaves
    // the palette unchanged.
    if (brush.metaType() != QMetaType::fromType<QBrush>())
        return;
    // A disabled field keeps the style's look.
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Active, QPalette::Base, brush.value<QBrush>());
    palette.setBrush(QPalette::Inactive, QPalette::Base, brush.value<QBrush>());
    field->setPalette(palette);
}

} // namespace

void EditFieldLook::install()
{
    // The static pointer keeps a second call from adding a second filter, and nothing is installed
    // before an application object exists; qApp parents the filter and so deletes it.
    static EditFieldLook *look = nullptr;
    if (look || !qApp)
        return;
    look = new EditFieldLook(qApp);
    qApp->installEventFilter(look);
}

bool EditFieldLook::isEditField(const QWidget *widget)
{
    // A text browser shows pages (the help viewer); nothing is typed into it.
    if (qobject_cast<const QTextBrowser *>(widget))
        return false;
    if (qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget))
        return true;
    if (!qobject_cast<const QLineEdit *>(widget))
        return false;
    const QWidget *owner = widget->parentWidget();
    // A line edit whose parent is a combo or spin box is that control's internal editor, not a
    // field of its own.
    return !qobject_cast<const QComboBox *>(owner) && !qobject_cast<const QAbstractSpinBox *>(owner);
}

bool EditFieldLook::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field || !isEditField(field))
        return false;

    if (type == QEvent::Polish) {
        // A field that shows a font of its own (a font sample) keeps it.
        const QVariant font = GetGlobal(QStringLiteral("EDITFONT"));
        if (font.metaType() == QMetaType::fromType<QFont>() && !field->testAttribute(Qt::WA_SetFont))
            field->setFont(font.value<QFont>());
        // A field can already have the focus when it is polished, so the brush follows its current
        // state rather than assuming it is unfocused.
        setBackground(field, field->hasFocus() ? QStringLiteral("GOBRUSHFOCUS") : QStringLiteral("GOBRUSHNOTFOCUS"));
    } else if (type == QEvent::FocusIn) {
        setBackground(field, QStringLiteral("GOBRUSHFOCUS"));
        // After the click that gave the focus has placed the cursor.
        if (auto *line = qobject_cast<QLineEdit *>(field); line && GetGlobal(QStringLiteral("GLEDITSELECTALL")).toBool())
            QMetaObject::invokeMethod(line, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else {
        setBackground(field, QStringLiteral("GOBRUSHNOTFOCUS"));
    }
    // Returning false lets every event reach the field as usual; the filter only adjusts its look.
    return false;
}

} // namespace kv
