#include "settingsfixture.h"

#include "gui/namedglobals.h"
#include "settings/initglobals.h"

#include "platform/text/codepage.h"

#include <QFile>

namespace {

void clearGlobals()
{
    DESTROYGLOBALS();
    Globals &g = globals();
    g.workFolder = QStringLiteral("C:\\ZONARA\\DBK\\");
    for (QString *text : {&g.gcDBKPath, &g.gcSYSPath, &g.gcPRGPath, &g.gcGFKPath, &g.gcMNUPath, &g.gcComputerName,
                          &g.gcWinPath, &g.gcWinSysPath, &g.gcStartDrive, &g.gcStartDir, &g.gcLanguage,
                          &g.gcLanguageLib})
        text->clear();
}

} // namespace

SettingsTest::SettingsTest()
{
    clearGlobals();
    ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unscripted dialog: " << call.toStdString(); });
}

SettingsTest::~SettingsTest()
{
    clearGlobals();
}

void SettingsTest::writeText(const QString &windowsPath, const QString &text) const
{
    prefix.writeFile(windowsPath, kv::encode(text));
}

QByteArray SettingsTest::readBytes(const QString &windowsPath) const
{
    QFile file(prefix.host(windowsPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
