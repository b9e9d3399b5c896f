/*
 * Tests the AutoCAD page of WDLGEXTRAS against its registry values under kExtras. The tests cover
 * how missing or odd values load, which plot-style choice enables the free folder, and when the
 * template and profile come from the INI section "ACAD". They also cover what the Standard button
 * fills in, and how answers from the folder and file choosers reach the fields. Each test writes
 * registry values (and optionally an INI) first and only then builds the dialog, because the shown
 * values are read by the time construction returns. The fixture's `ui` double queues answers and
 * records every chooser request.
 */
#include "optionsfixture.h"

#include "gui/registryaccess.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace optionstest;

namespace {

// The values of the AutoCAD page, in the page's order.
QStringList storedAcadOptions()
{
    // The order matters: tests take mid(0, 2) for template and profile and mid(3) for the
    // plot-style choice and its folder.
    return stored({"ACAD-Prototyp", "ACAD-Profil", "MaximizeACADonStartup", "ACAD-Plotstiltabelle",
                   "ACAD-Plotstiltabelleverzeichnis"});
}

// Writes only when text is non-null, so a null case field leaves the value missing (if deleted
// before), while "" stores an empty value.
void store(const char *name, const char *text)
{
    if (text)
        RegistryWrite(kCurrentUser, kExtras, QString::fromUtf8(name), QString::fromUtf8(text));
}

} // namespace

// Adds readers for the plot-style group and the free folder's two controls, found by object name.
class AcadPageTest : public OptionsTest
{
protected:
    // The radio button of the plot-style group that is checked, by name; empty when none.
    QString checkedPlotStyle(const WDLGEXTRAS &dialog) const
    {
        // Checks in a fixed order and returns the first checked name, so at most one name comes
        // back even if several were checked.
        for (const char *name : {"RBZA", "RBPROJEKT", "RBFREI"}) {
            if (control<QRadioButton>(dialog, name)->isChecked())
                return QString::fromLatin1(name);
        }
        // An empty string matches no case's expected name, so a group with nothing checked fails
        // the comparison.
        return {};
    }

    // Whether the free folder's field and button are enabled, "1"/"0" each.
    QString freeFolderEnabled(const WDLGEXTRAS &dialog) const
    {
        // QString::number of a bool gives "1" or "0", so both enabled reads "11" and both disabled
        // "00".
        return QString::number(control<QLineEdit>(dialog, "SLEFREI")->isEnabled())
               + QString::number(control<QPushButton>(dialog, "PBFREI")->isEnabled());
    }
};

// The dialog writes a missing or empty maximise value while loading, and Cancel does not undo that
// write.
TEST_F(AcadPageTest, AMissingMaximiseChoiceIsStoredAs1WhileLoadingEvenWhenTheDialogIsCancelled)
{
    struct Case
    {
        const char *stored;  // null: missing
        const char *shown;
        const char *after;   // after Cancel
    };
    // Missing and "" both show ticked and end as "1"; "0" and "1" load as they are; "ja" shows
    // unticked yet stays "ja", so only a missing or empty value is rewritten.
    const Case cases[] = {{nullptr, "1", "1"}, {"", "1", "1"}, {"0", "0", "0"}, {"1", "1", "1"}, {"ja", "0", "ja"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // Deleted each round because store() writes nothing for null, and the previous case's
        // load-time write would otherwise remain.
        kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, kExtras, QStringLiteral("MaximizeACADonStartup"));
        store("MaximizeACADonStartup", c.stored);
        WDLGEXTRAS dialog(nullptr);
        EXPECT_EQ(ticked(control<QCheckBox>(dialog, "CHKBMAXIMIZEACAD")), c.shown);
        // The load-time write does not count as a user change, so Apply stays disabled.
        EXPECT_FALSE(applyEnabled(dialog));
        // Cancel is called directly on the dialog rather than through its button.
        dialog.PBABBRUCH();
        EXPECT_EQ(stored("MaximizeACADonStartup"), c.after);
    }
}

TEST_F(AcadPageTest, TheFreeFolderIsEnabledAndStoredOnlyWhileItIsTheChoice)
{
    struct Case
    {
        const char *name;
        const char *storedChoice;  // null: missing
        const char *click;         // a radio button the user clicks; null: none
        const char *checked;       // the radio button checked then
        const char *enabled;       // field and button
        QStringList after;         // "ACAD-Plotstiltabelle" and "ACAD-Plotstiltabelleverzeichnis" after Apply
    };
    const Case cases[] = {
        {"missing reads as the product's folder", nullptr, nullptr, "RBZA", "00", {"0", "E:\\ALT\\"}},
        {"the project's folder", "1", nullptr, "RBPROJEKT", "00", {"1", "E:\\ALT\\"}},
        {"the free folder", "2", nullptr, "RBFREI", "11", {"2", "F:\\NEU\\"}},
        {"free, then the product's folder", "2", "RBZA", "RBZA", "00", {"0", "E:\\ALT\\"}},
        {"the project's, then free", "1", "RBFREI", "RBFREI", "11", {"2", "F:\\NEU\\"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, kExtras, QStringLiteral("ACAD-Plotstiltabelle"));
        store("ACAD-Plotstiltabelle", c.storedChoice);
        store("ACAD-Plotstiltabelleverzeichnis", "E:\\ALT\\");
        WDLGEXTRAS dialog(nullptr);
        auto *field = control<QLineEdit>(dialog, "SLEFREI");
        // The stored folder is shown even while the field is disabled.
        EXPECT_EQ(field->text(), "E:\\ALT\\");
        if (c.click)
            control<QRadioButton>(dialog, c.click)->click();

        EXPECT_EQ(checkedPlotStyle(dialog), c.checked);
        EXPECT_EQ(freeFolderEnabled(dialog), c.enabled);
        // setText works on a disabled QLineEdit too, so this checks that Apply ignores the field
        // unless RBFREI is checked.
        field->setText(QStringLiteral("F:\\NEU\\"));
        // The text change alone is enough to enable Apply here.
        EXPECT_TRUE(applyEnabled(dialog));
        control<QPushButton>(dialog, "PBSAVE")->click();
        EXPECT_EQ(storedAcadOptions().mid(3), c.after);
    }
}

// Designated initializers let each case set only what it needs; every unset pointer stays null,
// meaning missing.
struct IniCase
{
    const char *name;
    const char *storedTemplate = nullptr;  // null: missing
    const char *storedProfile = nullptr;   // null: missing
    const char *ini = nullptr;             // the lines of the INI section "ACAD"; null: no INI file
    QStringList shown{};                   // template and profile shown, and stored by Apply
};

// Google Test finds this overload and prints the case's name in failure output instead of its
// bytes.
void PrintTo(const IniCase &c, std::ostream *os)
{
    *os << c.name;
}

// The body of the INI section, with CRLF line ends; the header is added in the test.
const char *const kIniAcad = "Prototyp=C:\\ZONARA\\SYS\\ALT.DWT\r\nProfil=Altprofil\r\n";

// Traced: the template comes from the INI only while the stored template is missing or empty. The
// profile then comes from the INI only if the stored profile is also missing or empty and the INI
// has one. A stored template leaves the profile empty even though the INI holds Altprofil.
const IniCase kIniCases[] = {
    {.name = "nothing stored: both from the INI", .ini = kIniAcad, .shown = {"C:\\ZONARA\\SYS\\ALT.DWT", "Altprofil"}},
    {.name = "an empty template and profile: both from the INI", .storedTemplate = "", .storedProfile = "",
     .ini = kIniAcad, .shown = {"C:\\ZONARA\\SYS\\ALT.DWT", "Altprofil"}},
    {.name = "an empty template keeps a stored profile", .storedTemplate = "", .storedProfile = "Mein Profil",
     .ini = kIniAcad, .shown = {"C:\\ZONARA\\SYS\\ALT.DWT", "Mein Profil"}},
    {.name = "an INI without profile keeps a stored one", .storedProfile = "Mein Profil",
     .ini = "Prototyp=C:\\ZONARA\\SYS\\ALT.DWT\r\n", .shown = {"C:\\ZONARA\\SYS\\ALT.DWT", "Mein Profil"}},
    {.name = "nothing anywhere", .shown = {"", ""}},
    {.name = "a stored template leaves the INI unread", .storedTemplate = "C:\\VORLAGE.DWT", .ini = kIniAcad,
     .shown = {"C:\\VORLAGE.DWT", ""}},
};

class AcadPageIni : public AcadPageTest, public ::testing::WithParamInterface<IniCase>
{
};

TEST_P(AcadPageIni, TakesTemplateAndProfileFromTheIniOnlyWhileNoTemplateIsStored)
{
    const IniCase &c = GetParam();
    store("ACAD-Prototyp", c.storedTemplate);
    store("ACAD-Profil", c.storedProfile);
    // With c.ini null no INI file is written at all, as in "nothing anywhere".
    if (c.ini)
        writeIni(QStringLiteral("[ACAD]\r\n") + QString::fromUtf8(c.ini));

    WDLGEXTRAS dialog(nullptr);
    EXPECT_EQ(QStringList({control<QLineEdit>(dialog, "SLEPROTOTYP")->text(),
                           control<QLineEdit>(dialog, "SLEPROFIL")->text()}),
              c.shown);
    // Values taken from the INI fill the fields without enabling Apply.
    EXPECT_FALSE(applyEnabled(dialog));

    // Called directly while Apply is disabled; it still writes the shown values, so INI values
    // become stored ones.
    dialog.PBSAVE();
    EXPECT_EQ(storedAcadOptions().mid(0, 2), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcadPageIni, ::testing::ValuesIn(kIniCases));

TEST_F(AcadPageTest, StandardFillsInTheProductsValuesAndStoresNothingBeforeApply)
{
    struct Case
    {
        const char *name;
        const char *workDir;
        const char *standardProfile;  // null: missing
        QStringList shown;            // template and profile
    };
    // Traced: "c:\\dbk\\kor\\Dbk\\" is upper-cased to C:\DBK\KOR\DBK\, its last DBK becomes SYS,
    // and Korvanel.DWT is appended. Trailing backslashes end as exactly one. The profile is
    // StandardProfile when non-empty, else "Zonara Korvanel".
    const Case cases[] = {
        {"the work folder in upper case, its SYS sibling", "c:\\zonara\\dbk\\", "Zonara_Korvanel_5",
         {"C:\\ZONARA\\SYS\\Korvanel.DWT", "Zonara_Korvanel_5"}},
        {"only the last DBK folder becomes SYS", "c:\\dbk\\kor\\Dbk\\", nullptr,
         {"C:\\DBK\\KOR\\SYS\\Korvanel.DWT", "Zonara Korvanel"}},
        {"an empty standard profile", "D:\\ZONARA\\DBK\\", "", {"D:\\ZONARA\\SYS\\Korvanel.DWT", "Zonara Korvanel"}},
        {"a work folder without its trailing backslash", "c:\\zonara\\dbk", nullptr,
         {"C:\\ZONARA\\SYS\\Korvanel.DWT", "Zonara Korvanel"}},
        {"a work folder with two trailing backslashes", "E:\\PLAN\\DBK\\\\", nullptr,
         {"E:\\PLAN\\SYS\\Korvanel.DWT", "Zonara Korvanel"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Deleted first so the null case finds StandardProfile missing rather than left over from
        // the previous round.
        kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, kProduct, QStringLiteral("StandardProfile"));
        RegistryWrite(kCurrentUser, kProduct, QStringLiteral("WorkDir"), QString::fromUtf8(c.workDir));
        if (c.standardProfile)
            RegistryWrite(kCurrentUser, kProduct, QStringLiteral("StandardProfile"),
                          QString::fromUtf8(c.standardProfile));
        // Template and profile are removed so the check before Apply can expect "-" for both.
        for (const char *name : {"ACAD-Prototyp", "ACAD-Profil"})
            kv::Registry::instance().deleteValue(kv::RegRoot::CurrentUser, kExtras, QString::fromLatin1(name));
        // Non-default values for the maximise box, the plot style and its folder, so that what
        // Standard resets and what it leaves is visible.
        store("MaximizeACADonStartup", "0");
        store("ACAD-Plotstiltabelle", "2");
        store("ACAD-Plotstiltabelleverzeichnis", "E:\\ALT\\");
        WDLGEXTRAS dialog(nullptr);
        // ASSERT ends the whole test, not only this round, if the free folder did not start
        // enabled.
        ASSERT_EQ(freeFolderEnabled(dialog), "11");

        control<QPushButton>(dialog, "PBSTANDARD")->click();

        EXPECT_EQ(QStringList({control<QLineEdit>(dialog, "SLEPROTOTYP")->text(),
                               control<QLineEdit>(dialog, "SLEPROFIL")->text()}),
                  c.shown);
        EXPECT_EQ(checkedPlotStyle(dialog), "RBZA");
        EXPECT_EQ(freeFolderEnabled(dialog), "00");
        EXPECT_FALSE(control<QCheckBox>(dialog, "CHKBMAXIMIZEACAD")->isChecked());
        EXPECT_TRUE(applyEnabled(dialog));
        // Standard only fills the controls; the registry is untouched until Apply.
        EXPECT_EQ(storedAcadOptions(), QStringList({"-", "-", "0", "2", "E:\\ALT\\"}));

        control<QPushButton>(dialog, "PBSAVE")->click();
        // Apply writes the filled template and profile and choice "0", and the old free folder
        // stays E:\ALT\.
        EXPECT_EQ(storedAcadOptions(), c.shown + QStringList({"0", "0", "E:\\ALT\\"}));
    }
}

TEST_F(AcadPageTest, TheFreeFolderIsChosenWithOneTrailingBackslashAndACancelChangesNothing)
{
    store("ACAD-Plotstiltabelle", "2");
    store("ACAD-Plotstiltabelleverzeichnis", "E:\\ALT\\");
    WDLGEXTRAS dialog(nullptr);
    auto *field = control<QLineEdit>(dialog, "SLEFREI");
    // Traced: an empty answer is a cancelled chooser and leaves the field; "D:\\PLOT" gains one
    // backslash; "D:\\" keeps its single one; a later cancel keeps "D:\\".
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("E:\\ALT\\")},
        {QStringLiteral("D:\\PLOT"), QStringLiteral("D:\\PLOT\\")},
        {QStringLiteral("D:\\"), QStringLiteral("D:\\")},
        {QString(), QStringLiteral("D:\\")},
    };
    for (const auto &[answer, shown] : cases) {
        SCOPED_TRACE(answer.toStdString());
        // Taken before the click so the request can be checked to start at the field's text, e.g.
        // "D:\\PLOT\\" in the third round.
        const QString before = field->text();
        ui.answerFolder(answer);
        control<QPushButton>(dialog, "PBFREI")->click();
        EXPECT_EQ(field->text(), shown);
        EXPECT_EQ(ui.folderRequests().last().initialFolder, before) << "the chooser starts at the field's folder";
        EXPECT_EQ(ui.folderRequests().last().title, "Standardverzeichnis für Verzeichnis für Plotstiltabellen");
        EXPECT_EQ(ui.folderRequests().last().owner, nullptr);
    }
    // The last chosen folder is what Apply stores.
    dialog.PBSAVE();
    EXPECT_EQ(stored("ACAD-Plotstiltabelleverzeichnis"), "D:\\");
}

TEST_F(AcadPageTest, TheTemplateIsChosenInTheSysFolderAndACancelChangesNothing)
{
    store("ACAD-Prototyp", "C:\\ZONARA\\SYS\\ALT.DWT");
    WDLGEXTRAS dialog(nullptr);
    auto *field = control<QLineEdit>(dialog, "SLEPROTOTYP");
    auto *button = control<QPushButton>(dialog, "PB_PROTOTYP");

    // The file chooser returns nothing, so the field keeps the stored template.
    ui.cancelFiles();
    button->click();
    EXPECT_EQ(field->text(), "C:\\ZONARA\\SYS\\ALT.DWT");

    ui.answerFiles({QStringLiteral("C:\\ZONARA\\SYS\\Korvanel.DWT")});
    button->click();
    EXPECT_EQ(field->text(), "C:\\ZONARA\\SYS\\Korvanel.DWT");
    EXPECT_TRUE(applyEnabled(dialog));

    // One request per click, cancelled or not.
    ASSERT_EQ(ui.fileRequests().size(), 2);
    const kv::FileRequest &request = ui.fileRequests().first();
    EXPECT_EQ(describe(request),
              "Zeichnungsvorlagendatei suchen... | Zeichnungsvorlagendatei *.DWT | C:\\ZONARA\\SYS\\ | *.DWT");
    // Unlike the folder choosers, which have no owner, the file chooser is owned by the AutoCAD
    // page at tab index 1.
    EXPECT_EQ(request.owner, tabs(dialog)->widget(1));
    EXPECT_EQ(request.mode, kv::FileDialogMode::Open);
}
