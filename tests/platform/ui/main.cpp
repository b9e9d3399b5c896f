// This folder's tests run under the program's own application class, so it brings
// its own main(); the shared one of tests/support is then not linked in.
#include "platform/ui/guardedapplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An environment that asks for no language: the program speaks German anyway.
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    kv::GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
