/*
 * Checks through the Windows-path environment that a file exists. When it does not, shows a
 * warning naming the file, using language text 60801 with "%text1%" replaced.
 */
#include "settings/chkactivexcontrol.h"

#include "gui/debug.h"
#include "settings/loadlangstring.h"

#include "platform/error/error.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace {

bool isFile(const QString &file)
{
    // An error from the environment is written to the debug log and counts as a missing file, so
    // it leads to the warning.
    try {
        return winpath::Environment::instance().isFile(file);
    } catch (const kv::Error &error) {
        qCDebug(kv::lcKv).noquote() << error.toString();
        return false;
    }
}

} // namespace

void CHKACTIVEXCONTROL(const QString &file)
{
    if (isFile(file))
        return;
    const QString text =
        LOADLANGSTRING(QStringLiteral("%text1% ist nicht vorhanden!\r\nBitte installieren Sie Zonara neu!"), 60801);
    // The looked-up text is const, so the placeholder is replaced on a copy.
    kv::ui().messages->show({.text = QString(text).replace(QStringLiteral("%text1%"), file),
                             .caption = QStringLiteral("ActiveX-Control"),
                             .icon = kv::MessageIcon::Warning});
}
