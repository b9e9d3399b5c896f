#include "options/wdlgextras.h"

#include "options/wdlgextrasacad.h"
#include "options/wdlgextrasallgemein.h"
#include "options/wdlgextrasonline.h"
#include "options/wdlgextrastopobase.h"
#include "options/wdlgextrasverzeichnisse.h"
#include "options/wdlgextraszusatz.h"

#include "platform/ui/uiservices.h"

#include <QPushButton>
#include <QTabWidget>

WDLGEXTRAS::WDLGEXTRAS(QWidget *owner)
    : WDLGEXTRAS_FRM(owner)
    , mIniFile(std::make_unique<IniFileSpec>(QStringLiteral("Zonara.INI")))
    , mRegistry(std::make_unique<Class_HKCU>())
{
    setWindowTitle(QStringLiteral("Voreinstellungen"));
    appendPage(QStringLiteral("Allgemein"), QStringLiteral("Allgemeine Einstellungen für den Zonara Korvanel-Manager"),
               new WDLGEXTRASALLGEMEIN(this));
    appendPage(QStringLiteral("AutoCAD"), QStringLiteral("Einstellungen für AutoCAD Map"), new WDLGEXTRASACAD(this));
    appendPage(QStringLiteral("Zusatz"), QStringLiteral("Einstellungen für Zusatzsoftware (Raster, SICAD)"),
               new WDLGEXTRASZUSATZ(this));
    appendPage(QStringLiteral("Verzeichnisse"), QStringLiteral("Einstellungen für Verzeichnisse"),
               new WDLGEXTRASVERZEICHNISSE(this));
    appendPage(QStringLiteral("Online"), QStringLiteral("Internetoptionen"), new WDLGEXTRASONLINE(this));
    appendPage(QStringLiteral("Topobase"), QStringLiteral("Einstellungen für Topobase"), new WDLGEXTRASTOPOBASE(this));
    mTABSYSTEM->setCurrentIndex(0);
    // Loading put texts into edit fields, which enabled Apply.
    CHKSAVE(false);
}

WDLGEXTRAS::~WDLGEXTRAS() = default;

void WDLGEXTRAS::appendPage(const QString &caption, const QString &tip, ExtrasPage *page)
{
    const int index = mTABSYSTEM->addTab(page, caption);
    mTABSYSTEM->setTabToolTip(index, tip);
}

void WDLGEXTRAS::CHKSAVE(bool enable)
{
    mPBSAVE->setEnabled(enable);
}

void WDLGEXTRAS::PBSAVE()
{
    saveAll();
}

// Every page saves as the shown one, as the tab control hands them out. True
// when every value was written; else the user learns which were not, and the
// dialog stays ready for another Übernehmen.
bool WDLGEXTRAS::saveAll()
{
    mUnsaved.clear();
    const int shown = mTABSYSTEM->currentIndex();
    for (int i = 0; i < mTABSYSTEM->count(); ++i) {
        mTABSYSTEM->setCurrentIndex(i);
        if (auto *page = qobject_cast<ExtrasPage *>(mTABSYSTEM->currentWidget()))
            page->SAVE();
    }
    mTABSYSTEM->setCurrentIndex(shown);
    if (!mUnsaved.isEmpty()) {
        kv::ui().messages->show(
            {.owner = this,
             .text = QStringLiteral("Ich konnte diese Einstellungen nicht speichern:\r\n\r\n")
                 + mUnsaved.join(QStringLiteral("\r\n"))
                 + QStringLiteral("\r\n\r\nDie Einstellungsdatei ist gesperrt oder lässt sich nicht schreiben. "
                                  "Bitte versuchen Sie es mit \"Übernehmen\" noch einmal."),
             .caption = windowTitle(),
             .icon = kv::MessageIcon::Warning});
        CHKSAVE(true);
        return false;
    }
    mChanged = true;
    CHKSAVE(false);
    return true;
}

void WDLGEXTRAS::PBOK()
{
    if (saveAll())
        ENDDIALOG();
}

void WDLGEXTRAS::PBABBRUCH()
{
    ENDDIALOG();
}

void WDLGEXTRAS::reject()
{
    PBABBRUCH();
}

void WDLGEXTRAS::ENDDIALOG()
{
    mIniFile.reset();
    mRegistry.reset();
    EndDialog(0);
}
