#include "frame/openlawtext.h"

#include "frame/help/frmhtmlhelp.h"
#include "frame/help/helpaddress.h"
#include "frame/help/helptrace.h"
#include "settings/globals.h"

#include "platform/text/controlchars.h"
#include "platform/text/lettercase.h"

namespace {

// A file name without folder or drive, without extension or with one of the
// two the help files are known by. A client names the law; it must not reach
// another folder or another kind of file.
bool isBareHelpName(const QString &name)
{
    if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/') || name.contains(u':'))
        return false;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return true;
    const QString extension = kv::upper(QStringView(name).mid(dot));
    return dot > 0 && (extension == u".CHM" || extension == u".HLP");
}

} // namespace

int OPENLAWTEXT(const QString &fileName)
{
    const QString sysFolder = globals().gcSYSPath;
    QString name = fileName.trimmed();
    if (!isBareHelpName(name)) {
        qCDebug(frame::lcHelp).noquote() << "OPENLAWTEXT: not a help file name:" << kv::shownBounded(fileName);
        return kLawTextNotFound;
    }
    if (!name.contains(u'.')) {
        for (const char16_t *extension : {u".CHM", u".HLP"}) {
            if (frame::helpFileExists(sysFolder + name + QString::fromUtf16(extension))) {
                name += QString::fromUtf16(extension);
                break;
            }
        }
    }
    if (!frame::helpFileExists(sysFolder + name)) {
        qCDebug(frame::lcHelp).noquote() << "OPENLAWTEXT: no help file" << kv::shownBounded(name) << "in" << sysFolder;
        return kLawTextNotFound;
    }
    return FRMHTMLHELP(nullptr, sysFolder + name, frame::HelpCommand::DisplayTopic) ? kLawTextOpened : kLawTextNotFound;
}
