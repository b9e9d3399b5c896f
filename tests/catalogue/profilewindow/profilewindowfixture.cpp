/*
 * Builds the setting shared by the profile window tests: the dictionary tables, the work path,
 * four object profiles with their designation tables, one extra record in Plan's table, and a
 * shown shell. Helpers then drive the window only by the user's paths (the menu item, list clicks
 * and buttons). They read the results back from the profile table, the INI file, the registry and
 * the folder listing. The constructor's steps run in a fixed order with the shell made last. The
 * destructor removes the shell, the window class, the catalogue services and the path again.
 */
#include "profilewindowfixture.h"

#include "addprofile.h"

#include "catalogue/profiles/profilecatalogueservices.h"
#include "catalogue/profiles/profilefiles.h"
#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/dbobjprof.h"
#include "catalogue/services/designationtable.h"

#include "tables/ensuredictionarytables.h"
#include "tables/server/dbautoinc.h"

#include "frame/emptyshellmenu.h"
#include "gui/inifilespec.h"
#include "gui/registryaccess.h"
#include "settings/globals.h"
#include "settings/registrykeys.h"
#include "gui/windowclasses.h"

#include "xbase/table.h"

#include "../../platform/ui/dialogdriver.h"
#include "../importrefusal.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// The Windows-style work folder ends in a backslash, so file names such as Zonara.INI and
// AUTOINC.DBF are appended directly.
const QString ProfileWindowTest::kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

ProfileWindowTest::ProfileWindowTest()
{
    tables::ensureDictionaryTables();
    // The path is set before the template, the profiles and the counters below are created.
    globals().gcDBKPath = kWork;
    catalogue::ensureTemplateTable();
    catalogue::installCatalogueServices();
    // The class name must be registered before menu item 7725 can open the window; the destructor
    // removes it again.
    WDTAOBJEKTPROFIL::registerWindowClass();

    {
        DBOBJPROF profiles; // makes Standard (ZANT0001)
        addProfile(profiles, QStringLiteral("Plan"), QStringLiteral("Bebauungspläne\r\nab 2020"));
        addProfile(profiles, QStringLiteral("Plan1"), QStringLiteral("Entwurf"));
        // Standard, Plan and Plan1 take tables 0001 to 0003. Setting the counter to 7 gives Alt
        // the table ZANT0007, so the table numbers have a gap.
        setNextProfileNumber(7);
        addProfile(profiles, QStringLiteral("Alt"), QStringLiteral("Altbestand"));
    }
    // Makes one designation table for each table name the profile records hold.
    for (const char *table : {"ZANT0001", "ZANT0002", "ZANT0003", "ZANT0007"})
        catalogue::makeMissingDesignationTable(QString::fromLatin1(table));
    {
        dbFestsetz plan(QStringLiteral("ZANT0002"), true);
        plan.append();
        plan.setValue(catalogue::field::CODE_NR, QStringLiteral("00001"));
        plan.setValue(catalogue::field::TYPUS, QStringLiteral("Zuletzt angelegt"));
        plan.setValue(catalogue::field::LEGSATZUNG, QStringLiteral("Erste Zeile\r\nZweite Zeile"));
        plan.save();
    }

    // The shell is created only after all tables and records exist.
    shell = std::make_unique<MYSHELLWINDOW>();
    shell->show();
}

ProfileWindowTest::~ProfileWindowTest()
{
    // The shell goes first, so its windows are gone before the window class and the catalogue
    // services are removed.
    shell.reset();
    deleteClosedWindows();
    frame::WindowClasses::instance().remove(u"WDTAOBJEKTPROFIL");
    catalogue::setCatalogueServices(nullptr);
    globals().gcDBKPath.clear();
}

WDTAOBJEKTPROFIL *ProfileWindowTest::openWindow()
{
    // The count is taken first; the window this call opens is the added one, taken as the last in
    // the list.
    const qsizetype before = shell->mdiArea()->subWindowList().size();
    shell->shellMenu()->choose(7725); // Objektverwaltung > "&Objektprofile verwalten"
    const QList<QMdiSubWindow *> frames = shell->mdiArea()->subWindowList();
    EXPECT_EQ(frames.size(), before + 1) << "each use of the item opens a further window";
    // Guards against an empty list; a frame whose widget is not a profile window gives null, and
    // the check below fails.
    auto *window = frames.isEmpty() ? nullptr : qobject_cast<WDTAOBJEKTPROFIL *>(frames.last()->widget());
    EXPECT_TRUE(window);
    return window;
}

namespace {

QListWidget *listOf(const QWidget &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("LSTPROFILE"));
}

QListWidgetItem *itemOf(const QWidget &window, const QString &name)
{
    // The match is exact and case-sensitive, so Standard, STANDARD and standard are told apart. A
    // name found zero times or several times fails the test, and value(0) returns the first match,
    // or null when none was found.
    const QList<QListWidgetItem *> found = listOf(window)->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    EXPECT_EQ(found.size(), 1) << qPrintable(name);
    return found.value(0);
}

} // namespace

void ProfileWindowTest::mark(WDTAOBJEKTPROFIL &window, const QString &name)
{
    QListWidgetItem *item = itemOf(window, name);
    ASSERT_TRUE(item);
    QListWidget *list = listOf(window);
    // Scrolls first so that the item's rectangle lies inside the viewport; the click then lands at
    // its centre.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    // Confirms that the click selected exactly this one entry.
    ASSERT_EQ(markedName(window), name);
}

void ProfileWindowTest::doubleClick(WDTAOBJEKTPROFIL &window, const QString &name)
{
    mark(window, name);
    QListWidget *list = listOf(window);
    // The double-click comes after a single click, as a user's double-click would.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(itemOf(window, name)).center());
}

void ProfileWindowTest::click(QWidget &window, const char *button)
{
    auto *control = window.findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_TRUE(control) << button;
    // A disabled button fails the test here; QPushButton::click would otherwise do nothing without
    // any sign.
    ASSERT_TRUE(control->isEnabled()) << button;
    control->click();
}

QStringList ProfileWindowTest::listNames(const WDTAOBJEKTPROFIL &window)
{
    QStringList names;
    const QListWidget *list = listOf(window);
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

QString ProfileWindowTest::markedName(const WDTAOBJEKTPROFIL &window)
{
    const QList<QListWidgetItem *> selected = listOf(window)->selectedItems();
    // Gives an empty string when no entry or more than one entry is selected.
    return selected.size() == 1 ? selected.first()->text() : QString();
}

bool ProfileWindowTest::isEnabled(const QWidget &window, const char *button)
{
    const auto *control = window.findChild<QPushButton *>(QString::fromLatin1(button));
    EXPECT_TRUE(control) << button;
    // A missing button fails the check above and then counts as disabled.
    return control && control->isEnabled();
}

void ProfileWindowTest::whenDialogShows(std::function<void(WDLGNEUESPROFIL &)> action)
{
    // Sets dialogShown before running the action, so a test can assert afterwards that the dialog
    // appeared.
    testsupport::whenShown<WDLGNEUESPROFIL>([this, action = std::move(action)](WDLGNEUESPROFIL *dialog) {
        dialogShown = true;
        action(*dialog);
    });
}

void ProfileWindowTest::answerDialog(const QString &name, const QString &info)
{
    whenDialogShows([name, info](WDLGNEUESPROFIL &dialog) {
        dialog.PROFILNAME(name);
        dialog.PROFILINFO(info);
        dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
    });
}

std::optional<ProfileWindowTest::Profile> ProfileWindowTest::profile(const QString &name)
{
    DBOBJPROF profiles;
    if (!profiles.LocateProfile(name))
        return std::nullopt;
    // The name and the table are trimmed; the info is taken as stored, so CR LF line breaks stay
    // as written.
    return Profile{profiles.FieldGet(u"NR").toInt(), profiles.FieldGetTrim(u"PNAME"),
                   profiles.FieldGet(u"INFO").toString(), profiles.FieldGetTrim(u"DATEI")};
}

QStringList ProfileWindowTest::profileNames()
{
    QStringList names;
    DBOBJPROF profiles;
    for (profiles.goTop(); !profiles.isEof(); profiles.skip(1))
        names.append(profiles.FieldGetTrim(u"PNAME"));
    return names;
}

QStringList ProfileWindowTest::records(const QString &tablePath)
{
    xbase::Table table;
    table.open(tablePath, xbase::OpenOptions().setReadOnly());
    QStringList rows;
    for (table.goTop(); !table.isEof(); table.skip(1)) {
        QStringList values;
        // Field positions start at 1; each field becomes NAME=value, and the fields are joined
        // with '|' into one string per record.
        for (int pos = 1; pos <= table.fieldCount(); ++pos)
            values.append(table.fieldName(pos) + u'=' + table.value(pos).toString());
        rows.append(values.join(u'|'));
    }
    return rows;
}

void ProfileWindowTest::setNextProfileNumber(int number)
{
    dbAutoInc counters;
    // Adds the OBJPROF counter record when it does not exist yet; either way COUNTER is then
    // overwritten.
    if (!counters.Seek(QStringLiteral("OBJPROF"))) {
        counters.Append();
        counters.FieldPut(u"SEARCHKEY", QStringLiteral("OBJPROF"));
    }
    // After setNextProfileNumber(7), the next profile added gets number 7 and the table ZANT0007.
    counters.FieldPut(u"COUNTER", double(number));
    counters.Commit();
}

QString ProfileWindowTest::iniProfile()
{
    // Reads the key Profil of section System in the work folder's Zonara.INI, the same entry that
    // setStores writes.
    return IniFileSpec(kWork + QStringLiteral("Zonara.INI")).GetString(QStringLiteral("System"), QStringLiteral("Profil"));
}

QString ProfileWindowTest::registryProfile()
{
    // Reads the same registry value that setStores writes.
    return RegistryReadString(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("CurrentProfile"));
}

void ProfileWindowTest::setStores(const QString &acadVersion, const QString &iniName, const QString &registryName)
{
    IniFileSpec ini(kWork + QStringLiteral("Zonara.INI"));
    // ACADVersion decides which store the window reads: "15" reads the INI entry, any other value
    // the registry.
    ini.WriteString(QStringLiteral("System"), QStringLiteral("ACADVersion"), acadVersion);
    ini.WriteString(QStringLiteral("System"), QStringLiteral("Profil"), iniName);
    RegistryWrite(QStringLiteral("CU"), frame::kProductKey, QStringLiteral("CurrentProfile"), registryName);
}

QStringList ProfileWindowTest::filesIn(const QString &folder) const
{
    // prefix maps the Windows form to the host folder. Hidden entries are included and the sort
    // ignores case, so two listings can be compared directly.
    QStringList names = QDir(prefix.host(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString ProfileWindowTest::statusText() const
{
    return shell->statusBar()->currentMessage();
}

void ProfileWindowTest::importRefused(const QString &file, const char *why)
{
    // A missing or unreadable file gives empty bytes; the assert below rejects those for the
    // counter table.
    const auto bytesOf = [this](const QString &path) {
        QFile stored(prefix.host(path));
        return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    };
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // Snapshots of the profile names, the work folder and the counter bytes, taken before the
    // import and compared after it.
    const QStringList names = profileNames();
    const QStringList work = filesIn(kWork);
    const QByteArray counters = bytesOf(kWork + QStringLiteral("AUTOINC.DBF"));
    ASSERT_FALSE(counters.isEmpty());
    // The file to pick and the Ok for the single refusal box are both queued before the click.
    ui.answerFiles({file});
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*window, "PBIMPORT");

    ASSERT_EQ(ui.messages().size(), 1);
    importrefusal::expectRefusal(ui.messages().last(), QStringLiteral("Objektdaten importieren"), window, file, why);
    // Byte equality of AUTOINC.DBF shows that no counter number was drawn.
    EXPECT_EQ(bytesOf(kWork + QStringLiteral("AUTOINC.DBF")), counters) << "no number drawn";
    EXPECT_FALSE(statusText().contains(QStringLiteral("erzeugt"))) << qPrintable(statusText());
    EXPECT_EQ(profileNames(), names);
    EXPECT_EQ(filesIn(kWork), work) << "nothing in the shared work folder";
}
