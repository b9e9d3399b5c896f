/*
 * Implements the dialog base: construction sets the name, dialog font, modality and title bar
 * flags. SetFormSize converts dialog units to a fixed pixel size, and Show picks exec or show by
 * modality.
 */
#include "gui/mydialogwindow.h"

#include "gui/windowcentering.h"

MyDialogWindow::MyDialogWindow(QWidget *owner, const QString &resourceId, bool modal)
    : QDialog(owner)
{
    setObjectName(resourceId);
    setFont(kv::DialogUnits::dialogFont());
    setModal(modal);
    // The title bar carries no help button, as on the original dialogs.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void MyDialogWindow::SetFormSize(int width, int height)
{
    setFixedSize(mUnits.size(width, height));
}

void MyDialogWindow::Center()
{
    kv::centerWindow(this);
}

int MyDialogWindow::Show()
{
    if (isModal())
        return exec();
    show();
    return 0;
}

void MyDialogWindow::EndDialog(int result)
{
    done(result);
}
