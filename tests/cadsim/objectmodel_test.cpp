#include "cadfixture.h"

#include "cadsim/dwgfile.h"
#include "platform/winpath/winpath.h"

using kv::AutomationFault;
using kv::AutomationRef;

namespace {

QString text(const QVariant &value)
{
    return value.toString();
}

} // namespace

TEST_F(CadFixture, SaveAsWritesADrawingWithPreviewAtTheMappedPathAndTheCaptionFollows)
{
    makeSystem();
    const AutomationRef acad = createAcad();
    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\DBK\\"));
    document.call(QStringLiteral("SaveAs"), {QStringLiteral("c:\\zonara\\dbk\\Plan Süd.dwg")});

    // The path as the client spelt it, the drive letter in upper case.
    EXPECT_EQ(text(document.get(QStringLiteral("FullName"))), QStringLiteral("C:\\zonara\\dbk\\Plan Süd.dwg"));
    EXPECT_EQ(text(document.get(QStringLiteral("Name"))), QStringLiteral("Plan Süd.dwg"));
    EXPECT_EQ(text(acad.get(QStringLiteral("Caption"))), QStringLiteral("AutoCAD Map - [C:\\zonara\\dbk\\Plan Süd.dwg]"));
    const auto drawing = cadsim::DwgFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\Plan Süd.dwg")));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->magic, QByteArray("AC1015"));
    EXPECT_FALSE(drawing->preview.isNull());

    // Save keeps the path; a missing folder fails and leaves the drawing as it was.
    document.call(QStringLiteral("Save"));
    EXPECT_EQ(faultOf([&] { document.call(QStringLiteral("SaveAs"), {QStringLiteral("C:\\FEHLT\\X.DWG")}); }),
              AutomationFault::Exception);
    EXPECT_EQ(text(document.get(QStringLiteral("Name"))), QStringLiteral("Plan Süd.dwg"));
}

TEST_F(CadFixture, AnUnsavedDrawingIsSavedIntoTheCurrentFolderUnderItsName)
{
    makeSystem(cadsim::Release::R14);
    const AutomationRef document = createAcad().getObject(QStringLiteral("ActiveDocument"));
    document.call(QStringLiteral("Save"));
    EXPECT_EQ(text(document.get(QStringLiteral("FullName"))), QStringLiteral("C:\\ZONARA\\DBK\\Zeichnung1.dwg"));
    const auto drawing = cadsim::DwgFile::read(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\ZEICHNUNG1.DWG")));
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->magic, QByteArray("AC1014"));
}

TEST_F(CadFixture, DocumentsCountFromZeroOpenAddAndActivate)
{
    makeSystem();
    cadsim::DwgFile file{QByteArray(cadsim::DwgFile::kMagic2000), cadsim::DwgFile::sketch(QStringLiteral("a"))};
    ASSERT_TRUE(file.write(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\A.DWG"))));
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\KEINE.DWG"), "kein Inhalt");

    const AutomationRef acad = createAcad();
    const AutomationRef documents = acad.getObject(QStringLiteral("Documents"));
    const AutomationRef opened = documents.getObject(QStringLiteral("Open"), {QStringLiteral("c:\\zonara\\dbk\\a.dwg")});
    EXPECT_EQ(text(opened.get(QStringLiteral("Name"))), QStringLiteral("a.dwg"));
    const AutomationRef added = documents.getObject(QStringLiteral("Add"), {QString()});
    EXPECT_EQ(text(added.get(QStringLiteral("Name"))), QStringLiteral("Zeichnung2.dwg"));
    EXPECT_EQ(documents.get(QStringLiteral("Count")), QVariant(3));
    EXPECT_EQ(documents.getObject(QStringLiteral("Item"), {1}), opened);
    EXPECT_EQ(acad.getObject(QStringLiteral("ActiveDocument")), added);

    acad.put(QStringLiteral("ActiveDocument"), opened.toVariant());
    EXPECT_EQ(acad.getObject(QStringLiteral("ActiveDocument")), opened);
    EXPECT_EQ(documents.getObject(QStringLiteral("Open"), {QStringLiteral("C:\\ZONARA\\DBK\\A.DWG")}), opened);
    EXPECT_EQ(documents.get(QStringLiteral("Count")), QVariant(3));

    struct Case
    {
        const char *member;
        QVariantList args;
        AutomationFault fault;
    };
    const Case cases[] = {
        {"Item", {3}, AutomationFault::NotFound},
        {"Item", {-1}, AutomationFault::NotFound},
        {"Item", {QStringLiteral("A.DWG")}, AutomationFault::ArgumentType},
        {"Open", {QStringLiteral("C:\\ZONARA\\DBK\\FEHLT.DWG")}, AutomationFault::Exception},
        {"Open", {QStringLiteral("C:\\ZONARA\\DBK\\KEINE.DWG")}, AutomationFault::Exception},
        {"Add", {QStringLiteral("C:\\ZONARA\\DBK\\FEHLT.DWT")}, AutomationFault::Exception},
    };
    for (const Case &c : cases)
        EXPECT_EQ(faultOf([&] { documents.call(QString::fromLatin1(c.member), c.args); }), c.fault) << c.member;
    EXPECT_EQ(documents.get(QStringLiteral("Count")), QVariant(3));
    EXPECT_EQ(faultOf([&] { acad.put(QStringLiteral("ActiveDocument"), QStringLiteral("A.DWG")); }),
              AutomationFault::ArgumentType);
}

TEST_F(CadFixture, SingleDocumentModeReplacesTheDrawingInsteadOfAddingOne)
{
    makeSystem();
    system->setVariable(QStringLiteral("SDI"), 1);
    const AutomationRef acad = createAcad();
    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    EXPECT_EQ(document.call(QStringLiteral("GetVariable"), {QStringLiteral("sdi")}), QVariant(1));
    EXPECT_EQ(faultOf([&] { acad.getObject(QStringLiteral("Documents")).call(QStringLiteral("Add"), {QString()}); }),
              AutomationFault::Exception);
    document.call(QStringLiteral("New"), {QString()});
    EXPECT_EQ(text(document.get(QStringLiteral("Name"))), QStringLiteral("Zeichnung2.dwg"));
    EXPECT_EQ(acad.getObject(QStringLiteral("Documents")).get(QStringLiteral("Count")), QVariant(1));

    // Open loads a drawing into the same document; what cannot be opened leaves it as it was.
    cadsim::DwgFile file{QByteArray(cadsim::DwgFile::kMagic2000), cadsim::DwgFile::sketch(QStringLiteral("a"))};
    ASSERT_TRUE(file.write(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\A.DWG"))));
    document.call(QStringLiteral("Open"), {QStringLiteral("C:\\ZONARA\\DBK\\A.DWG")});
    EXPECT_EQ(text(document.get(QStringLiteral("FullName"))), QStringLiteral("C:\\ZONARA\\DBK\\A.DWG"));
    EXPECT_EQ(text(acad.get(QStringLiteral("Caption"))), QStringLiteral("AutoCAD Map - [C:\\ZONARA\\DBK\\A.DWG]"));
    EXPECT_EQ(faultOf([&] { document.call(QStringLiteral("Open"), {QStringLiteral("C:\\ZONARA\\DBK\\FEHLT.DWG")}); }),
              AutomationFault::Exception);
    EXPECT_EQ(text(document.get(QStringLiteral("Name"))), QStringLiteral("A.DWG"));
    EXPECT_EQ(acad.getObject(QStringLiteral("Documents")).get(QStringLiteral("Count")), QVariant(1));
}

TEST_F(CadFixture, SystemVariablesVisibilityAndViewport)
{
    makeSystem();
    const AutomationRef acad = createAcad();
    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    struct Case
    {
        const char *name;
        QVariant value;
    };
    const Case cases[] = {
        {"ACADVER", QStringLiteral("15.0")},
        {"acadver", QStringLiteral("15.0")},
        {"SDI", 0},
        {"USERS1", QString()},
        {"MEASUREMENT", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(document.call(QStringLiteral("GetVariable"), {QString::fromLatin1(c.name)}), c.value) << c.name;
    EXPECT_EQ(faultOf([&] { document.call(QStringLiteral("GetVariable"), {QStringLiteral("GIBTSNICHT")}); }),
              AutomationFault::Exception);

    for (const QVariant &value : {QVariant(true), QVariant(-1), kv::variantBool(true)}) {
        acad.put(QStringLiteral("Visible"), value);
        EXPECT_EQ(acad.get(QStringLiteral("Visible")), QVariant(-1));
        acad.put(QStringLiteral("Visible"), false);
        EXPECT_EQ(acad.get(QStringLiteral("Visible")), QVariant(0));
    }
    EXPECT_EQ(faultOf([&] { acad.put(QStringLiteral("Visible"), QStringLiteral("ja")); }), AutomationFault::ArgumentType);

    document.getObject(QStringLiteral("ActiveViewport")).call(QStringLiteral("ZoomExtents"));
    EXPECT_TRUE(system->journal().calls().contains(QStringLiteral("AcadViewport.ZoomExtents()")));
    EXPECT_TRUE(system->journal().calls().contains(QStringLiteral("AcadApplication.Visible = True")));
}

TEST_F(CadFixture, ArxApplicationsAreListedLoadedAndUnloadedByFileName)
{
    makeSystem();
    system->setStartArx({QStringLiteral("acadapp.arx"), QStringLiteral("autoterr.arx")});
    const AutomationRef acad = createAcad();
    acad.call(QStringLiteral("LoadArx"), {QStringLiteral("C:\\RASTER\\CADOVERLAY.ARX")});
    acad.call(QStringLiteral("LoadArx"), {QStringLiteral("cadoverlay.arx")});
    acad.call(QStringLiteral("UnloadArx"), {QStringLiteral("AUTOTERR.ARX")});
    EXPECT_EQ(acad.call(QStringLiteral("ListArx")),
              QVariant(QVariantList{QStringLiteral("acadapp.arx"), QStringLiteral("C:\\RASTER\\CADOVERLAY.ARX")}));
    EXPECT_EQ(faultOf([&] { acad.call(QStringLiteral("UnloadArx"), {QStringLiteral("IMAGEFIT.ARX")}); }),
              AutomationFault::Exception);
}

TEST_F(CadFixture, Release15PreferencesKeepPathsAndProfilesInTheProfileKeys)
{
    makeSystem();
    const AutomationRef preferences = createAcad().getObject(QStringLiteral("Preferences"));
    const AutomationRef files = preferences.getObject(QStringLiteral("Files"));
    const AutomationRef profiles = preferences.getObject(QStringLiteral("Profiles"));
    const QString original = text(profiles.get(QStringLiteral("ActiveProfile")));

    profiles.call(QStringLiteral("CopyProfile"), {original, QStringLiteral("Zonara Korvanel 5")});
    profiles.put(QStringLiteral("ActiveProfile"), QStringLiteral("Zonara Korvanel 5"));
    for (const char *member : {"SupportPath", "PrinterStyleSheetPath", "TemplateDwgPath"}) {
        const QString name = QString::fromLatin1(member);
        const QString copied = text(files.get(name));
        EXPECT_FALSE(copied.isEmpty()) << member;
        files.put(name, QStringLiteral("C:\\ZONARA\\") + name);
        EXPECT_EQ(text(files.get(name)), QStringLiteral("C:\\ZONARA\\") + name);
    }
    EXPECT_EQ(system->installation().profileValue(QStringLiteral("Zonara Korvanel 5"), QStringLiteral("ACAD")),
              QStringLiteral("C:\\ZONARA\\SupportPath"));
    EXPECT_NE(system->installation().profileValue(original, QStringLiteral("ACAD")), QStringLiteral("C:\\ZONARA\\SupportPath"));

    struct Case
    {
        std::function<void()> work;
        AutomationFault fault;
    };
    const Case cases[] = {
        {[&] { profiles.put(QStringLiteral("ActiveProfile"), QStringLiteral("Gibt es nicht")); }, AutomationFault::Exception},
        {[&] { profiles.call(QStringLiteral("CopyProfile"), {QStringLiteral("Gibt es nicht"), QStringLiteral("Neu")}); },
         AutomationFault::Exception},
        {[&] { profiles.call(QStringLiteral("CopyProfile"), {original, QStringLiteral("Zonara Korvanel 5")}); },
         AutomationFault::Exception},
        {[&] { files.put(QStringLiteral("SupportPath"), 5); }, AutomationFault::ArgumentType},
        {[&] { preferences.get(QStringLiteral("SupportPath")); }, AutomationFault::NoMember},
    };
    for (const Case &c : cases)
        EXPECT_EQ(faultOf(c.work), c.fault);
    EXPECT_EQ(text(profiles.get(QStringLiteral("ActiveProfile"))), QStringLiteral("Zonara Korvanel 5"));
}

TEST_F(CadFixture, Release14PreferencesHaveSupportPathAndProfileButNoFiles)
{
    makeSystem(cadsim::Release::R14);
    const AutomationRef acad = createAcad();
    EXPECT_EQ(text(acad.getObject(QStringLiteral("ActiveDocument")).call(QStringLiteral("GetVariable"), {QStringLiteral("ACADVER")})),
              QStringLiteral("14.01"));
    EXPECT_EQ(kv::getActiveObject(QStringLiteral("AutoCAD.Application.14")), acad);
    const AutomationRef preferences = acad.getObject(QStringLiteral("Preferences"));
    preferences.put(QStringLiteral("SupportPath"), QStringLiteral("C:\\ZONARA\\SYS"));
    EXPECT_EQ(text(preferences.get(QStringLiteral("supportpath"))), QStringLiteral("C:\\ZONARA\\SYS"));
    EXPECT_EQ(text(preferences.get(QStringLiteral("ActiveProfile"))), cadsim::Installation::kDefaultProfile);
    for (const char *member : {"Files", "Profiles"})
        EXPECT_EQ(faultOf([&] { preferences.get(QString::fromLatin1(member)); }), AutomationFault::NoMember) << member;
}

TEST_F(CadFixture, DockableContainersAreGotFromTheRunningInstanceAndServeTheirControls)
{
    makeSystem();
    const QString progId = QStringLiteral("AutoCAD.AcadDockableContainers");
    EXPECT_EQ(faultOf([&] { kv::getActiveObject(progId); }), AutomationFault::NotRunning);
    EXPECT_EQ(faultOf([&] { kv::createObject(progId); }), AutomationFault::CreateFailed);

    const AutomationRef acad = createAcad();
    const AutomationRef containers = kv::getActiveObject(progId);
    const AutomationRef tree = containers.getObject(QStringLiteral("Add"), {QStringLiteral("ZA_Tree.OCX.1")});
    tree.put(QStringLiteral("Caption"), QStringLiteral("Zonara"));
    containers.call(QStringLiteral("Add"), {QStringLiteral("Anderes.Steuerelement")});
    EXPECT_EQ(containers.get(QStringLiteral("Count")), QVariant(2));
    EXPECT_EQ(text(containers.getObject(QStringLiteral("Item"), {0}).get(QStringLiteral("Caption"))), QStringLiteral("Zonara"));
    tree.call(QStringLiteral("ShowPropPages"));
    tree.call(QStringLiteral("NewServer"), {acad.toVariant()});
    EXPECT_EQ(faultOf([&] { tree.call(QStringLiteral("NewServer"), {QStringLiteral("kein Objekt")}); }),
              AutomationFault::ArgumentType);
    EXPECT_EQ(system->journal().calls().mid(system->journal().calls().size() - 3, 2),
              (QStringList{"AcadDockableContainer.ShowPropPages()", "AcadDockableContainer.NewServer(<Objekt>)"}));
}
