#include "optionsfixture.h"

#include "gui/registryaccess.h"
#include "platform/registry/registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace optionstest;

namespace {

QStringList storedTopobaseOptions()
{
    return stored({"TB-NAME", "TB-DIENST", "TB-PROTOTYP", "TB_BASIS_UNLOAD"});
}

} // namespace

TEST_F(OptionsTest, TheTopobasePageShowsAndStoresNameServicePrototypeAndTheUnloadChoice)
{
    struct Case
    {
        const char *unload;  // stored "TB_BASIS_UNLOAD"; null: missing
        bool ticked;
    };
    const Case cases[] = {{"1", true}, {nullptr, false}, {"", false}, {"0", false}, {"ja", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unload ? c.unload : "missing");
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("TB-NAME"), QStringLiteral("ZONARA_TB"));
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("TB-DIENST"), QStringLiteral("TBSERVER"));
        RegistryWrite(kCurrentUser, kExtras, QStringLiteral("TB-PROTOTYP"), QStringLiteral("C:\\ZONARA\\SYS\\TB.DWG"));
        kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, kExtras, QStringLiteral("TB_BASIS_UNLOAD"));
        if (c.unload)
            RegistryWrite(kCurrentUser, kExtras, QStringLiteral("TB_BASIS_UNLOAD"), QString::fromLatin1(c.unload));
        WDLGEXTRAS dialog(nullptr);
        EXPECT_EQ(QStringList({control<QLineEdit>(dialog, "SLETBNAME")->text(),
                               control<QLineEdit>(dialog, "SLETBDIENST")->text(),
                               control<QLineEdit>(dialog, "SLETBPROTOTYP")->text()}),
                  QStringList({"ZONARA_TB", "TBSERVER", "C:\\ZONARA\\SYS\\TB.DWG"}));
        EXPECT_EQ(control<QCheckBox>(dialog, "CHKTBBASIS")->isChecked(), c.ticked);
        EXPECT_FALSE(applyEnabled(dialog));

        control<QLineEdit>(dialog, "SLETBDIENST")->setText(QStringLiteral("TBNEU"));
        EXPECT_TRUE(applyEnabled(dialog));
        control<QPushButton>(dialog, "PBSAVE")->click();
        EXPECT_EQ(storedTopobaseOptions(),
                  QStringList({"ZONARA_TB", "TBNEU", "C:\\ZONARA\\SYS\\TB.DWG", c.ticked ? "1" : "0"}));

        control<QCheckBox>(dialog, "CHKTBBASIS")->click();
        EXPECT_TRUE(applyEnabled(dialog));
        dialog.PBOK();
        EXPECT_EQ(stored("TB_BASIS_UNLOAD"), c.ticked ? "0" : "1");
    }
}

TEST_F(OptionsTest, ThePrototypeIsChosenInTheSysFolderAndACancelChangesNothing)
{
    WDLGEXTRAS dialog(nullptr);
    auto *field = control<QLineEdit>(dialog, "SLETBPROTOTYP");
    auto *button = control<QPushButton>(dialog, "PBPROTOTYP");

    ui.cancelFiles();
    button->click();
    EXPECT_EQ(field->text(), "");

    dialog.CHKSAVE(false);
    ui.answerFiles({QStringLiteral("C:\\ZONARA\\SYS\\ZATOPOBASE.DWG")});
    button->click();
    EXPECT_EQ(field->text(), "C:\\ZONARA\\SYS\\ZATOPOBASE.DWG");
    EXPECT_TRUE(applyEnabled(dialog));

    ASSERT_EQ(ui.fileRequests().size(), 2);
    const kv::FileRequest &request = ui.fileRequests().first();
    EXPECT_EQ(describe(request),
              "Zeichnungsvorlagendatei suchen... | Zeichnungsdatei *.DWG | C:\\ZONARA\\SYS\\ | ZATOPOBASE.DWG");
    EXPECT_EQ(request.owner, tabs(dialog)->widget(5));
}

// The form carries a password row of an older version; it is never shown and
// nothing goes into it or comes out of it.
TEST_F(OptionsTest, TheTopobasePageNeverShowsOrStoresAPassword)
{
    WDLGEXTRAS dialog(nullptr);
    dialog.show();
    tabs(dialog)->setCurrentIndex(5);
    auto *label = control<QLabel>(dialog, "FTTBPW");
    auto *field = control<QLineEdit>(dialog, "SLETBPW");
    EXPECT_TRUE(tabs(dialog)->currentWidget()->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->text(), "");

    field->setText(QStringLiteral("geheim"));
    EXPECT_FALSE(applyEnabled(dialog));
    dialog.PBOK();

    const QStringList names = kv::Registry::instance().valueNames(kv::RegRoot::CurrentUser, kExtras);
    EXPECT_EQ(names.filter(QStringLiteral("TB"), Qt::CaseInsensitive),
              QStringList({"TB-DIENST", "TB-NAME", "TB-PROTOTYP", "TB_BASIS_UNLOAD"}));
    for (const QString &name : names)
        EXPECT_NE(RegistryReadString(kCurrentUser, kExtras, name), "geheim") << name.toStdString();
}
