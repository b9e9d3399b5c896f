/*
 * Holds a file request and, after Show, the choice the file-chooser service returned; INDEX starts
 * at the requested filter.
 */
#include "gui/standardfiledialog.h"

#include "platform/ui/uiservices.h"

STANDARDFILEDIALOG::STANDARDFILEDIALOG(const kv::FileRequest &request)
    : mRequest(request)
{
    mChoice.filterIndex = request.filterIndex;
}

bool STANDARDFILEDIALOG::Show()
{
    mChoice = kv::ui().files->chooseFiles(mRequest);
    return !mChoice.isCancelled();
}

QString STANDARDFILEDIALOG::FileName() const
{
    // Empty when no file was chosen.
    return mChoice.files.value(0);
}
