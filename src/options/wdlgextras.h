#pragma once

#include "options/wdlgextras_frm.h"

#include "gui/class_registry.h"
#include "gui/inifilespec.h"

#include <QStringList>

#include <memory>

class ExtrasPage;

// The options dialog "Voreinstellungen": six pages on a tab control, each
// loading its values when the dialog is made. Übernehmen saves every page and
// keeps the dialog open, OK saves and ends, Abbrechen ends without saving.
// When a value cannot be written (the settings file is locked by another
// program or cannot be saved), a warning names it, Übernehmen stays enabled
// and OK leaves the dialog open. The pages reach the INI file and the
// registry through the dialog.
class WDLGEXTRAS : public WDLGEXTRAS_FRM
{
    Q_OBJECT

public:
    // The dialog with its owner window (the shell); the pages load now.
    explicit WDLGEXTRAS(QWidget *owner);
    ~WDLGEXTRAS() override;

    // Enables the Apply button, or disables it.
    void CHKSAVE(bool enable);

    // The INI file "Zonara.INI" of the current folder; null once the dialog ended.
    IniFileSpec *INIFILE() const { return mIniFile.get(); }

    // The registry object on HKEY_CURRENT_USER; null once the dialog ended.
    Class_HKCU *REGISTRY() const { return mRegistry.get(); }

    // Whether the options were saved at least once.
    bool CHANGED() const { return mChanged; }

    // Notes an option a page could not write while it saved.
    void noteUnsaved(const QString &name) { mUnsaved.append(name); }

    // The buttons' commands: save all and end, save all, end.
    void PBOK() override;
    void PBSAVE() override;
    void PBABBRUCH() override;

    // Lets go of the INI file and the registry object and ends the dialog.
    void ENDDIALOG();

protected:
    // Escape and the close box end the dialog as Abbrechen does.
    void reject() override;

private:
    void appendPage(const QString &caption, const QString &tip, ExtrasPage *page);
    bool saveAll();

    std::unique_ptr<IniFileSpec> mIniFile;
    std::unique_ptr<Class_HKCU> mRegistry;
    bool mChanged = false;
    QStringList mUnsaved; // the options the last save could not write
};
