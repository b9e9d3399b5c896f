#pragma once

#include "gui/mydialogwindow.h"

#include <QRect>

class WDLGEXTRAS;

// The base of the pages of the options dialog: a modeless form of the maker's
// library shown inside the dialog's tab control, which loads its values when
// it is made and writes them when the dialog saves.
class ExtrasPage : public MyDialogWindow
{
    Q_OBJECT

public:
    // The page of the options dialog, built from its form resource.
    ExtrasPage(WDLGEXTRAS *owner, const QString &resourceId);

    // Writes all of the page's values; a value that could not be written is
    // noted with the dialog.
    virtual void SAVE() = 0;

protected:
    // Writes an option of the key of the options through the dialog's
    // registry object; when the write fails, notes the option with the dialog.
    void writeString(const QString &name, const QString &text) const;
    void writeInt(const QString &name, int number) const;

    // A flag as the pages store it in a string value: "1" set, "0" clear.
    static QString flagText(bool set);

    // The options dialog the page belongs to.
    WDLGEXTRAS *owner() const { return mOwner; }

    // A control of the form: named, placed at a rectangle in dialog units, with
    // its tool tip and the longer description the status bar shows.
    template<typename Control>
    Control *place(Control *control, const char *name, QRect units, const char *tip = "",
                   const char *description = "") const
    {
        placeControl(control, name, units, tip, description);
        return control;
    }

    // Escape and Enter belong to the options dialog (Abbrechen, OK), not to the
    // page inside it, which would otherwise close itself or swallow them.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeControl(QWidget *control, const char *name, QRect units, const char *tip, const char *description) const;

    WDLGEXTRAS *mOwner;
};
