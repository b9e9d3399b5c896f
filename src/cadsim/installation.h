#pragma once

#include "cadsim/release.h"

#include <QString>
#include <QStringList>

namespace kv {
class Registry;
}

namespace cadsim {

// The CAD system's keys in the registry store, as its setup writes them and as it
// reads them at start:
//   HKLM Software\Autodesk\AutoCAD                      CurVer = release key ("R15.0")
//   HKLM Software\Autodesk\AutoCAD\<release>            CurVer = product key
//   HKLM Software\Autodesk\AutoCAD\<release>\<product>  ProductName, Release
//   HKCU Software\Autodesk\AutoCAD\<release>\<product>\Profiles
//        @ = the current profile; one subkey per profile, its paths in "General":
//        ACAD (support path), PrinterStyleSheetDir, TemplatePath.
// The profiles live there, so they survive a restart of the simulation. The
// product key is read from CurVer each time, as the CAD system follows it.
// A registry file that cannot be read or written counts as missing values: the
// error handler in force has reported it, and nothing here fails because of it.
class Installation
{
public:
    // The key under which the releases are listed.
    static inline const QString kRootKey = QStringLiteral("Software\\Autodesk\\AutoCAD");
    // The profile a fresh installation has.
    static inline const QString kDefaultProfile = QStringLiteral("<<Unbenanntes Profil>>");
    // Profile values of the paths.
    static inline const QString kSupportPathValue = QStringLiteral("ACAD");
    static inline const QString kPlotStyleValue = QStringLiteral("PrinterStyleSheetDir");
    static inline const QString kTemplateValue = QStringLiteral("TemplatePath");

    Installation(kv::Registry &registry, Release release);

    // Writes the keys of a fresh installation and makes it the current release;
    // profiles that exist already are kept.
    void write();

    // Removes the release's machine keys (profiles stay, as after an uninstall).
    void remove();

    // Whether the release's product key exists.
    bool isPresent() const;

    // "R15.0" or "R14.0".
    QString releaseKey() const;

    // The current product key of the release (its CurVer), or the one setup writes.
    QString productKey() const;

    // The product name shown by the installation.
    QString productName() const;

    // The names of the profiles.
    QStringList profiles() const;

    // Whether a profile of that name exists (without case).
    bool hasProfile(const QString &name) const;

    // The profile the CAD system starts with (the default value of Profiles); the
    // default profile when the value names none.
    QString startProfile() const;

    // Records the current profile.
    void setStartProfile(const QString &name);

    // Copies a profile with all its values to a new name.
    void copyProfile(const QString &from, const QString &to);

    // A path value of a profile ("ACAD", ...); empty when missing.
    QString profileValue(const QString &profile, const QString &name) const;

    // Stores a path value of a profile.
    void setProfileValue(const QString &profile, const QString &name, const QString &value);

private:
    void writeKeys();
    QString releasePath() const;
    QString profilesPath() const;
    void copyTree(const QString &from, const QString &to);

    kv::Registry &mRegistry;
    Release mRelease;
};

} // namespace cadsim
