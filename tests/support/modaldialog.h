#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// Runs the action once the modal dialog of that class that opens next is on
// screen, and closes the dialog afterwards when the action left it open:
//     testsupport::whenModalShows<wdlgAuswahl>([](wdlgAuswahl &dialog) { dialog.PBOK(); });
template<typename Dialog>
void whenModalShows(const std::function<void(Dialog &)> &action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        action(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace testsupport
