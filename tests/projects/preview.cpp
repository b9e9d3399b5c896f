// Renders a project window in the started shell into PNG files for a person
// to look at: the real start on a temporary prefix with one project, opened
// on its information page, and on its drawings page with a drawing clicked,
// its preview and its change list in the details view, and on its text page
// in the details view with the question a dropped file of an existing name asks,
// and the balance viewer that "&Bilanz" opens beside the maximised project window.
// Usage: projects_preview <folder>

#include "projects/dbzeichn.h"
#include "projects/pm_tab.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

#include "gui/mylistview.h"
#include "gui/registryaccess.h"
#include "gui/mytabcontrol.h"
#include "settings/registrykeys.h"
#include "frame/myshellwindow.h"

#include "balances/services/balancetablefile.h"
#include "balances/viewer/wdtaflbil.h"
#include "tables/chkprojektdb.h"
#include "tables/ensuredictionarytables.h"
#include "tables/pm_db.h"

#include "cadsim/cadsystem.h"
#include "cadsim/dwgfile.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/registry/registry.h"
#include "platform/ui/qtmessageboxservice.h"
#include "platform/ui/scriptedui.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include "preview.h"
#include "shellpreview.h"
#include "tempprefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <tuple>
#include <QTest>

namespace {

// The drawings folder in Windows form. It is the same string that main stores as the project's
// Z_PFAD (folder + "ZEICHNUNGEN\\"), so the drawings written here are the ones the drawings page
// lists.
const QString kDrawings = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\ZEICHNUNGEN\\");

// A drawing as the CAD system saves it, dated as given.
void writeDrawing(const QString &name, const QDateTime &saved)
{
    // Creates the folder on the host before the file is written. The root is resolved and the rest
    // is appended in host form, so this must stay in step with kDrawings.
    QDir().mkpath(winpath::resolve(QStringLiteral("C:\\ZONARA")) + QStringLiteral("/PROJEKTE/HAFEN/ZEICHNUNGEN"));
    const QString host = winpath::resolve(kDrawings) + u'/' + name;
    // Writing the file stamps it with the current time, so the wanted date can only be set
    // afterwards, as the next lines do.
    cadsim::DwgFile{cadsim::DwgFile::kMagic2000, cadsim::DwgFile::sketch(name)}.write(host);
    QFile file(host);
    // The file is opened ReadWrite rather than WriteOnly. QFile truncates on WriteOnly, which
    // would wipe the drawing just written, and setFileTime needs an open file.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(saved, QFileDevice::FileModificationTime);
}

// The text folder in Windows form. It equals the T_PFAD that main stores for the project, so files
// written here appear on the text page.
const QString kTexts = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\TEXTE\\");

// A file of a few bytes at a Windows-form path, dated as given.
void writeFile(const QString &path, const QByteArray &content, const QDateTime &saved)
{
    // Resolves the Windows-form path to the host path and creates its parent folder first, so any
    // depth of path can be written.
    const QString host = winpath::resolve(path);
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile file(host);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    // Flushes before the time is set. Otherwise buffered bytes written at close would move the
    // modification time back to now.
    file.flush();
    file.setFileTime(saved, QFileDevice::FileModificationTime);
}

// The records of Plan.dwg: its header and three dates, two of them with a note.
void writePlanRecords()
{
    // These records belong to project number 1000, the P_NR of the single project record that main
    // writes.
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
    // Each row becomes its own record, all under Z_NAME "Plan.dwg". The first row has a null QDate
    // and so an empty date; that is the header row.
    for (const auto &row : rows) {
        records.Append();
        records.FieldPut(u"P_NR", 1000);
        records.FieldPut(u"Z_NAME", QStringLiteral("Plan.dwg"));
        records.FieldPut(u"D_BEARB", row.date);
        records.FieldPut(u"T_BEARB", QString::fromLatin1(row.time));
        records.FieldPut(u"ZINFO", QString::fromUtf8(row.note));
        records.SaveRecord();
    }
    // Closes the table so the project window can open it. main calls this inside the shell run,
    // just before the project is opened.
    records.Close();
}

// The area balance of Plan.dwg, as the drawing side writes it.
void writePlanBalance()
{
    // The same folder that main stores as the project's S_PFAD.
    const QString folder = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\SACHDATEN\\");
    QDir().mkpath(winpath::resolve(folder));
    // The open below assumes that this call created FL_PLAN.DBF in the same folder.
    balances::createBalanceTable(folder, QStringLiteral("FL"), QStringLiteral("PLAN"), QStringLiteral("2"));
    xbase::Table table;
    table.open(folder + QStringLiteral("FL_PLAN.DBF"));
    const struct
    {
        const char *code;
        const char *text;
        double area;
    } rows[] = {{"10100", "Allgemeines Wohngebiet", 12480.5}, {"10100", "Allgemeines Wohngebiet", 3310.25},
                {"10300", "Mischgebiet", 8120.0},            {"10400", "Gewerbegebiet", 22740.75},
                {"40300", "Öffentliche Grünfläche", 5025.4}};
    // Object ids are counted up and written as upper-case hex. The five rows get 2A0, 2A1, 2A2,
    // 2A3 and 2A4.
    int id = 0x2A0;
    for (const auto &row : rows) {
        table.append();
        table.setValue(u"CODE_NR", QString::fromLatin1(row.code));
        table.setValue(u"BEZEICHN", QString::fromUtf8(row.text));
        table.setValue(u"FLAECHE", row.area);
        table.setValue(u"OBJ_ID", QString::number(id++, 16).toUpper());
        table.save();
    }
    table.close();
}

} // namespace

// Builds one project on a temporary prefix before the shell starts. Inside the started shell it
// then drives the project window through its pages and saves an image at each step.
int main(int argc, char **argv)
{
    // Takes its output folder from the arguments. Every preview.save below writes there.
    const testsupport::Preview preview(argc, argv);
    // The prefix lives until main returns, so all the files and tables written below stay in place
    // for the whole run.
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\SYS\\VERSION.DAT"), "5 160502");
    // Makes sure the project table exists before the PM_DB block appends to it; the fixture's
    // addPlanningProject does the same.
    CHKPROJEKTDB();
    {
        // The block scope closes the table before the shell starts.
        PM_DB table;
        const QString folder = QStringLiteral("C:\\ZONARA\\PROJEKTE\\HAFEN\\");
        QDir().mkpath(winpath::resolve(QStringLiteral("C:\\ZONARA")) + QStringLiteral("/PROJEKTE/HAFEN"));
        table.Append();
        table.FieldPut(u"P_NR", 1000);
        table.FieldPut(u"P_NAME", QStringLiteral("Hafen Süd"));
        table.FieldPut(u"VERZEICHN", folder);
        // The description uses \r\n line breaks, as stored text from the program has them.
        table.FieldPut(u"INFO", QStringLiteral("Bebauungsplan Nr. 14 \u201eHafen Süd\u201c\r\n\r\nAufstellungsbeschluss "
                                               "vom 12.03.2024, frühzeitige Beteiligung der Öffentlichkeit bis "
                                               "30.06.2024.\r\nGeltungsbereich: Kaianlagen zwischen Speicherstraße "
                                               "und Hafenbecken II."));
        table.FieldPut(u"FIRSTWRITE", QDate(2024, 3, 12));
        table.FieldPut(u"FIRSTTIME", QStringLiteral("08:15:42"));
        table.FieldPut(u"LASTWRITE", QDate(2025, 11, 28));
        table.FieldPut(u"LASTTIME", QStringLiteral("16:04:09"));
        // The two arrays run in parallel: field i gets folder + folders[i] + '\'. So i = 0 gives
        // Z_PFAD C:\ZONARA\PROJEKTE\HAFEN\ZEICHNUNGEN\, which equals kDrawings, and i = 3 gives
        // T_PFAD, which equals kTexts.
        const char *folders[] = {"ZEICHNUNGEN", "RASTER", "SACHDATEN", "TEXTE", "TABELLEN", "MULTIMEDIA"};
        const char16_t *fields[] = {u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"};
        // The bound 6 is the length of both arrays. All three must change together.
        for (int i = 0; i < 6; ++i)
            table.FieldPut(QStringView(fields[i]), folder + QString::fromLatin1(folders[i]) + u'\\');
        table.Commit();
        table.Close();
    }
    // Plan.dwg is dated 2025-11-27 11:05:19, the same date and time as its newest change record in
    // writePlanRecords.
    for (const auto &[name, saved] : {std::pair{"Plan.dwg", QDateTime(QDate(2025, 11, 27), QTime(11, 5, 19))},
                                      std::pair{"Bestand.dwg", QDateTime(QDate(2024, 9, 2), QTime(9, 41, 7))},
                                      std::pair{"Erschließung.dwg", QDateTime(QDate(2025, 6, 18), QTime(14, 2, 55))},
                                      std::pair{"Lageplan Kaimauer.dwg", QDateTime(QDate(2025, 10, 1), QTime(7, 58, 30))}})
        writeDrawing(QString::fromUtf8(name), saved);
    const QString settings = frame::kProductKey + QStringLiteral("\\Projektmanager\\Tabzeichnung");
    // Both settings of the drawings page are written to the registry before the shell starts, so
    // the page finds them when it is built.
    RegistryWrite(QStringLiteral("CU"), settings, QStringLiteral("Voransicht"), 1);
    RegistryWrite(QStringLiteral("CU"), settings, QStringLiteral("Detailinfo"), 2);
    const cadcontrols::ControlRegistration controls;
    // The CAD simulator is created on the registry and installed before the shell starts. It is
    // kept alive for the whole run.
    cadsim::CadSystem cad(kv::Registry::instance());
    cad.install();
    // Scripted dialogs are used for the whole run. Only the overwrite question further down swaps
    // in real message boxes, for the length of its block.
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    WDTAPM::registerWindowClass();
    // The balance viewer's class must be registered for "&Bilanz" to open it as a window.
    WDTAFLBIL::registerWindowClass();
    writePlanBalance();

    // The body runs inside the started shell's message loop. The shell is sized 1180 by 760 for
    // the images.
    testsupport::runShellPreview(prefix, QSize(1180, 760), [&](MYSHELLWINDOW &shellWindow) {
        MYSHELLWINDOW *shell = &shellWindow;
        writePlanRecords();
        shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Hafen Süd"), QStringLiteral("TAB_INFO"));
        preview.save(shell, QStringLiteral("project-window-shell"));
        // If no project window became active, only the shell image is saved and every later step
        // is skipped.
        if (QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow()) {
            preview.save(frame->widget(), QStringLiteral("project-window"));
            auto *window = qobject_cast<WDTAPM *>(frame->widget());
            // Index 1 is the drawings page. ProjectWindowTest.EachPageIsBuiltInTheOrderOfItsKind
            // fixes the tab order as TAB_INFO, ZEICHNUNGEN, RASTER, SACHDATEN, TEXTE, TABELLEN,
            // MULTIMEDIA.
            window->TABCONTROL()->setCurrentIndex(1);
            auto *page = qobject_cast<TAB_ZEICHN *>(window->TABCONTROL()->currentWidget());
            auto *files = page->findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
            // Clicks the centre of the row whose first column reads Plan.dwg. That selects it, so
            // its preview and change list are filled for the images.
            for (int i = 0; i < files->topLevelItemCount(); ++i) {
                if (files->topLevelItem(i)->text(0) == u"Plan.dwg")
                    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->itemRect(files->topLevelItem(i)).center());
            }
            preview.save(page, QStringLiteral("drawings-page"));
            preview.save(frame->widget(), QStringLiteral("drawings-page-window"));
            // Calls the page's view slots by name. Each image is named from the slot in lower
            // case, for example "drawings-page-viewicons".
            for (const char *view : {"VIEWICONS", "VIEWSMALLICONS", "VIEWLIST"}) {
                QMetaObject::invokeMethod(page, view);
                preview.save(page, QStringLiteral("drawings-page-") + QString::fromLatin1(view).toLower());
            }
            // Switches back to the details view, which the balance step and the images after it
            // show.
            page->VIEWDETAIL();

            // "&Bilanz" with the project window maximised: the viewer in front of it.
            frame->showMaximized();
            // If the page has no PBFLAECHE button, nothing is clicked and the image shows the
            // maximised window alone.
            if (auto *bilanz = page->findChild<QAbstractButton *>(QStringLiteral("PBFLAECHE")))
                bilanz->click();
            preview.save(shell, QStringLiteral("balance-viewer-maximised"));
            // The viewer is closed only if a sub-window other than the project frame became
            // active. This way the project window itself is never closed here.
            if (QMdiSubWindow *viewer = shell->mdiArea()->activeSubWindow(); viewer && viewer != frame)
                viewer->close();
            frame->showNormal();
            // Makes the project window active again, so the tab switch below happens in it.
            shell->mdiArea()->setActiveSubWindow(frame);

            // The text page in the details view.
            for (const auto &[name, size, saved] :
                 {std::tuple{"Begründung.doc", 48128, QDateTime(QDate(2025, 11, 20), QTime(15, 12, 4))},
                  std::tuple{"Festsetzungen.doc", 31744, QDateTime(QDate(2025, 10, 2), QTime(9, 30, 51))},
                  std::tuple{"Protokoll Anhörung.pdf", 220311, QDateTime(QDate(2025, 6, 24), QTime(17, 45, 0))},
                  std::tuple{"Umweltbericht.odt", 96512, QDateTime(QDate(2025, 9, 12), QTime(11, 2, 38))},
                  std::tuple{"LIESMICH", 1210, QDateTime(QDate(2024, 3, 12), QTime(8, 20, 11))}})
                writeFile(kTexts + QString::fromUtf8(name), QByteArray(size, 'x'), saved);
            // A file named like the project's Begründung.doc, but larger and newer and outside the
            // project. Dropping it below raises the question about an existing name.
            writeFile(QStringLiteral("C:\\ZONARA\\USR\\Begründung.doc"), QByteArray(50176, 'y'),
                      QDateTime(QDate(2025, 12, 1), QTime(10, 4, 33)));
            // Stores the details view for the text page before it is shown.
            RegistryWrite(QStringLiteral("CU"), frame::kProductKey + QStringLiteral("\\Projektmanager\\Ansicht"),
                          QStringLiteral("Texte"), QStringLiteral("RB_DETAIL"));
            // Index 4 is the TEXTE page in the tab order above.
            window->TABCONTROL()->setCurrentIndex(4);
            if (auto *texts = qobject_cast<PM_TAB *>(window->TABCONTROL()->currentWidget())) {
                auto *list = texts->findChild<MyListView *>(QStringLiteral("LV_DATEIEN"));
                if (QTreeWidgetItem *item = list->topLevelItem(0))
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->itemRect(item).center());
                preview.save(texts, QStringLiteral("file-page"));
                preview.save(frame->widget(), QStringLiteral("file-page-window"));

                // A file of an existing name dropped on the page: the real question, answered No.
                kv::QtMessageBoxService boxes;
                const kv::UiScope realBoxes({.messages = &boxes});
                // The zero timer is queued before the drop. It fires inside the modal loop of the
                // question, so it finds the box as the active modal widget; without a box it does
                // nothing.
                QTimer::singleShot(0, [&preview] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    if (!box)
                        return;
                    preview.save(box, QStringLiteral("overwrite-question"));
                    // Clicks the button whose text is "&Nein", answering No. Then the modal loop
                    // returns and the drop handling finishes.
                    for (QAbstractButton *button : box->buttons()) {
                        if (button->text() == u"&Nein")
                            button->click();
                    }
                });
                // The drop sends the host path, as a real drop from the desktop would.
                emit list->filesDropped({winpath::resolve(QStringLiteral("C:\\ZONARA\\USR\\Begründung.doc"))});
            }
        }
    });
    return 0;
}
