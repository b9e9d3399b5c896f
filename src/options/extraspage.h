#pragma once

#include "frame/kv/mydialogwindow.h"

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

    // Writes all of the page's values.
    virtual void SAVE() = 0;

protected:
    // The options dialog the page belongs to.
    WDLGEXTRAS *owner() const { return mOwner; }

    // Escape and Enter belong to the options dialog (Abbrechen, OK), not to the
    // page inside it, which would otherwise close itself or swallow them.
    void keyPressEvent(QKeyEvent *event) override;

private:
    WDLGEXTRAS *mOwner;
};
