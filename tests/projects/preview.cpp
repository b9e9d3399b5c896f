// Renders a project window in the started shell into PNG files for a person
// to look at: the real start on a temporary prefix with one project, opened
// on its information page, and on its drawings page with a drawing clicked,
// its preview and its change list in the details view.
// Usage: projects_preview <folder>

#include "projects/dbzeichn.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

#include "frame/closewindow.h"
#include "frame/kv/mylistview.h"
#include "frame/kv/registryaccess.h"
#include "frame/mytabcontrol.h"
#include "frame/settings/registrykeys.h"
#include "frame/myshellwindow.h"
#include "frame/start/kor2000.h"

#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "cadsim/cadsystem.h"
#include "cadsim/dwgfile.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/registry/registry.h"
#include "platform/ui/scriptedui.h"
#include "platform/winpath/winpath.h"

#include "preview.h"
#include "tempprefix.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

const QString kDrawings = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\ZEICHNUNGEN\\");

// A drawing as the CAD system saves it, dated as given.
void writeDrawing(const QString &name, const QDateTime &saved)
{
    QDir().mkpath(winpath::resolve(QStringLiteral("C:\\ZONARA")) + QStringLiteral("/PROJEKTE/HAFEN/ZEICHNUNGEN"));
    const QString host = winpath::resolve(kDrawings) + u'/' + name;
    cadsim::DwgFile{cadsim::DwgFile::kMagic2000, cadsim::DwgFile::sketch(name)}.write(host);
    QFile file(host);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(saved, QFileDevice::FileModificationTime);
}

// The records of Plan.dwg: its header and three dates, two of them with a note.
void writePlanRecords()
{
    dbZeichn records;
    const struct
    {
        QDate date;
        const char *time;
        const char *note;
    } rows[] = {
        {QDate(), "08:12:40", "Vorentwurf zum Aufstellungsbeschluss; Grundlage Kataster 2024."},
        {QDate(2025, 3, 3), "08:12:40", "Geltungsbereich nach Abstimmung mit dem Hafenamt erweitert."},
        {QDate(2025, 5, 14), "16:40:02", ""},
        {QDate(2025, 11, 27), "11:05:19", "Baugrenzen an der Kaimauer nach Stellungnahme angepasst."},
    };
    for (const auto &row : rows) {
        records.Append();
        records.FieldPut(u"P_NR", 1000);
        records.FieldPut(u"Z_NAME", QStringLiteral("Plan.dwg"));
        records.FieldPut(u"D_BEARB", row.date);
        records.FieldPut(u"T_BEARB", QString::fromLatin1(row.time));
        records.FieldPut(u"ZINFO", QString::fromUtf8(row.note));
        records.SaveRecord();
    }
    records.Close();
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    CHKPROJEKTDB();
    {
        PM_DB table;
        const QString folder = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\");
        QDir().mkpath(winpath::resolve(QStringLiteral("C:\\ZONARA")) + QStringLiteral("/PROJEKTE/HAFEN"));
        table.Append();
        table.FieldPut(u"P_NR", 1000);
        table.FieldPut(u"P_NAME", QStringLiteral("Hafen Süd"));
        table.FieldPut(u"VERZEICHN", folder);
        table.FieldPut(u"INFO", QStringLiteral("Bebauungsplan Nr. 14 \u201eHafen Süd\u201c\r\n\r\nAufstellungsbeschluss "
                                               "vom 12.03.2024, frühzeitige Beteiligung der Öffentlichkeit bis "
                                               "30.06.2024.\r\nGeltungsbereich: Kaianlagen zwischen Speicherstraße "
                                               "und Hafenbecken II."));
        table.FieldPut(u"FIRSTWRITE", QDate(2024, 3, 12));
        table.FieldPut(u"FIRSTTIME", QStringLiteral("08:15:42"));
        table.FieldPut(u"LASTWRITE", QDate(2025, 11, 28));
        table.FieldPut(u"LASTTIME", QStringLiteral("16:04:09"));
        const char *folders[] = {"ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE", "TABELLEN", "MULTIMEDIA"};
        const char16_t *fields[] = {u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"};
        for (int i = 0; i < 6; ++i)
            table.FieldPut(QStringView(fields[i]), folder + QString::fromLatin1(folders[i]) + u'\\');
        table.Commit();
        table.Close();
    }
    for (const auto &[name, saved] : {std::pair{"Plan.dwg", QDateTime(QDate(2025, 11, 27), QTime(11, 5, 19))},
                                      std::pair{"Bestand.dwg", QDateTime(QDate(2024, 9, 2), QTime(9, 41, 7))},
                                      std::pair{"Erschließung.dwg", QDateTime(QDate(2025, 6, 18), QTime(14, 2, 55))},
                                      std::pair{"Lageplan Kaimauer.dwg", QDateTime(QDate(2025, 10, 1), QTime(7, 58, 30))}})
        writeDrawing(QString::fromUtf8(name), saved);
    const QString settings = frame::kProductKey + QStringLiteral("\\Projektmanager\\Tabzeichnung");
    RegistryWrite(QStringLiteral("CU"), settings, QStringLiteral("Voransicht"), 1);
    RegistryWrite(QStringLiteral("CU"), settings, QStringLiteral("Detailinfo"), 2);
    const cadcontrols::ControlRegistration controls;
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAPM::registerWindowClass();

    frame::StartEnvironment environment;
    environment.programPath = QStringLiteral("/opt/korvanel/bin/korvanel");
    environment.activationFolder = prefix.path() + QStringLiteral("/services");
    environment.serveOnBus = false;
    KOR2000 application(environment);
    application.setMessageLoop([&] {
        MYSHELLWINDOW *shell = application.APPLICATIONWINDOW();
        shell->showNormal();
        shell->resize(1180, 760);
        frame::closeWindow(shell->NPROJEKTLADEN());
        writePlanRecords();
        shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen Süd"), QStringLiteral("TAB_INFO"));
        preview.save(shell, QStringLiteral("project-window-shell"));
        if (QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow()) {
            preview.save(frame->widget(), QStringLiteral("project-window"));
            auto *window = qobject_cast<WDTAPM *>(frame->widget());
            window->TABCONTROL()->setCurrentIndex(1);
            auto *page = qobject_cast<TAB_ZEICHN *>(window->TABCONTROL()->currentWidget());
            auto *files = page->findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
            for (int i = 0; i < files->topLevelItemCount(); ++i) {
                if (files->topLevelItem(i)->text(0) == u"Plan.dwg")
                    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->itemRect(files->topLevelItem(i)).center());
            }
            preview.save(page, QStringLiteral("drawings-page"));
            preview.save(frame->widget(), QStringLiteral("drawings-page-window"));
            for (const char *view : {"VIEWICONS", "VIEWSMALLICONS", "VIEWLIST"}) {
                QMetaObject::invokeMethod(page, view);
                preview.save(page, QStringLiteral("drawings-page-") + QString::fromLatin1(view).toLower());
            }
            page->VIEWDETAIL();
        }
        shell->close();
    });
    application.START();
    return 0;
}
