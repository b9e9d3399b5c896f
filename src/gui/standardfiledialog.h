#pragma once

#include "platform/ui/filedialogservice.h"

#include <QString>

// The window library's open and save dialogs, run through the file-chooser
// service. After Show, INDEX tells which file-type filter was selected when
// the dialog closed, so that a caller can tell what the user chose to write.
class STANDARDFILEDIALOG
{
public:
    // A dialog as asked for: open or save, title, filters, start folder and name.
    explicit STANDARDFILEDIALOG(const kv::FileRequest &request);

    // Runs the dialog; true when the user chose a file.
    bool Show();

    // The file chosen (Windows form); empty when cancelled or not shown.
    QString FileName() const;

    // The 1-based number of the filter selected when the dialog closed.
    int INDEX() const { return mChoice.filterIndex; }

private:
    kv::FileRequest mRequest;
    kv::FileChoice mChoice;
};
