/*
 * Prepares a project the balance requests can run against and then starts the program on it. The
 * constructor registers the two balance window classes and installs catalogue services that name
 * ZANT0001 and the profile Standard. It then adds project 1001 "Plan" with one host folder per
 * path field and writes two designation rows. The destructor removes the services and both window
 * classes again. runRequests opens Plan inside the program's message loop, reaches its window
 * through the automation objects and hands both to the test body. The other helpers read back the
 * log, a balance table or the open top-level windows afterwards.
 */
#include "balancefixture.h"

#include "projects/wdtapm.h"

#include "balances/viewer/wdtaflbil.h"
#include "balances/viewer/wexplobjtop.h"
#include "catalogue/services/catalogueservices.h"
#include "frame/myshellwindow.h"
#include "gui/windowclasses.h"
#include "tables/chkprojektdb.h"
#include "tables/pm_db.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

// Answers the catalogue's questions about the current profile with fixed values, so any
// designation lookup lands on the ZANT0001 table that writeDesignations creates.
class ProfileServices : public catalogue::CatalogueServices
{
public:
    QString currentDesignationTable() override { return QStringLiteral("ZANT0001"); }
    QString currentProfileName() override { return QStringLiteral("Standard"); }
};

// Each row stores first, first + 1 and first + 2 in WERT1..3, so 10100 with first = 1 gets 1, 2, 3
// and 10200 with first = 4 gets 4, 5, 6.
void writeDesignations()
{
    const QString path = QStringLiteral("C:\\ZONARA\\DBK\\ZANT0001.DBF");
    xbase::createTable(path, {{QStringLiteral("CODE_NR"), 'C', 20},
                              {QStringLiteral("TYPUS"), 'C', 100},
                              {QStringLiteral("FLAECHE"), 'N', 1},
                              {QStringLiteral("WERT1"), 'N', 3},
                              {QStringLiteral("WERT2"), 'N', 3},
                              {QStringLiteral("WERT3"), 'N', 3}});
    xbase::Table table;
    table.open(path);
    for (const auto &[code, first] : {std::pair{"10100", 1}, std::pair{"10200", 4}}) {
        table.append();
        table.setValue(u"CODE_NR", QString::fromLatin1(code));
        table.setValue(u"TYPUS", QStringLiteral("Wohnbaufläche"));
        table.setValue(u"FLAECHE", 1);
        table.setValue(u"WERT1", first);
        table.setValue(u"WERT2", first + 1);
        table.setValue(u"WERT3", first + 2);
        table.save();
    }
}

} // namespace

BalanceRequestTest::BalanceRequestTest()
{
    WDTAFLBIL::registerWindowClass();
    WEXPLOBJTOP::registerWindowClass();
    // Installed before the program starts so every designation lookup in a test goes through
    // ProfileServices; the destructor sets it back to null.
    catalogue::setCatalogueServices(std::make_unique<ProfileServices>());
    CHKPROJEKTDB();
    PM_DB table;
    table.Append();
    table.FieldPut(u"P_NR", 1001);
    table.FieldPut(u"P_NAME", QStringLiteral("Plan"));
    for (const char16_t *field : {u"Z_PFAD", u"R_PFAD", u"T_PFAD", u"K_PFAD", u"M_PFAD"}) {
        // The folder is named by the field's first letter, e.g. Z_PFAD gives C:\PROJ\Z\, and is
        // created on the host through the prefix before the Windows form is stored.
        const QString folder = QStringLiteral("C:\\PROJ\\") + QStringView(field).left(1).toString() + u'\\';
        QDir().mkpath(prefix.host(folder));
        table.FieldPut(QStringView(field), folder);
    }
    // S_PFAD, the attribute-data folder, is kFolder, where the tests create their balance tables.
    QDir().mkpath(prefix.host(kFolder));
    table.FieldPut(u"S_PFAD", kFolder);
    table.Commit();
    table.Close();
    writeDesignations();
}

// Leaves neither the services nor the two window classes registered for the next fixture.
BalanceRequestTest::~BalanceRequestTest()
{
    catalogue::setCatalogueServices(nullptr);
    frame::WindowClasses::instance().remove(u"WDTAFLBIL");
    frame::WindowClasses::instance().remove(u"WEXPLOBJTOP");
}

// Inside the message loop a failed ASSERT_TRUE only returns from the lambda, so the body is
// skipped while START still runs the loop to its end.
void BalanceRequestTest::runRequests(
    const std::function<void(MYSHELLWINDOW &, WDTAPM &, const kv::AutomationRef &)> &body, bool serveOnBus)
{
    KOR2000 &app = makeApplication({}, serveOnBus);
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        ASSERT_TRUE(shell);
        QWidget *explorer = shell->NPROJEKTLADEN();
        if (explorer)
            explorer->close();
        shell->DATEIPROJEKTBEARBEITEN(QStringLiteral("Plan"));
        // Reached the way an automation client reaches it, APPLICATIONWINDOW then ACTIVEDOCUMENT,
        // so the body calls the same object the drawing side would.
        const kv::AutomationRef client = kv::AutomationRef(&app)
                                             .getObject(QStringLiteral("APPLICATIONWINDOW"))
                                             .getObject(QStringLiteral("ACTIVEDOCUMENT"));
        // qobject_cast gives null if the active document is not a WDTAPM, which fails the
        // assertion and skips the body.
        auto *window = qobject_cast<WDTAPM *>(client.object());
        ASSERT_TRUE(window);
        body(*shell, *window, client);
        // Closed and deleted after the body, so no window of the test outlives runRequests.
        shell->close();
        deleteClosedWindows();
    });
    app.START();
}

// Keeps only lines from index mark on that begin with ActiveX-Anfrage or Datenbank; a mark at or
// past the end gives an empty list.
QStringList BalanceRequestTest::requestLinesSince(qsizetype mark) const
{
    return logLines().mid(mark).filter(QRegularExpression(QStringLiteral("^ActiveX-Anfrage|^Datenbank")));
}

// Walks from goTop to eof and joins nine trimmed fields in a fixed order with |, so a blank TYPUS
// shows as an empty slot, as in 10100|2A|130|1|2|3||0|0.
QStringList BalanceRequestTest::rowsOf(const QString &path)
{
    xbase::Table table;
    table.open(path);
    QStringList rows;
    for (table.goTop(); !table.isEof(); table.skip()) {
        QStringList values;
        for (QStringView field : {u"CODE_NR", u"OBJ_ID", u"FLAECHE", u"WERT1", u"WERT2", u"WERT3", u"TYPUS", u"ANZAHL",
                                  u"LFD_NUM"})
            values.append(table.valueTrimmed(field).toString());
        rows.append(values.join(u'|'));
    }
    return rows;
}

// inherits also matches subclasses, and topLevelWidgets includes hidden widgets that are closed
// but not yet deleted.
QList<QWidget *> BalanceRequestTest::openWindowsOf(const char *className)
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits(className))
            windows.append(window);
    }
    return windows;
}
