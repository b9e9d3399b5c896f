#pragma once

#include "platform/text/codepage.h"

namespace xbase {

// The table layer's process-wide run-time settings; the start routine sets them
// once. Handles read them when they open (sharing, code page) or whenever they
// move (hiding of deleted records, unless the handle has a setting of its own).
class Defaults
{
public:
    // Tables open shared unless the caller says otherwise (default: true).
    static bool openShared();
    static void setOpenShared(bool shared);

    // Deleted records are skipped by navigation (default: true).
    static bool hideDeleted();
    static void setHideDeleted(bool hide);

    // The code page of tables whose header names none (default: Windows-1252).
    static kv::CodePage unmarkedCodePage();
    static void setUnmarkedCodePage(kv::CodePage page);
};

} // namespace xbase
