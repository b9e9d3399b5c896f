// The law texts and the DDE help of the shell.

#include "frame/myshellwindow.h"

#include "frame/help/helpaddress.h"
#include "frame/openlawtext.h"
#include "settings/folders.h"
#include "settings/globals.h"
#include "frame/startwinhelp.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace {

// A law text: its compiled help file, its help file, and the caption and
// message of the box when neither is there.
struct LawText
{
    const char16_t *compiled;
    const char16_t *page;
    const char16_t *caption;
    const char16_t *message;
};

void openLawText(const LawText &law)
{
    const QString sysFolder = globals().gcSYSPath;
    for (const char16_t *file : {law.compiled, law.page}) {
        if (frame::helpFileExists(sysFolder + QString::fromUtf16(file))) {
            OPENLAWTEXT(QString::fromUtf16(file));
            return;
        }
    }
    kv::ui().messages->show({.text = sysFolder + QStringLiteral("\r\n") + QString::fromUtf16(law.message),
                             .caption = QString::fromUtf16(law.caption),
                             .icon = kv::MessageIcon::Information});
}

} // namespace

void MYSHELLWINDOW::GESETZEBAUGB()
{
    openLawText({u"BAUGB.CHM", u"BAUGB.HLP", u"BauGB", u"Ich habe die Datei für das BauGB nicht gefunden!"});
}

void MYSHELLWINDOW::GESETZEBAUNVO()
{
    openLawText({u"BauNVO.CHM", u"BauNVO.HLP", u"BauNVO",
                 u"Ich habe die Datei für die Baunutzungsverordnung nicht gefunden!"});
}

void MYSHELLWINDOW::GESETZEBNATSCHG()
{
    openLawText({u"BNATSCHG.CHM", u"BNATSCHG.HLP", u"BNatSchG",
                 u"Ich habe die Datei für das Bundesnaturschutz-Gesetz nicht gefunden!"});
}

void MYSHELLWINDOW::GESETZEBAUGBMASSNAHMENG()
{
    openLawText({u"BAUGBMAS.CHM", u"BAUGBMAS.HLP", u"BauGBMas",
                 u"Ich habe die Datei für das BauGB-Massnahmen Gesetz nicht gefunden!"});
}

// The HLP folder beside the work folder as it was given, in its letter case.
void MYSHELLWINDOW::ZANTDDEHLP()
{
    const QString hlpFolder =
        frame::siblingFolder(winpath::withTrailingBackslash(globals().workFolder), QStringLiteral("HLP"));
    if (frame::helpFileExists(hlpFolder + QStringLiteral("DDE.HLP"))) {
        STARTWINHELP(hlpFolder, QStringLiteral("DDE"));
        return;
    }
    kv::ui().messages->show({.text = hlpFolder + QStringLiteral("DDE.HLP nicht gefunden!"),
                             .caption = QStringLiteral("DDE-Hilfe"),
                             .icon = kv::MessageIcon::Information});
}
