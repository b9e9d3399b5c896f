#include "preview.h"

#include <QDir>
#include <QWidget>

#include <cstdio>

namespace {

// Runs before the application is made, so that the platform is chosen in time.
int &offscreenByDefault(int &argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

namespace testsupport {

Preview::Preview(int &argc, char **argv)
    : mApplication(offscreenByDefault(argc), argv)
    , mFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath())
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QDir().mkpath(mFolder);
}

void Preview::save(QWidget *window, const QString &name) const
{
    const QString file = QDir(mFolder).filePath(name + QStringLiteral(".png"));
    window->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

} // namespace testsupport
