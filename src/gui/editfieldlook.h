#pragma once

#include <QObject>

class QWidget;

namespace kv {

// How the window library's edit fields (single- and multi-line, in data
// windows and dialogs) follow the named globals the start publishes:
// EDITFONT is their font, GOBRUSHFOCUS their background while they have the
// focus and GOBRUSHNOTFOCUS otherwise, and a single-line field selects its
// whole text when it gets the focus while GLEDITSELECTALL is TRUE. What is not
// published stays as the style draws it. A field given a font of its own
// keeps it; the fields inside combo and spin boxes belong to those controls
// and are left alone, and a text browser is a page, not a field.
class EditFieldLook : public QObject
{
    Q_OBJECT

public:
    // Watches the edit fields of the whole application; a second call does nothing.
    static void install();

    // Whether the widget is an edit field of the window library.
    static bool isEditField(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace kv
