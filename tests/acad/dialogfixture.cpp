#include "dialogfixture.h"

#include "gui/mydialogwindow.h"
#include "frame/start/apperrorhandler.h"

#include <QTimer>

AcadDialogTest::AcadDialogTest()
    : programHandler(APPERRORHANDLER)
{
    ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unexpected dialog: " << qPrintable(call); });
}

int AcadDialogTest::showWith(MyDialogWindow &dialog, const std::function<void()> &action)
{
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        EXPECT_TRUE(dialog.isVisible());
        action();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.done(-1);
        }
    });
    const int result = dialog.Show();
    EXPECT_TRUE(ran) << "the dialog did not run";
    return result;
}
