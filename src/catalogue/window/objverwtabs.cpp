/*
 * Maps a tab symbol, trimmed and compared without case, to its 1-based position in the page table:
 * " sbl " gives 4, and an unknown symbol gives 0.
 */
#include "catalogue/window/objverwtabs.h"

#include "platform/text/lettercase.h"

namespace catalogue {

int objVerwTabPosition(const QString &symbol)
{
    for (int i = 0; i < kObjVerwTabCount; ++i) {
        if (kv::equalsNoCase(symbol.trimmed(), QString::fromUtf8(kObjVerwTabs[i].symbol)))
            return i + 1;
    }
    return 0;
}

} // namespace catalogue
