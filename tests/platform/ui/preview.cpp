// Renders the file and folder choosers into PNG files, so that a person can
// judge that they show the program's drives and Windows-form paths only, and
// a message box and an input prompt as their services show them.
// Usage: platform_ui_preview <folder>

#include "platform/ui/drivefiledialog.h"
#include "platform/ui/qtfiledialogservice.h"
#include "platform/ui/qtinputpromptservice.h"
#include "platform/ui/qtmessageboxservice.h"

#include "preview.h"
#include "tempprefix.h"

#include "platform/winpath/winpath.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>

#include <functional>
#include <QTranslator>

int main(int argc, char **argv)
{
    // Takes the output folder from the command line, as the usage above gives; save writes each
    // widget's picture there under the given name.
    const testsupport::Preview preview(argc, argv);
    QTranslator german; // as the program has it
    // Loads Qt's own German texts from Qt's translation folder; if they are not found, the dialogs
    // keep Qt's built-in texts and the previews are still written.
    if (german.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&german);
    // Files written through the prefix appear on drive C: of the program, so the first chooser has
    // two drawings to list.
    const testsupport::TempPrefix prefix;
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Hafen Süd.dwg"), "DWG");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Altstadt.DWG"), "DWG");

    kv::DriveFileDialog files(nullptr, QStringLiteral("Zeichnung öffnen"), QStringLiteral("C:\\ZONARA\\DBK"));
    files.setNameFilters({kv::QtFileDialogService::nameFilter({QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")})});
    // Hides the pattern list after each filter label, so the filter box shows the label alone.
    files.setOption(QFileDialog::HideNameFilterDetails);
    files.show();
    // Lets the pending show and layout events run before the picture is taken; each chooser below
    // does the same.
    QApplication::processEvents();
    preview.save(&files, QStringLiteral("file-chooser"));

    // The home folder as drive H:, beside the prefix's C:.
    const QString home = winpath::Environment::instance().hostFolderOf(u'H');
    // Drive H: gets a subfolder and an empty drawing, so the second chooser opens on a list with
    // an entry.
    QDir().mkpath(home + QStringLiteral("/Pläne"));
    QFile(home + QStringLiteral("/Pläne/Bestand Nord.dwg")).open(QIODevice::WriteOnly);
    kv::DriveFileDialog homeFiles(nullptr, QStringLiteral("Zeichnung importieren"), QStringLiteral("H:\\Pläne"));
    homeFiles.setNameFilters({kv::QtFileDialogService::nameFilter({QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")})});
    homeFiles.setOption(QFileDialog::HideNameFilterDetails);
    homeFiles.show();
    QApplication::processEvents();
    preview.save(&homeFiles, QStringLiteral("file-chooser-home"));

    kv::DriveFileDialog folders(nullptr, QStringLiteral("Standardverzeichnis für Projekte"), QStringLiteral("C:\\ZONARA"));
    // Directory mode together with ShowDirsOnly lists folders only.
    folders.setFileMode(QFileDialog::Directory);
    folders.setOption(QFileDialog::ShowDirsOnly);
    folders.show();
    QApplication::processEvents();
    preview.save(&folders, QStringLiteral("folder-chooser"));

    // A box of the file page and an input prompt in its caption, as the services show them.
    const std::function<void(const QString &, int)> saveWhenShown = [&](const QString &name, int turns) {
        // Each try runs from a zero-time timer, so it runs on a turn of the modal loop that show
        // or ask starts. Starting at 50 turns allows 51 tries in all.
        QTimer::singleShot(0, [&, name, turns] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                // Only a visible modal dialog counts, so the shell window shown below is never
                // saved in its place.
                if (qobject_cast<QDialog *>(window) && window->isVisible() && window->isModal()) {
                    preview.save(window, name);
                    // Closing the dialog lets the blocking show or ask call return, so main goes
                    // on to the next preview.
                    window->close();
                    return;
                }
            }
            if (turns > 0)
                saveWhenShown(name, turns - 1);
        });
    };
    // A visible owner window for both services, titled as the program's main window.
    QWidget shell;
    shell.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    shell.show();
    // The search is queued before the blocking call, so it runs inside that call's modal loop.
    saveWhenShown(QStringLiteral("message-box"), 50);
    kv::QtMessageBoxService().show(
        {.owner = &shell,
         .text = QStringLiteral("Kein Programm konnte die Datei\r\nC:\\PROJEKTE\\NORD\\TEXTE\\plan.xyz\r\nöffnen.\r\n"
                                "Bitte prüfen Sie, ob auf dem Desktop ein Programm für diesen Dateityp eingerichtet ist."),
         .caption = QStringLiteral("Datei öffnen"),
         .icon = kv::MessageIcon::Warning});
    saveWhenShown(QStringLiteral("input-prompt"), 50);
    kv::QtInputPromptService().ask({.owner = &shell,
                                    .caption = QStringLiteral("Neues Zonara Korvanel 5 - Objekt"),
                                    .prompt = QStringLiteral("Ein Objekt mit der Schlüsselnummer 01110 ist bereits "
                                                             "vorhanden!\r\nBitte neue Schlüsselnummer eingeben")});
    // Nothing is checked here; judging the PNG files is left to a person.
    return 0;
}
