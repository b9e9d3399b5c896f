#include "xbase/defaults.h"

namespace xbase {

namespace {

struct Settings
{
    bool openShared = true;
    bool hideDeleted = true;
    kv::CodePage unmarkedCodePage = kv::CodePage::Cp1252;
};

Settings &settings()
{
    static Settings instance;
    return instance;
}

} // namespace

bool Defaults::openShared() { return settings().openShared; }
void Defaults::setOpenShared(bool shared) { settings().openShared = shared; }
bool Defaults::hideDeleted() { return settings().hideDeleted; }
void Defaults::setHideDeleted(bool hide) { settings().hideDeleted = hide; }
kv::CodePage Defaults::unmarkedCodePage() { return settings().unmarkedCodePage; }
void Defaults::setUnmarkedCodePage(kv::CodePage page) { settings().unmarkedCodePage = page; }

} // namespace xbase
