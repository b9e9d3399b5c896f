#include "frame/start/startenvironment.h"

#include <QCoreApplication>

namespace frame {

StartEnvironment StartEnvironment::ofProcess()
{
    StartEnvironment environment;
    environment.arguments = QCoreApplication::arguments().mid(1);
    environment.programPath = QCoreApplication::applicationFilePath();
    return environment;
}

} // namespace frame
