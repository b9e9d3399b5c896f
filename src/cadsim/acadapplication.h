#pragma once

#include "cadsim/cadobject.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace cadsim {

class AcadDockableContainers;
class AcadDocument;
class AcadDocuments;

// The application object of one running instance of the simulated CAD system
// (ProgID "AutoCAD.Application"). It holds what lives as long as the instance:
// visibility, the open drawings, the active profile, the loaded ARX applications.
class AcadApplication : public CadObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("cadsim/acaddocument.h")
    Q_MOC_INCLUDE("cadsim/acaddocuments.h")

public:
    // A new instance of the system, visible or not, with one new drawing.
    AcadApplication(CadSystem *system, bool visible);

    // "AutoCAD Map - [" + the active drawing's full path (its name while unsaved) + "]".
    Q_INVOKABLE KV_AUTOMATION QString Caption() const;

    // -1 when visible, 0 when not (a VARIANT_BOOL).
    Q_INVOKABLE KV_AUTOMATION QVariant Visible() const;
    // Shows or hides the instance; takes a logical or a number.
    Q_INVOKABLE KV_PROPPUT void Visible(const QVariant &value);

    // The drawing being worked on.
    Q_INVOKABLE KV_AUTOMATION AcadDocument *ActiveDocument() const;
    // Makes one of the open drawings the active one.
    Q_INVOKABLE KV_PROPPUT void ActiveDocument(const QVariant &document);

    // The open drawings.
    Q_INVOKABLE KV_AUTOMATION AcadDocuments *Documents() const { return mDocuments; }

    // The options: a Preferences object of the instance's release.
    Q_INVOKABLE KV_AUTOMATION CadObject *Preferences() const { return mPreferences; }

    // Ends the instance; every reference to its objects raises afterwards.
    Q_INVOKABLE KV_AUTOMATION void Quit();

    // The names of the loaded ARX applications.
    Q_INVOKABLE KV_AUTOMATION QVariant ListArx() const;

    // Loads an ARX application (nothing when one of that name is loaded).
    Q_INVOKABLE KV_AUTOMATION void LoadArx(const QString &name);

    // Unloads an ARX application; fails when none of that name is loaded.
    Q_INVOKABLE KV_AUTOMATION void UnloadArx(const QString &name);

    // The simulation the instance belongs to.
    CadSystem *cadSystem() const { return mSystem; }

    // The dockable containers of the instance.
    AcadDockableContainers *dockableContainers() const { return mContainers; }

    // The active drawing, or nullptr when none is open.
    AcadDocument *activeDocument() const { return mActive; }

    // Makes a drawing of this instance active.
    void activate(AcadDocument *document);

    // Whether the instance is visible.
    bool isVisible() const { return mVisible; }

    // The active profile.
    QString activeProfile() const { return mActiveProfile; }

    // Makes a profile active for the instance and for the next start.
    void setActiveProfile(const QString &name);

    // The name of the next new drawing ("Zeichnung2.dwg").
    QString nextDrawingName();

    // Sets the loaded ARX applications.
    void setLoadedArx(const QStringList &names) { mLoadedArx = names; }

private:
    CadSystem *mSystem;
    bool mVisible;
    AcadDocuments *mDocuments;
    CadObject *mPreferences;
    AcadDockableContainers *mContainers;
    AcadDocument *mActive = nullptr;
    QString mActiveProfile;
    QStringList mLoadedArx;
    int mDrawingCount = 0;
};

} // namespace cadsim
