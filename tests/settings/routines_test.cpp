#include "gui/class_registry.h"
#include "gui/registryaccess.h"
#include "settings/chkactivexcontrol.h"
#include "settings/choosefolder.h"
#include "settings/deb.h"
#include "settings/enderror.h"
#include "settings/getfiletypes.h"
#include "settings/gettbpasswort.h"
#include "settings/initregistry.h"
#include "settings/isenabled.h"
#include "settings/loadlangstring.h"

#include "settingsfixture.h"

#include "platform/error/errorhandler.h"

#include <QCheckBox>
#include <QWidget>

namespace {

using RoutinesTest = SettingsTest;

TEST_F(RoutinesTest, InitRegistryWritesWorkDirAndStandardProfile)
{
    INITREGISTRY(QStringLiteral("C:\\ZONARA\\DBK\\"));
    const QString key = QStringLiteral("\\software\\meridal\\zonara\\korvanel5");
    EXPECT_EQ(RegistryReadString(QStringLiteral("CU"), key, QStringLiteral("WORKDIR")), QStringLiteral("C:\\ZONARA\\DBK\\"));
    EXPECT_EQ(RegistryReadString(QStringLiteral("CU"), key, QStringLiteral("StandardProfile")),
              QStringLiteral("Zonara_Korvanel_5"));
}

TEST_F(RoutinesTest, FileTypesFromTheRegistryInItsOrder)
{
    Class_HKLM hklm;
    for (const char *name : {".dwg", "CLSID", ".DXF", "Korvanel2000.Application", ".tif"})
        hklm.WriteString(QStringLiteral("Software\\Classes\\") + QString::fromLatin1(name), QString(), QStringLiteral("x"));
    EXPECT_EQ(GETFILETYPES(), (QStringList{QStringLiteral("*.dwg"), QStringLiteral("*.DXF"), QStringLiteral("*.tif")}));
}

TEST_F(RoutinesTest, FileTypesFallBackToTheDesktopsSuffixes)
{
    const QStringList masks = GETFILETYPES();
    ASSERT_FALSE(masks.isEmpty());
    EXPECT_TRUE(masks.contains(QStringLiteral("*.txt")));
    QStringList sorted = masks;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(masks, sorted);
    EXPECT_EQ(masks.size(), QSet<QString>(masks.begin(), masks.end()).size());
}

TEST_F(RoutinesTest, ActiveXControlPresentNeedsNothing)
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\DWGTHUMBNAIL.OCX"), "MZ");
    CHKACTIVEXCONTROL(QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx"));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.startedPrograms().isEmpty());
}

TEST_F(RoutinesTest, ActiveXControlMissingIsReportedWithTheLanguageText)
{
    ui.answerMessage(kv::MessageAnswer::Ok);
    CHKACTIVEXCONTROL(QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx"));

    auto english = std::make_shared<frame::LanguageTable>();
    english->setText(60801, QStringLiteral("%text1% is missing!"));
    globals().ghLanguageLib = english;
    ui.answerMessage(kv::MessageAnswer::Ok);
    CHKACTIVEXCONTROL(QStringLiteral("C:\\ZONARA\\DBK\\\" & rm x.ocx"));

    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[0],
              (kv::MessageRequest{.text = QStringLiteral("C:\\ZONARA\\DBK\\dwgthumbnail.ocx ist nicht vorhanden!\r\n"
                                                         "Bitte installieren Sie Zonara neu!"),
                                  .caption = QStringLiteral("ActiveX-Control"),
                                  .icon = kv::MessageIcon::Warning}));
    EXPECT_EQ(ui.messages()[1].text, QStringLiteral("C:\\ZONARA\\DBK\\\" & rm x.ocx is missing!"));
    EXPECT_TRUE(ui.startedPrograms().isEmpty());
}

TEST_F(RoutinesTest, LanguageTextOrItsDefault)
{
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("Loading..."), 61001), QStringLiteral("Loading..."));
    auto table = std::make_shared<frame::LanguageTable>();
    table->setText(61001, QStringLiteral("Lade..."));
    table->setText(5005, QString(""));
    globals().ghLanguageLib = table;
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("Loading..."), 61001), QStringLiteral("Lade..."));
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("Projekt"), 5005), QString(""));
    EXPECT_EQ(LOADLANGSTRING(QStringLiteral("öffnen"), 5007), QStringLiteral("öffnen"));
}

TEST_F(RoutinesTest, TopobasePasswordAsTypedOrEmptyWhenCancelled)
{
    ui.answerInput(QStringLiteral("  geheim "));
    EXPECT_EQ(GETTBPASSWORT(), QStringLiteral("  geheim "));
    ui.cancelInput();
    EXPECT_EQ(GETTBPASSWORT(), QString());
    ASSERT_EQ(ui.prompts().size(), 2);
    EXPECT_EQ(ui.prompts()[0],
              (kv::InputRequest{.caption = QStringLiteral("Topobase"),
                                .prompt = QStringLiteral("Bitte geben Sie das Passwort für die Topobase ein"),
                                .masked = true}));
}

TEST_F(RoutinesTest, ChooseFolderWithoutOwner)
{
    ui.answerFolder(QStringLiteral("C:\\ZONARA\\PROJEKTE"));
    EXPECT_EQ(CHOOSEFOLDER(QStringLiteral("Projektordner wählen")), QStringLiteral("C:\\ZONARA\\PROJEKTE"));
    ui.answerFolder(QString());
    EXPECT_EQ(CHOOSEFOLDER(QStringLiteral("Projektordner wählen")), QString());
    ASSERT_EQ(ui.folderRequests().size(), 2);
    EXPECT_EQ(ui.folderRequests()[0], (kv::FolderRequest{.title = QStringLiteral("Projektordner wählen")}));
}

TEST(IsEnabledTest, TheControlsOwnFlagNotItsParents)
{
    QWidget page;
    auto *inner = new QWidget(&page);
    auto *check = new QCheckBox(inner);
    auto *off = new QCheckBox(inner);
    off->setEnabled(false);
    inner->setEnabled(false);

    EXPECT_TRUE(ISENABLED(check));
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(ISENABLED(off));
    EXPECT_FALSE(ISENABLED(inner));
    EXPECT_TRUE(ISENABLED(&page));
    EXPECT_FALSE(ISENABLED(nullptr));

    // Enabling the parent again leaves the child's own choice.
    inner->setEnabled(true);
    EXPECT_FALSE(ISENABLED(off));
}

TEST(EndErrorTest, ErrorsGoQuietlyToTheRecoveryBlockWhileInstalled)
{
    int outerCalls = 0;
    kv::ErrorHandlerScope outer([&](const kv::Error &) { ++outerCalls; });
    bool recovered = false;
    {
        kv::ErrorHandlerScope quiet(ENDERROR);
        try {
            kv::raise(kv::Error(QStringLiteral("AutoCAD"), 5, QStringLiteral("busy")));
        } catch (const kv::Error &) {
            recovered = true;
        }
    }
    EXPECT_TRUE(recovered);
    EXPECT_EQ(outerCalls, 0);

    // Leaving the scope brings the handler before it back.
    try {
        kv::raise(kv::Error(QStringLiteral("AutoCAD"), 5, QStringLiteral("busy")));
    } catch (const kv::Error &) {
    }
    EXPECT_EQ(outerCalls, 1);
    DEB(QStringLiteral("anything"));
}

} // namespace
