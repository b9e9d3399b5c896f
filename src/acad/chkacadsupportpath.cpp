#include "acad/chkacadsupportpath.h"

#include "acad/acadconnection.h"
#include "acad/acadgetprop.h"
#include "acad/acadsetprop.h"
#include "acad/astext.h"
#include "acad/programsettings.h"

#include "settings/logging.h"
#include "options/extrasoptions.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

namespace {

// The sibling of the SYS folder: every "\SYS\" replaced by "\" + name, no
// trailing backslash.
QString sibling(const QString &sysPath, const QString &name)
{
    QString path = sysPath;
    return path.replace(QStringLiteral("\\SYS\\"), u'\\' + name);
}

QString sibling(const QString &sysPath, const QString &name, const QString &logLabel)
{
    const QString path = sibling(sysPath, name);
    LOGGING(QStringLiteral("ChkAcadSupportPath ") + logLabel + QStringLiteral(": ") + path);
    return path;
}

// The folders of a support path: its ";"-separated entries, trimmed, without a
// trailing backslash. A folder is present only as an entry of its own, in the
// same letter case: "C:\ZONARA\SYS2" does not hold "C:\ZONARA\SYS".
QStringList supportEntries(const QString &supportPath)
{
    QStringList entries;
    for (const QString &entry : supportPath.split(u';')) {
        QString folder = entry.trimmed();
        if (folder.endsWith(u'\\'))
            folder.chop(1);
        entries.append(folder);
    }
    return entries;
}

// The plot-style folder: the suite's USR folder ("0"), the user's own ("2"),
// otherwise the CAD system's present one, which then stays.
void setPlotStyleFolder(const QString &usr)
{
    const QString property = QStringLiteral("PRINTERSTYLESHEETPATH");
    const QString choice = acad::extrasString(options::kPlotStyleSource);
    QString folder;
    if (choice == u"0")
        folder = usr;
    else if (choice == u"2")
        folder = acad::extrasString(options::kPlotStyleFolder);
    else
        folder = ACADGETPROP(property).toString();
    const QString present = ACADGETPROP(property).toString();
    LOGGING(QStringLiteral("PrinterStyleSheetPath: ") + folder);
    if (!present.contains(folder)) {
        LOGGING(QStringLiteral("PrinterStyleSheetPath wird geändert: ") + folder);
        ACADSETPROP(property, folder);
    }
}

} // namespace

bool ChkAcadSupportPath(const QString &sysPath, const QString &application)
{
    const QString s = kv::upper(sysPath);
    LOGGING(QStringLiteral("ChkAcadSupportPath SysPath(1): ") + s);
    const QString prg = sibling(s, QStringLiteral("PRG"), QStringLiteral("PrgPath"));
    const QString gfk = sibling(s, QStringLiteral("GFK"), QStringLiteral("GFKPath"));
    const QString usr = sibling(s, QStringLiteral("USR"), QStringLiteral("cUSRPath"));
    const QString mnu = sibling(s, QStringLiteral("MNU"), QStringLiteral("cMNUPath"));
    const QString name = kv::upper(application);
    const bool quadral = name.contains(QLatin1StringView("QUADRAL"));
    const bool korvanel = !quadral && name.contains(QLatin1StringView("KORVANEL"));
    const QString ini = quadral ? sibling(s, QStringLiteral("INI")) : QString();
    const QString dgm = korvanel ? sibling(s, QStringLiteral("DGM"), QStringLiteral("cDGMPath")) : QString();
    const QString sys = sibling(s, QStringLiteral("SYS"), QStringLiteral("SysPath(2)"));

    const QString current = acad::asText(ACADGETPROP(QStringLiteral("SUPPORTPATH")));
    LOGGING(QStringLiteral("AcadSupportPath: ") + current);

    const QStringList entries = supportEntries(current);
    QStringList missing;
    for (const QString &folder : {sys, prg, gfk, usr, mnu}) {
        if (!entries.contains(folder))
            missing.append(folder);
    }
    if (quadral && !entries.contains(ini))
        missing.append(ini);
    if (korvanel && !entries.contains(dgm)
        && winpath::Environment::instance().isFile(dgm + QStringLiteral("\\AUTOTERR.ARX")))
        missing.append(dgm);
    const QString addition = missing.isEmpty() ? QString() : missing.join(u';') + u';';

    if (!addition.isEmpty()) {
        LOGGING(QStringLiteral("AcadSupportPath wird ergänzt um: ") + addition);
        QString listed = addition;
        listed.replace(u';', QStringLiteral(";\r\n"));
        kv::ui().messages->show({.text = QStringLiteral("Der eingestellte AutoCAD-Supportpfad muß um den Eintrag\r\n") + listed
                                         + QStringLiteral("erweitert werden!\r\n\r\nIch nehme diese Änderung jetzt vor!"),
                                 .caption = QStringLiteral("AutoCAD Support-Pfad"),
                                 .icon = kv::MessageIcon::Information});
        ACADSETPROP(QStringLiteral("SUPPORTPATH"), addition + current);
        if (quadral)
            acad::connection()
                .OACAD.getObject(QStringLiteral("Preferences"))
                .getObject(QStringLiteral("Files"))
                .put(QStringLiteral("TemplateDwgPath"), sys);
    }
    setPlotStyleFolder(usr);
    return addition.isEmpty();
}
