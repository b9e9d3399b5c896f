#pragma once

#include "gui/dialogunits.h"

#include <QDialog>
#include <QString>

// The base of the generated dialog forms: a dialog in the dialog font whose form
// class places its controls in dialog units (units()). Named after the form's
// dialog resource.
class MyDialogWindow : public QDialog
{
    Q_OBJECT

public:
    // The dialog with its owner (none: a window of its own), the name of its form
    // resource and whether it runs modally.
    MyDialogWindow(QWidget *owner, const QString &resourceId, bool modal);

    // The conversion of the form's dialog units to pixels.
    const kv::DialogUnits &units() const { return mUnits; }

    // Gives the dialog its client size in dialog units; the size is fixed.
    void SetFormSize(int width, int height);

    // Centres the dialog over its owner, or over the screen without one.
    void Center();

    // Shows the dialog: a modal one runs until it ends and gives its result; a
    // modeless one shows without waiting and gives 0.
    int Show();

    // Ends the dialog with a result (a modeless one is hidden).
    void EndDialog(int result = 0);

private:
    kv::DialogUnits mUnits;
};
