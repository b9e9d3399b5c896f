#include "platform/winpath/currentfolderscope.h"

#include "platform/winpath/winpath.h"

namespace winpath {

CurrentFolderScope::CurrentFolderScope()
    : mDrive(Environment::instance().currentDrive())
    , mFolder(Environment::instance().currentDir())
{
}

CurrentFolderScope::~CurrentFolderScope()
{
    Environment &environment = Environment::instance();
    if (mDrive.isNull())
        return;
    environment.setCurrentDrive(mDrive);
    environment.setCurrentDir(mFolder);
}

} // namespace winpath
