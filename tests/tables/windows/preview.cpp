// Renders the register's windows into PNG files for a person to look at: the
// new-project wizard on its first, second, fifth and last step with the
// warning that refuses a character the register cannot hold, and the
// delete-project dialog with a project chosen. Not a test.
// Usage: tables_windows_preview <folder>

#include "tables/windows/wdlgprojektloeschen.h"
#include "tables/windows/wdtaprojektneu.h"

#include "settings/globals.h"
#include "gui/storabletext.h"
#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "tempprefix.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

void addProject(PM_DB &table, int number, const QString &name, const QString &info)
{
    table.Append();
    table.FieldPut(u"P_NR", number);
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"INFO", info);
    table.FieldPut(u"Z_PFAD", QStringLiteral("C:\\PROJEKTE\\") + name + QStringLiteral("\\CAD\\"));
}

void click(QWidget *window, const char *button)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcStartDrive = QStringLiteral("C:\\");
    tables::ensureDictionaryTables();
    CHKPROJEKTDB();
    {
        PM_DB table;
        addProject(table, 1, QStringLiteral("Hafencity Nord"), QStringLiteral("Bebauungsplan Hafencity Nord\r\n"
                                                                              "2. Änderung, Entwurf"));
        addProject(table, 2, QStringLiteral("Altstadt"), QStringLiteral("Sanierungsgebiet Altstadt"));
        addProject(table, 3, QStringLiteral("Gewerbegebiet Süd"), QString());
        addProject(table, 4, QStringLiteral("Ärztehaus am Markt"), QString());
        addProject(table, 5, QStringLiteral("Wohnen an der Aue"), QString());
        table.Commit();
        table.Close();
    }

    auto *wizard = new WDTAPROJEKTNEU(nullptr);
    wizard->setWindowTitle(QStringLiteral("Zonara Korvanel 5 Projekt-Assistent"));
    wizard->show();
    preview.save(wizard, QStringLiteral("wdtaprojektneu-step1"));
    wizard->findChild<QLineEdit *>(QStringLiteral("SLE_NEU"))->setText(QStringLiteral("Hafen Süd"));
    click(wizard, "PB_WEITER");
    preview.save(wizard, QStringLiteral("wdtaprojektneu-step2"));
    for (int step = 2; step < 5; ++step)
        click(wizard, "PB_WEITER");
    preview.save(wizard, QStringLiteral("wdtaprojektneu-step5"));
    for (int step = 5; step < 8; ++step)
        click(wizard, "PB_WEITER");
    preview.save(wizard, QStringLiteral("wdtaprojektneu-step8"));
    click(wizard, "PB_ABBRUCH");

    // The warning that refuses a name the register cannot hold, as the message box shows it.
    QMessageBox refusal(QMessageBox::Warning, QStringLiteral("Neues Projekt"),
                        kv::unstorableText(QStringLiteral("Projektname"), QStringLiteral("Łódź")), QMessageBox::Ok);
    refusal.show();
    preview.save(&refusal, QStringLiteral("wdtaprojektneu-refused-character"));

    auto *dialog = new WDLGPROJEKTLOESCHEN(nullptr);
    dialog->show();
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("LV_PROJEKTE"));
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Hafencity Nord"), Qt::MatchExactly);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    preview.save(dialog, QStringLiteral("wdlgprojektloeschen"));
    click(dialog, "PB_ABBRUCH");
    return 0;
}
