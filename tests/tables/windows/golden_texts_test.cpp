// The specified texts of the new-project wizard, the welcome page and the busy
// dialog, read from the windows as they show them: the wizard opened through
// "Projekt neu" and stepped through with Weiter, its folder dialog, the forms
// as they are built. The texts are the system's own, misspellings included
// ("Verzeichns", "Textvearbeitungsprogramm", "werden.Sie"): a well-meant
// correction must fail here.

#include "tables/windows/wdtaprojektneu.h"
#include "tables/windows/wdtaprojektneu_frm.h"

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "frame/welcome/wdlganimation.h"
#include "frame/welcome/wdlganimation_frm.h"
#include "frame/welcome/wdtawelcome.h"

#include "registerwindowsfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {

// window: the window and how it was reached; item: a control's name, "caption"
// for the window's title, or what else shows the text.
struct GoldenText
{
    const char *window;
    const char *item;
    const char *text;
};

const GoldenText kGolden[] = {
    {"wizard form", "caption", "Zonara Korvanel - Projektassistent"},
    {"wizard form", "FT_INFO", "Info zur Eingabezeile"},
    {"wizard from Projekt neu", "caption", "Zonara Korvanel 5 Projekt-Assistent"},
    {"wizard from Projekt neu", "FT_PROJEKTNAME", "Namenlos"},
    {"wizard from Projekt neu", "PB_WEITER", "&Weiter >"},
    {"wizard from Projekt neu", "PB_BACK", "< &Zurück"},
    {"wizard from Projekt neu", "PB_SUCHEN", "&Suchen..."},
    {"wizard from Projekt neu", "PB_FERTIG", "&Fertig"},
    {"wizard from Projekt neu", "PB_ABBRUCH", "&Abbrechen"},
    {"wizard step 1", "GB_PROJEKTNEU", "Projektname"},
    {"wizard step 1", "FT_INFO", "Bitte geben Sie im Eingabefeld den Namen für Ihr neues Zonara Korvanel 5 Projekt ein!"},
    {"wizard step 2", "GB_PROJEKTNEU", "Verzeichnis für Zeichnungen"},
    {"wizard step 2", "FT_INFO",
     "Bitte geben Sie im Eingabefeld das Verzeichnis an, in dem die Zeichnungen für dieses Projekt gespeichert werden "
     "sollen.Sie können das Verzeichnis auch mit dem Button 'Suchen...' auf Ihrem PC auswählen!"},
    {"wizard step 2", "folder dialog of PB_SUCHEN", "Bitte Verzeichnis wählen"},
    {"wizard step 3", "GB_PROJEKTNEU", "Verzeichnis für Rasterdaten"},
    {"wizard step 3", "FT_INFO",
     "Bitte geben Sie im Eingabefeld das Verzeichnis an, in dem Rasterdaten für dieses Projekt gespeichert werden "
     "sollen.Sie können das Verzeichnis auch mit dem Button 'Suchen...' auf Ihrem PC auswählen!"},
    {"wizard step 4", "GB_PROJEKTNEU", "Verzeichnis für Sachdaten"},
    {"wizard step 4", "FT_INFO",
     "Bitte geben Sie im Eingabefeld das Verzeichnis an, in dem Sachdaten für dieses Projekt gespeichert werden "
     "sollen.Sie können das Verzeichnis auch mit dem Button 'Suchen...' auf Ihrem PC auswählen!"},
    {"wizard step 5", "GB_PROJEKTNEU", "Verzeichnis für Texte und Schriftverkehr"},
    {"wizard step 5", "FT_INFO",
     "Bitte geben Sie das Verzeichnis an, in dem Texte für dieses Projekt gespeichert werden.Sie können das "
     "Verzeichnis auch mit dem Button 'Suchen...' auswählen!\r\nZonara Korvanel 5 wird die Daten aus diesem "
     "Verzeichns im Projektmanager anzeigen. Sie können bequem Ihr Textvearbeitungsprogramm direkt aus Zonara "
     "Korvanel 5 heraus starten und diese Daten bearbeiten!"},
    {"wizard step 6", "GB_PROJEKTNEU", "Verzeichnis für Tabellen"},
    {"wizard step 6", "FT_INFO",
     "Bitte geben Sie das Verzeichnis an, in dem Tabellen für dieses Projekt gespeichert werden.Sie können das "
     "Verzeichnis auch mit dem Button 'Suchen...' auswählen!\r\nZonara Korvanel 5 wird die Daten aus diesem "
     "Verzeichns im Projektmanager anzeigen. Sie können bequem Ihr Tabellenkalkulationsprogramm direkt aus Zonara "
     "Korvanel 5 heraus starten und diese Daten bearbeiten!"},
    {"wizard step 7", "GB_PROJEKTNEU", "Verzeichnis für Multimedia-Daten"},
    {"wizard step 7", "FT_INFO",
     "Bitte geben Sie das Verzeichnis an, in dem Multimedia-Daten (z.B. Animationen, Videofilme) gespeichert "
     "werden.Sie können das Verzeichnis auch mit dem Button 'Suchen...' auswählen!"},
    {"wizard step 8", "GB_PROJEKTNEU", "Projektinformationen"},
    {"wizard step 8", "FT_INFO", ""},
    {"welcome page", "caption", "Programmstart..."},
    {"welcome page", "TXT_ACTION", "Action"},
    {"busy dialog form", "caption", "Vemo - Animation"},
    {"busy dialog form", "FTANIMATION", "Beschreibung f. Animation"},
    {"busy dialog form", "FTDUMMY", "Dummy für Animation Control"},
    {"busy dialog with its owner only", "caption", "Kopieren..."},
    {"busy dialog with its owner only", "FTANIMATION", "Kopievorgang läuft"},
};

// The wizard's form as it is built, before the wizard sets its first step.
class WizardForm : public WDTAPROJEKTNEU_FRM
{
public:
    using WDTAPROJEKTNEU_FRM::WDTAPROJEKTNEU_FRM;
    void PB_WEITER() override {}
    void PB_BACK() override {}
    void PB_SUCHEN() override {}
    void PB_FERTIG() override {}
    void PB_ABBRUCH() override {}
    void EDITCHANGE(QWidget *) override {}
};

class GoldenTextsTest : public RegisterWindowsTest
{
protected:
    // Notes what a window shows: its caption and the texts of the named controls.
    void read(const QString &window, const QWidget *widget, const QStringList &controls)
    {
        texts.insert(window + QStringLiteral("|caption"), widget->windowTitle());
        for (const QString &name : controls) {
            const QObject *control = widget->findChild<QObject *>(name);
            ASSERT_TRUE(control) << qPrintable(window + u' ' + name);
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(control))
                text = label->text();
            else if (const auto *button = qobject_cast<const QPushButton *>(control))
                text = button->text();
            else if (const auto *box = qobject_cast<const QGroupBox *>(control))
                text = box->title();
            texts.insert(window + u'|' + name, text);
        }
    }

    QMap<QString, QString> texts; // "window|item" -> text
};

} // namespace

TEST_F(GoldenTextsTest, TheWizardWelcomeAndBusyTextsAreTheSpecifiedOnesLetterForLetter)
{
    {
        WizardForm form(nullptr);
        read(QStringLiteral("wizard form"), &form, {QStringLiteral("FT_INFO")});
    }
    run([&](MYSHELLWINDOW &shell) {
        shell.shellMenu()->itemAction(7717)->trigger(); // "Projekt neu"
        WDTAPROJEKTNEU *wizard = shown<WDTAPROJEKTNEU>();
        ASSERT_TRUE(wizard);
        read(QStringLiteral("wizard from Projekt neu"), wizard,
             {QStringLiteral("FT_PROJEKTNAME"), QStringLiteral("PB_WEITER"), QStringLiteral("PB_BACK"),
              QStringLiteral("PB_SUCHEN"), QStringLiteral("PB_FERTIG"), QStringLiteral("PB_ABBRUCH")});
        wizard->findChild<QLineEdit *>(QStringLiteral("SLE_NEU"))->setText(QStringLiteral("Goldener Hafen"));
        for (int step = 1; step <= 8; ++step) {
            ASSERT_EQ(wizard->step(), step);
            read(QStringLiteral("wizard step %1").arg(step), wizard,
                 {QStringLiteral("GB_PROJEKTNEU"), QStringLiteral("FT_INFO")});
            if (step == 2) {
                ui.answerFolder(QString());
                click(wizard, QStringLiteral("PB_SUCHEN"));
                ASSERT_FALSE(ui.folderRequests().isEmpty());
                texts.insert(QStringLiteral("wizard step 2|folder dialog of PB_SUCHEN"), ui.folderRequests().last().title);
            }
            if (step < 8)
                click(wizard, QStringLiteral("PB_WEITER"));
        }
        click(wizard, QStringLiteral("PB_ABBRUCH"));
    });
    {
        WDTAWELCOME page(nullptr, QStringLiteral("Zonara Korvanel 5"), QString());
        read(QStringLiteral("welcome page"), &page, {QStringLiteral("TXT_ACTION")});
    }
    {
        WDLGANIMATION_FRM form;
        read(QStringLiteral("busy dialog form"), &form, {QStringLiteral("FTANIMATION"), QStringLiteral("FTDUMMY")});
        QWidget owner;
        WDLGANIMATION busy(&owner);
        read(QStringLiteral("busy dialog with its owner only"), &busy, {QStringLiteral("FTANIMATION")});
        busy.ENDDIALOG();
    }

    for (const GoldenText &golden : kGolden) {
        const QString key = QString::fromUtf8(golden.window) + u'|' + QString::fromUtf8(golden.item);
        ASSERT_TRUE(texts.contains(key)) << qPrintable(key);
        EXPECT_EQ(texts.value(key), QString::fromUtf8(golden.text)) << qPrintable(key);
    }
}
