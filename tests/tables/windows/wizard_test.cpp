// The new-project wizard as the user drives it: opened through the main
// menu's "Projekt neu", typed into and stepped through by its buttons; what
// it proposes, what it refuses, and what Fertig and Abbrechen leave in the
// register and on disk.

#include "tables/windows/wdtaprojektneu.h"
#include "tables/windows/wsdta_neuesprojektbild.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "gui/inifilespec.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "options/extrasoptions.h"
#include "tables/pm_db.h"
#include "tables/server/dbautoinc.h"

#include "explorerlisting.h"
#include "registerwindowsfixture.h"
#include "typing.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <string>

namespace {

const QString kProjects = QStringLiteral("C:\\Projekte\\");

class WizardTest : public RegisterWindowsTest
{
protected:
    // The base folder of new projects as the options dialog stores it.
    static void setProjectFolder(const QString &folder)
    {
        RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, options::kProjectFolder, folder);
    }

    // Opens the wizard through the main menu's "Projekt neu" (item 7717).
    static WDTAPROJEKTNEU *openWizard(MYSHELLWINDOW &shell)
    {
        shell.shellMenu()->itemAction(7717)->trigger();
        WDTAPROJEKTNEU *wizard = shown<WDTAPROJEKTNEU>();
        EXPECT_TRUE(wizard);
        return wizard;
    }

    static QLineEdit *edit(QWidget *wizard) { return wizard->findChild<QLineEdit *>(QStringLiteral("SLE_NEU")); }
    static QString editText(QWidget *wizard) { return edit(wizard)->text(); }
    static QString caption(QWidget *wizard)
    {
        return wizard->findChild<QGroupBox *>(QStringLiteral("GB_PROJEKTNEU"))->title();
    }
    static QString heading(QWidget *wizard)
    {
        return wizard->findChild<QLabel *>(QStringLiteral("FT_PROJEKTNAME"))->text();
    }
    static QPushButton *button(QWidget *wizard, const char *name)
    {
        return wizard->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Replaces the edit field's text as the user does: select all, delete, type.
    static void type(QWidget *wizard, const QString &text)
    {
        QLineEdit *field = edit(wizard);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        testsupport::typeText(field, text);
    }

    // Types the description, a line at a time.
    static void typeDescription(QWidget *wizard, const QString &text)
    {
        auto *field = wizard->findChild<QPlainTextEdit *>(QStringLiteral("MLE_INFO"));
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(field, Qt::Key_Return);
            testsupport::typeText(field, lines.at(i));
        }
    }

    // Names the project and takes every proposal up to the last step.
    static void toLastStep(WDTAPROJEKTNEU *wizard, const QString &name)
    {
        type(wizard, name);
        for (int step = 1; step < 8; ++step)
            click(wizard, QStringLiteral("PB_WEITER"));
        EXPECT_EQ(wizard->step(), 8);
    }

    // The record of the project of that name; an empty one when there is none.
    static Record recordOf(const QString &name)
    {
        for (const Record &record : records()) {
            if (record.values.value(QStringLiteral("P_NAME")).toString() == name)
                return record;
        }
        return {};
    }

    static QStringList folders(const Record &record)
    {
        QStringList folders;
        for (const char *field : {"Z_PFAD", "R_PFAD", "S_PFAD", "T_PFAD", "K_PFAD", "M_PFAD"})
            folders.append(record.values.value(QString::fromLatin1(field)).toString());
        return folders;
    }

    static QStringList openProjects(const MYSHELLWINDOW &shell)
    {
        QStringList names;
        for (const MYSHELLWINDOW::ProjectEntry &entry : shell.APROJEKTE())
            names.append(entry.name);
        return names;
    }
};

// --- Proposals ---

struct ProposalCase
{
    const char *what;
    QString projectFolder;     // PROJEKT_PFAD; empty: none stored
    QMap<int, QString> typed;  // by step: typed over the proposal
    QStringList proposals;     // shown on arriving at steps 2 to 7
    QStringList stored;        // Z_PFAD, R_PFAD, S_PFAD, T_PFAD, K_PFAD, M_PFAD
};

void PrintTo(const ProposalCase &c, std::ostream *out)
{
    *out << c.what;
}

class WizardProposals : public WizardTest, public ::testing::WithParamInterface<ProposalCase>
{
};

TEST_P(WizardProposals, NextProposesEachFolderAndFertigStoresThemNormalised)
{
    const ProposalCase &c = GetParam();
    if (!c.projectFolder.isEmpty())
        setProjectFolder(c.projectFolder);
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        type(wizard, QStringLiteral("Hafen"));
        click(wizard, QStringLiteral("PB_WEITER"));
        QStringList proposals;
        for (int step = 2; step <= 7; ++step) {
            proposals.append(editText(wizard));
            if (c.typed.contains(step))
                type(wizard, c.typed.value(step));
            click(wizard, QStringLiteral("PB_WEITER"));
        }
        EXPECT_EQ(proposals, c.proposals);
        click(wizard, QStringLiteral("PB_FERTIG"));

        const Record record = recordOf(QStringLiteral("Hafen"));
        EXPECT_EQ(folders(record), c.stored);
        for (const QString &folder : c.stored)
            EXPECT_TRUE(folderExists(folder)) << qPrintable(folder);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WizardProposals,
    ::testing::Values(
        ProposalCase{"below the project folder",
                     kProjects,
                     {},
                     {"C:\\Projekte\\Hafen\\CAD", "C:\\Projekte\\Hafen\\CAD", "C:\\Projekte\\Hafen\\SACHDAT",
                      "C:\\Projekte\\Hafen\\TEXTE", "C:\\Projekte\\Hafen\\TABELLEN", "C:\\Projekte\\Hafen\\MULTIMEDIA"},
                     {"C:\\Projekte\\Hafen\\CAD\\", "C:\\Projekte\\Hafen\\CAD\\", "C:\\Projekte\\Hafen\\SACHDAT\\",
                      "C:\\Projekte\\Hafen\\TEXTE\\", "C:\\Projekte\\Hafen\\TABELLEN\\",
                      "C:\\Projekte\\Hafen\\MULTIMEDIA\\"}},
        ProposalCase{"no project folder: the start drive",
                     {},
                     {},
                     {"C:\\Hafen\\CAD", "C:\\Hafen\\CAD", "C:\\Hafen\\SACHDAT", "C:\\Hafen\\TEXTE",
                      "C:\\Hafen\\TABELLEN", "C:\\Hafen\\MULTIMEDIA"},
                     {"C:\\Hafen\\CAD\\", "C:\\Hafen\\CAD\\", "C:\\Hafen\\SACHDAT\\", "C:\\Hafen\\TEXTE\\",
                      "C:\\Hafen\\TABELLEN\\", "C:\\Hafen\\MULTIMEDIA\\"}},
        ProposalCase{"a raster folder not ending in CAD is proposed on",
                     kProjects,
                     {{3, "C:\\Luftbilder\\Hafen"}},
                     {"C:\\Projekte\\Hafen\\CAD", "C:\\Projekte\\Hafen\\CAD", "C:\\Luftbilder\\Hafen",
                      "C:\\Luftbilder\\Hafen", "C:\\Luftbilder\\Hafen", "C:\\Luftbilder\\Hafen"},
                     {"C:\\Projekte\\Hafen\\CAD\\", "C:\\Luftbilder\\Hafen\\", "C:\\Luftbilder\\Hafen\\",
                      "C:\\Luftbilder\\Hafen\\", "C:\\Luftbilder\\Hafen\\", "C:\\Luftbilder\\Hafen\\"}},
        ProposalCase{"folders without drive get the current one",
                     kProjects,
                     {{2, "Daten"}, {3, "\\Daten"}},
                     {"C:\\Projekte\\Hafen\\CAD", "Daten", "\\Daten", "\\Daten", "\\Daten", "\\Daten"},
                     {"C:\\Daten\\", "C:\\Daten\\", "C:\\Daten\\", "C:\\Daten\\", "C:\\Daten\\", "C:\\Daten\\"}}));

TEST_F(WizardTest, BackShowsWhatIsHeldDropsWhatWasTypedAndLaterFoldersStay)
{
    setProjectFolder(kProjects);
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        EXPECT_EQ(heading(wizard), QStringLiteral("Namenlos"));
        EXPECT_EQ(caption(wizard), QStringLiteral("Projektname"));
        EXPECT_FALSE(button(wizard, "PB_BACK")->isEnabled());
        EXPECT_FALSE(button(wizard, "PB_SUCHEN")->isVisibleTo(wizard));

        type(wizard, QStringLiteral("Hafen"));
        for (int step = 1; step <= 4; ++step)
            click(wizard, QStringLiteral("PB_WEITER"));
        ASSERT_EQ(wizard->step(), 5);
        EXPECT_EQ(heading(wizard), QStringLiteral("Hafen"));
        EXPECT_EQ(caption(wizard), QStringLiteral("Verzeichnis für Texte und Schriftverkehr"));
        EXPECT_TRUE(button(wizard, "PB_SUCHEN")->isVisibleTo(wizard));

        // Typed on step 5 and left by Back: not kept.
        type(wizard, QStringLiteral("C:\\Egal"));
        click(wizard, QStringLiteral("PB_BACK"));
        EXPECT_EQ(editText(wizard), QStringLiteral("C:\\Projekte\\Hafen\\SACHDAT"));
        click(wizard, QStringLiteral("PB_BACK"));
        click(wizard, QStringLiteral("PB_BACK"));
        ASSERT_EQ(wizard->step(), 2);
        EXPECT_EQ(editText(wizard), QStringLiteral("C:\\Projekte\\Hafen\\CAD"));

        // A new drawings folder: the raster and attribute-data folders held
        // stay; the texts step, never left forward, gets its proposal.
        type(wizard, QStringLiteral("C:\\Plaene\\Hafen"));
        click(wizard, QStringLiteral("PB_WEITER"));
        EXPECT_EQ(editText(wizard), QStringLiteral("C:\\Projekte\\Hafen\\CAD"));
        click(wizard, QStringLiteral("PB_WEITER"));
        EXPECT_EQ(editText(wizard), QStringLiteral("C:\\Projekte\\Hafen\\SACHDAT"));
        click(wizard, QStringLiteral("PB_WEITER"));
        EXPECT_EQ(editText(wizard), QStringLiteral("C:\\Projekte\\Hafen\\TEXTE"));
        click(wizard, QStringLiteral("PB_WEITER"));
        click(wizard, QStringLiteral("PB_WEITER"));
        click(wizard, QStringLiteral("PB_WEITER"));

        // The last step: the description in place of the explanation; Back
        // keeps it.
        ASSERT_EQ(wizard->step(), 8);
        EXPECT_EQ(caption(wizard), QStringLiteral("Projektinformationen"));
        EXPECT_FALSE(button(wizard, "PB_WEITER")->isVisibleTo(wizard));
        EXPECT_TRUE(button(wizard, "PB_FERTIG")->isVisibleTo(wizard));
        EXPECT_FALSE(edit(wizard)->isVisibleTo(wizard));
        typeDescription(wizard, QStringLiteral("Hafenerweiterung"));
        click(wizard, QStringLiteral("PB_BACK"));
        EXPECT_EQ(editText(wizard), QStringLiteral("C:\\Projekte\\Hafen\\MULTIMEDIA"));
        click(wizard, QStringLiteral("PB_WEITER"));
        click(wizard, QStringLiteral("PB_FERTIG"));

        const Record record = recordOf(QStringLiteral("Hafen"));
        EXPECT_EQ(folders(record),
                  (QStringList{"C:\\Plaene\\Hafen\\", "C:\\Projekte\\Hafen\\CAD\\", "C:\\Projekte\\Hafen\\SACHDAT\\",
                               "C:\\Projekte\\Hafen\\TEXTE\\", "C:\\Projekte\\Hafen\\TABELLEN\\",
                               "C:\\Projekte\\Hafen\\MULTIMEDIA\\"}));
        EXPECT_EQ(record.values.value(QStringLiteral("INFO")), QStringLiteral("Hafenerweiterung"));
    });
}

// --- Names ---

TEST_F(WizardTest, NameOfAProjectInTheRegisterIsRefusedAPrefixIsNot)
{
    addRecord(QStringLiteral("HAFENCITY"));
    addRecord(QStringLiteral("Werft"));
    const struct
    {
        QString typed;
        bool accepted;
    } cases[] = {
        {"Hafen", true},     // only the beginning of HAFENCITY
        {"Werft2", true},    // only begins with Werft
        {"WERFT", false},    // the same name in other letters
        {"  werft  ", false},
    };
    run([&](MYSHELLWINDOW &shell) {
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.typed));
            WDTAPROJEKTNEU *wizard = openWizard(shell);
            ASSERT_TRUE(wizard);
            type(wizard, c.typed);
            if (!c.accepted)
                ui.answerMessage(kv::MessageAnswer::Ok);
            const qsizetype shownBefore = ui.messages().size();
            click(wizard, QStringLiteral("PB_WEITER"));
            if (c.accepted) {
                EXPECT_EQ(wizard->step(), 2);
                EXPECT_EQ(ui.messages().size(), shownBefore);
            } else {
                EXPECT_EQ(wizard->step(), 1);
                EXPECT_EQ(editText(wizard), c.typed);
                ASSERT_EQ(ui.messages().size(), shownBefore + 1);
                EXPECT_EQ(ui.messages().last(),
                          (kv::MessageRequest{.owner = wizard,
                                              .text = QStringLiteral("Das Projekt >werft< existiert bereits! Wählen "
                                                                     "Sie im Menü 'Projekt öffnen' oder geben Sie "
                                                                     "einen anderen Projektnamen ein!")
                                                          .replace(QStringLiteral("werft"), c.typed.trimmed()),
                                              .caption = QStringLiteral("Neues Projekt"),
                                              .icon = kv::MessageIcon::Warning}));
            }
            click(wizard, QStringLiteral("PB_ABBRUCH"));
            deleteClosedWindows();
        }

        // Blanks alone cannot go on.
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        EXPECT_FALSE(button(wizard, "PB_WEITER")->isEnabled());
        type(wizard, QStringLiteral("   "));
        EXPECT_FALSE(button(wizard, "PB_WEITER")->isEnabled());
        type(wizard, QStringLiteral(" Dock "));
        EXPECT_TRUE(button(wizard, "PB_WEITER")->isEnabled());
        click(wizard, QStringLiteral("PB_ABBRUCH"));
    });
    EXPECT_EQ(records().size(), 2);
}

// --- Names and folders longer than their fields ---

struct LongCase
{
    const char *what;
    int baseLength;   // PROJEKT_PFAD, "C:\\...\\" of this many characters
    int nameLength;
    int refusedAt;    // the step that refuses; 0: Fertig writes the project
    const char *field;
};

void PrintTo(const LongCase &c, std::ostream *out)
{
    *out << c.what;
}

class WizardLongValues : public WizardTest, public ::testing::WithParamInterface<LongCase>
{
protected:
    // A Windows-form folder of exactly that many characters, ending in "\\".
    static QString folderOfLength(int length)
    {
        QString folder = QStringLiteral("C:\\");
        while (folder.size() + 11 < length)
            folder += QStringLiteral("Abschnitt\\");
        return folder + QString(length - folder.size() - 1, u'P') + u'\\';
    }
};

// The stored folders are the base, the name and one of CAD, SACHDAT, TEXTE,
// TABELLEN and MULTIMEDIA: each step refuses the first that would not fit
// its field of 200 characters, so nothing is cut and no folder is made.
TEST_P(WizardLongValues, ANameOrFolderLongerThanItsFieldIsRefusedAtItsStep)
{
    const LongCase &c = GetParam();
    const QString base = folderOfLength(c.baseLength);
    ASSERT_EQ(base.size(), c.baseLength);
    setProjectFolder(base);
    const QString name = QStringLiteral("Hafen") + QString(c.nameLength - 5, u'x');
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        type(wizard, name);
        if (c.refusedAt != 0)
            ui.answerMessage(kv::MessageAnswer::Ok);
        for (int step = 1; step < 8 && wizard->step() == step; ++step)
            click(wizard, QStringLiteral("PB_WEITER"));
        if (c.refusedAt == 0) {
            ASSERT_EQ(wizard->step(), 8);
            click(wizard, QStringLiteral("PB_FERTIG"));
            return;
        }
        EXPECT_EQ(wizard->step(), c.refusedAt);
        ASSERT_FALSE(ui.messages().isEmpty());
        const kv::MessageRequest &refusal = ui.messages().last();
        EXPECT_EQ(refusal.caption, QStringLiteral("Neues Projekt"));
        EXPECT_EQ(refusal.icon, kv::MessageIcon::Warning);
        EXPECT_TRUE(refusal.text.contains(QStringLiteral(", das Feld %1 fasst höchstens 200 Zeichen.").arg(c.field)))
            << qPrintable(refusal.text);
        EXPECT_TRUE(refusal.text.startsWith(c.refusedAt == 1 ? QStringLiteral("Der Projektname ist zu lang")
                                                             : QStringLiteral("Das Verzeichnis für ")))
            << qPrintable(refusal.text);
        click(wizard, QStringLiteral("PB_ABBRUCH"));
    });
    if (c.refusedAt != 0) {
        EXPECT_TRUE(records().isEmpty());
        EXPECT_FALSE(folderExists(base));
        return;
    }
    ASSERT_EQ(records().size(), 1);
    const Record record = records().first();
    EXPECT_EQ(record.values.value(QStringLiteral("P_NAME")).toString(), name);
    const QString project = base + name + u'\\';
    const QStringList expected{project + "CAD\\", project + "CAD\\", project + "SACHDAT\\", project + "TEXTE\\",
                               project + "TABELLEN\\", project + "MULTIMEDIA\\"};
    EXPECT_EQ(folders(record), expected);
    for (const QString &folder : expected)
        EXPECT_TRUE(folderExists(folder)) << qPrintable(folder);
}

// A base folder of 12 characters: the drawings folder takes 17
// characters besides the name, SACHDAT 21, TEXTE 19, TABELLEN 22, MULTIMEDIA 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardLongValues,
    ::testing::Values(LongCase{"a name longer than P_NAME", 12, 201, 1, "P_NAME"},
                      LongCase{"195 characters: the drawings folder", 12, 195, 2, "Z_PFAD"},
                      LongCase{"SACHDAT is the first too long", 12, 180, 4, "S_PFAD"},
                      LongCase{"TABELLEN is the first too long", 12, 179, 6, "K_PFAD"},
                      LongCase{"MULTIMEDIA is the first too long", 12, 177, 7, "M_PFAD"},
                      LongCase{"everything just fits", 12, 176, 0, ""},
                      LongCase{"a deep base folder and an ordinary name", 190, 12, 2, "Z_PFAD"},
                      LongCase{"a deep base folder, MULTIMEDIA too long", 60, 130, 7, "M_PFAD"}));

// The register holds Windows-1252 only: a character outside it would be
// stored as "?", so that "Łódź" and "Śódź" became one name. Such input is
// refused on its step, naming the character; the wizard stays there, and
// what is typed instead is stored as typed.
TEST_F(WizardTest, ACharacterTheRegisterCannotHoldIsRefusedOnItsStepAndNamed)
{
    setProjectFolder(kProjects);
    const struct
    {
        int step;         // where it is typed; 8: the description, refused by Fertig
        QString typed;
        QString label;    // the step's caption
        QString refused;  // the character and its code as the message names them
        QString instead;  // typed then, and stored
    } cases[] = {
        {1, QStringLiteral("Łódź"), QStringLiteral("Projektname"), QStringLiteral("\"Ł\" (U+0141)"), QStringLiteral("Lodz")},
        {1, QStringLiteral("Śódź"), QStringLiteral("Projektname"), QStringLiteral("\"Ś\" (U+015A)"), QStringLiteral("Sodz")},
        {1, QStringLiteral("Hafen 🚢"), QStringLiteral("Projektname"), QStringLiteral("\"🚢\" (U+1F6A2)"),
         QStringLiteral("Hafen – Café 5 €")},
        {2, QStringLiteral("C:\\Projekte\\Gdańsk\\CAD"), QStringLiteral("Verzeichnis für Zeichnungen"),
         QStringLiteral("\"ń\" (U+0144)"), QStringLiteral("C:\\Projekte\\Gdansk\\CAD")},
        {8, QStringLiteral("Plan für Łódź"), QStringLiteral("Projektinformationen"), QStringLiteral("\"Ł\" (U+0141)"),
         QStringLiteral("Plan für Lodz")},
    };
    run([&](MYSHELLWINDOW &shell) {
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.typed));
            WDTAPROJEKTNEU *wizard = openWizard(shell);
            ASSERT_TRUE(wizard);
            if (c.step > 1)
                type(wizard, QStringLiteral("Projekt %1").arg(records().size() + 1));
            while (wizard->step() < c.step)
                click(wizard, QStringLiteral("PB_WEITER"));
            const char *next = c.step == 8 ? "PB_FERTIG" : "PB_WEITER";
            const auto enter = [&](const QString &text) {
                if (c.step == 8) {
                    wizard->findChild<QPlainTextEdit *>(QStringLiteral("MLE_INFO"))->clear();
                    typeDescription(wizard, text);
                } else {
                    type(wizard, text);
                }
            };
            enter(c.typed);
            ui.answerMessage(kv::MessageAnswer::Ok);
            const qsizetype before = ui.messages().size();
            click(wizard, QString::fromLatin1(next));
            ASSERT_EQ(ui.messages().size(), before + 1);
            EXPECT_EQ(ui.messages().last(),
                      (kv::MessageRequest{.owner = wizard,
                                          .text = QStringLiteral("Das Feld \"%1\" enthält das Zeichen %2, das die "
                                                                 "Tabellen nicht speichern können.\r\nBitte ersetzen "
                                                                 "Sie es durch ein Zeichen des Zeichensatzes "
                                                                 "Windows-1252.")
                                                      .arg(c.label, c.refused),
                                          .caption = QStringLiteral("Neues Projekt"),
                                          .icon = kv::MessageIcon::Warning}));
            EXPECT_EQ(wizard->step(), c.step);

            enter(c.instead);
            if (c.step < 8) {
                click(wizard, QStringLiteral("PB_WEITER"));
                while (wizard->step() < 8)
                    click(wizard, QStringLiteral("PB_WEITER"));
            }
            click(wizard, QStringLiteral("PB_FERTIG"));
            deleteClosedWindows();
            EXPECT_EQ(shown<WDTAPROJEKTNEU>(), nullptr);
            const Record stored = records().last();
            const char *field = c.step == 1 ? "P_NAME" : c.step == 2 ? "Z_PFAD" : "INFO";
            EXPECT_EQ(stored.values.value(QString::fromLatin1(field)).toString(),
                      c.step == 2 ? c.instead + u'\\' : c.instead);
        }
    });
    for (const Record &record : records()) {
        for (const QVariant &value : record.values)
            EXPECT_FALSE(value.toString().contains(u'?')) << qPrintable(value.toString());
    }
}

// --- Fertig and Abbrechen ---

TEST_F(WizardTest, FertigAppendsTheProjectMakesItsFoldersAndOpensIt)
{
    setProjectFolder(kProjects);
    addRecord(QStringLiteral("Werft"));
    run([&](MYSHELLWINDOW &shell) {
        EXPECT_FALSE(shell.PROJEKTCHANGED());
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Zonara Korvanel 5 Projekt-Assistent"));
        toLastStep(wizard, QStringLiteral("Hafen Süd"));
        typeDescription(wizard, QStringLiteral("Bebauungsplan Nr. 12\nEntwurf"));
        click(wizard, QStringLiteral("PB_FERTIG"));
        deleteClosedWindows();

        EXPECT_EQ(shown<WDTAPROJEKTNEU>(), nullptr);
        EXPECT_TRUE(shell.PROJEKTCHANGED());
        EXPECT_EQ(openProjects(shell), QStringList{"Hafen Süd"});

        const QList<Record> all = records();
        ASSERT_EQ(all.size(), 2);
        const Record &record = all.last();
        EXPECT_FALSE(record.deleted);
        // A fresh number from the counter the start keeps open.
        const int number = record.values.value(QStringLiteral("P_NR")).toInt();
        EXPECT_NE(number, kOlderNumber);
        EXPECT_EQ(GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER"))->NewID(QStringLiteral("P_NR")), number + 1);

        const QDateTime now = clock.currentDateTime();
        const QString folder = QStringLiteral("C:\\Projekte\\Hafen Süd\\");
        QVariantMap expected{
            {"P_NR", number},
            {"P_NAME", "Hafen Süd"},
            {"INFO", "Bebauungsplan Nr. 12\r\nEntwurf"},
            {"Z_PFAD", folder + "CAD\\"},
            {"R_PFAD", folder + "CAD\\"},
            {"S_PFAD", folder + "SACHDAT\\"},
            {"T_PFAD", folder + "TEXTE\\"},
            {"K_PFAD", folder + "TABELLEN\\"},
            {"M_PFAD", folder + "MULTIMEDIA\\"},
            {"FIRSTTIME", now.time().toString(QStringLiteral("hh:mm:ss"))},
            {"FIRSTWRITE", now.date()},
            {"LASTTIME", now.time().toString(QStringLiteral("hh:mm:ss"))},
            {"LASTWRITE", now.date()},
            {"ERZEUGER", globals().gcComputerName.left(20)},
        };
        for (auto field = record.values.cbegin(); field != record.values.cend(); ++field) {
            if (expected.contains(field.key()))
                EXPECT_EQ(field.value(), expected.value(field.key())) << qPrintable(field.key());
            else
                EXPECT_TRUE(field.value().toString().isEmpty()) << qPrintable(field.key()) << " is not blank";
        }
        for (const QString &created : folders(record))
            EXPECT_TRUE(folderExists(created)) << qPrintable(created);
    });
}

TEST_F(WizardTest, AbbrechenOnTheLastStepWritesNothingAndMakesNoFolder)
{
    setProjectFolder(kProjects);
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        toLastStep(wizard, QStringLiteral("Hafen"));
        typeDescription(wizard, QStringLiteral("verworfen"));
        click(wizard, QStringLiteral("PB_ABBRUCH"));
        deleteClosedWindows();
        EXPECT_EQ(shown<WDTAPROJEKTNEU>(), nullptr);
        EXPECT_FALSE(shell.PROJEKTCHANGED());
        EXPECT_TRUE(shell.APROJEKTE().isEmpty());
    });
    EXPECT_TRUE(records().isEmpty());
    EXPECT_FALSE(folderExists(kProjects));
}

TEST_F(WizardTest, AFolderThatCannotBeMadeIsNamedAndNothingIsWritten)
{
    setProjectFolder(kProjects);
    // A file where the project's folder would be.
    prefix.writeFile(QStringLiteral("C:\\Projekte\\Hafen"), "kein Ordner");
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        toLastStep(wizard, QStringLiteral("Hafen"));
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(wizard, QStringLiteral("PB_FERTIG"));
        EXPECT_EQ(ui.messages().last(),
                  (kv::MessageRequest{.owner = wizard,
                                      .text = QStringLiteral("Ich konnte das Verzeichnis C:\\Projekte\\Hafen\\CAD\\ "
                                                             "nicht anlegen!\r\nDas Projekt wurde nicht angelegt."),
                                      .caption = QStringLiteral("Neues Projekt"),
                                      .icon = kv::MessageIcon::Warning}));
        EXPECT_TRUE(records().isEmpty());
        EXPECT_FALSE(shell.PROJEKTCHANGED());
        EXPECT_TRUE(shell.APROJEKTE().isEmpty());
        ASSERT_EQ(shown<WDTAPROJEKTNEU>(), wizard);
        EXPECT_EQ(wizard->step(), 8);

        // With the file gone Fertig goes through: the dropped append left nothing behind.
        QFile::remove(prefix.host(QStringLiteral("C:\\Projekte\\Hafen")));
        click(wizard, QStringLiteral("PB_FERTIG"));
        ASSERT_EQ(records().size(), 1);
        EXPECT_EQ(records().first().values.value(QStringLiteral("P_NAME")), QStringLiteral("Hafen"));
        EXPECT_EQ(openProjects(shell), QStringList{"Hafen"});
    });
}

// Another workstation registers the name while the wizard stands on its last
// step: Fertig refuses it as step 1 would, writes nothing and stays.
TEST_F(WizardTest, ANameRegisteredElsewhereMeanwhileIsRefusedAtFertig)
{
    setProjectFolder(kProjects);
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        toLastStep(wizard, QStringLiteral("Hafen"));
        {
            PM_DB elsewhere; // a handle of its own, as another process has
            elsewhere.Append();
            elsewhere.FieldPut(u"P_NR", kOlderNumber);
            elsewhere.FieldPut(u"P_NAME", QStringLiteral("HAFEN"));
            elsewhere.Commit();
            elsewhere.Close();
        }
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(wizard, QStringLiteral("PB_FERTIG"));
        EXPECT_EQ(ui.messages().last(),
                  (kv::MessageRequest{.owner = wizard,
                                      .text = QStringLiteral("Das Projekt >Hafen< existiert bereits! Wählen Sie im "
                                                             "Menü 'Projekt öffnen' oder geben Sie einen anderen "
                                                             "Projektnamen ein!"),
                                      .caption = QStringLiteral("Neues Projekt"),
                                      .icon = kv::MessageIcon::Warning}));
        ASSERT_EQ(records().size(), 1);
        EXPECT_EQ(records().first().values.value(QStringLiteral("P_NAME")), QStringLiteral("HAFEN"));
        EXPECT_FALSE(folderExists(kProjects));
        EXPECT_TRUE(shell.APROJEKTE().isEmpty());
        ASSERT_EQ(shown<WDTAPROJEKTNEU>(), wizard);
        EXPECT_EQ(wizard->step(), 8);
        click(wizard, QStringLiteral("PB_ABBRUCH"));
    });
}

// --- The creator ---

// A project made here whose drawings folder is gone is this computer's own:
// the explorer asks about it, also when the computer's name is longer than
// the register's creator field holds.
class WizardCreator : public WizardTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(WizardCreator, AProjectMadeHereIsAskedAboutWhenItsDrawingsFolderIsGone)
{
    const QString computer = QString::fromLatin1(GetParam());
    setProjectFolder(kProjects);
    run([&](MYSHELLWINDOW &shell) {
        globals().gcComputerName = computer;
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        toLastStep(wizard, QStringLiteral("Hafen"));
        click(wizard, QStringLiteral("PB_FERTIG"));
        deleteClosedWindows();
        EXPECT_EQ(recordOf(QStringLiteral("Hafen")).values.value(QStringLiteral("ERZEUGER")), computer.left(20));

        ASSERT_TRUE(QDir(prefix.host(QStringLiteral("C:\\Projekte\\Hafen\\CAD"))).removeRecursively());
        const qsizetype before = ui.messages().size();
        ui.answerMessage(kv::MessageAnswer::No);
        shell.shellMenu()->itemAction(7716)->trigger(); // "Projektexplorer"
        letExplorerList(qobject_cast<PROJEKTEXPLORER *>(shell.NPROJEKTLADEN()));
        ASSERT_EQ(ui.messages().size(), before + 1) << "the question about the project made here";
        EXPECT_TRUE(ui.messages().last().text.startsWith(
            QStringLiteral("Die Verzeichnisstruktur für das Projekt Hafen ist nicht mehr gültig!")));
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Projektinformation"));
        ASSERT_EQ(records().size(), 1) << "No keeps the project";
    });
}

INSTANTIATE_TEST_SUITE_P(
    ComputerNames, WizardCreator,
    ::testing::Values("PC1", "PLANUNGSAMT-ARBEITSP", "PLANUNGSAMT-ARBEITSPLATZ-07"),
    [](const ::testing::TestParamInfo<const char *> &info) {
        return std::to_string(std::strlen(info.param)) + "Characters";
    });

// --- Picture and project INI file ---

TEST_F(WizardTest, PictureIsTheWorkFoldersProjNeuBitmapAndNothingWithoutIt)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        EXPECT_TRUE(wizard->findChild<WSDTA_NEUESPROJEKTBILD *>()->hasPicture());
        click(wizard, QStringLiteral("PB_ABBRUCH"));

        QFile::remove(prefix.host(QStringLiteral("C:\\ZONARA\\DBK\\ProjNeu.BMP")));
        wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        EXPECT_FALSE(wizard->findChild<WSDTA_NEUESPROJEKTBILD *>()->hasPicture());
        wizard->findChild<WSDTA_NEUESPROJEKTBILD *>()->grab(); // paints nothing, and does not fail
        click(wizard, QStringLiteral("PB_ABBRUCH"));
    });
}

TEST_F(WizardTest, ProjektIniHoldsTheNameAndTheNormalisedFolders)
{
    run([&](MYSHELLWINDOW &shell) {
        WDTAPROJEKTNEU *wizard = openWizard(shell);
        ASSERT_TRUE(wizard);
        type(wizard, QStringLiteral("Hafen"));
        click(wizard, QStringLiteral("PB_WEITER"));
        type(wizard, QStringLiteral("\\Plaene"));
        for (int step = 2; step <= 7; ++step)
            click(wizard, QStringLiteral("PB_WEITER"));
        prefix.writeFile(QStringLiteral("C:\\Plaene\\keep"), "");
        wizard->WRITEPROJEKTINI(); // nothing in the program calls it

        const IniFileSpec ini(QStringLiteral("C:\\Plaene\\PROJEKT.INI"));
        EXPECT_EQ(ini.GetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Name")), QStringLiteral("Hafen"));
        EXPECT_EQ(ini.GetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("Nummer")), QStringLiteral("0"));
        EXPECT_EQ(ini.GetString(QStringLiteral("VERZEICHNISSE"), QStringLiteral("Zeichnungen")),
                  QStringLiteral("C:\\Plaene\\"));
        EXPECT_EQ(ini.GetString(QStringLiteral("VERZEICHNISSE"), QStringLiteral("Multimedia")),
                  QStringLiteral("C:\\Plaene\\"));
        click(wizard, QStringLiteral("PB_ABBRUCH"));
    });
}

} // namespace
