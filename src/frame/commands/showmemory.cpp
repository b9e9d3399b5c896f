#include "frame/myshellwindow.h"

#include "gui/mydir.h"
#include "settings/globals.h"

#include "platform/ui/uiservices.h"

#include <malloc.h>

namespace {

// The date of the one file the listing finds, as DDMMYYYY; "000" unless
// exactly one file is found.
QString buildPart(const QString &file)
{
    const QList<winpath::DirEntry> entries = MyDir(file);
    return entries.size() == 1 ? entries.first().date.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("000");
}

} // namespace

// The figures are those of the C library's heap: its free chunks, the free
// memory at its top that a trim can give back, and what is allocated in the
// heap and in blocks of their own.
void MYSHELLWINDOW::SHOWMEMORY()
{
    const QString build = QStringLiteral("15.") + buildPart(globals().gcPRGPath + QStringLiteral("ZANT14.ARX"))
                          + u'.' + buildPart(globals().gcDBKPath + QStringLiteral("ZANT14.EXE"));
    const struct mallinfo2 heap = mallinfo2();
    kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Zonara Korvanel 5 (interner Build: %1)\r\n"
                                "Freier dynamischer Speicher: %2\r\n"
                                "Größter zusammenhängender Speicherblock: %3\r\n"
                                "Benutzter dynamischer Speicher: %4")
                     .arg(build)
                     .arg(heap.fordblks)
                     .arg(heap.keepcost)
                     .arg(heap.uordblks + heap.hblkhd),
         .caption = QStringLiteral("Speicherinformationen"),
         .icon = kv::MessageIcon::Information});
    malloc_trim(0);
}
