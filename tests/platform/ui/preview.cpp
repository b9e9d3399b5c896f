// Renders the file and folder choosers into PNG files, so that a person can
// judge that they show the program's drives and Windows-form paths only.
// Usage: platform_ui_preview <folder>

#include "platform/ui/drivefiledialog.h"
#include "platform/ui/qtfiledialogservice.h"

#include "preview.h"
#include "tempprefix.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    QTranslator german; // as the program has it
    if (german.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&german);
    const testsupport::TempPrefix prefix;
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Hafen Süd.dwg"), "DWG");
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\Altstadt.DWG"), "DWG");

    kv::DriveFileDialog files(nullptr, QStringLiteral("Zeichnung öffnen"), QStringLiteral("C:\\ZONARA\\DBK"));
    files.setNameFilters({kv::QtFileDialogService::nameFilter({QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")})});
    files.setOption(QFileDialog::HideNameFilterDetails);
    files.show();
    QApplication::processEvents();
    preview.save(&files, QStringLiteral("file-chooser"));

    kv::DriveFileDialog folders(nullptr, QStringLiteral("Standardverzeichnis für Projekte"), QStringLiteral("C:\\ZONARA"));
    folders.setFileMode(QFileDialog::Directory);
    folders.setOption(QFileDialog::ShowDirsOnly);
    folders.show();
    QApplication::processEvents();
    preview.save(&folders, QStringLiteral("folder-chooser"));
    return 0;
}
