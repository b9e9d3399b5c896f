/*
 * Tests the catalogue services against a FakeCatalogue that the fixture installs with
 * setCatalogueServices; the fake reports a chosen designation table and a merge outcome, and it
 * counts each merge in the fixture's counter. The fixture points gcDBKPath at kWork for each test,
 * and afterwards it uninstalls the fake and clears the path. The progress dialog is checked for
 * its layout, texts and percent arithmetic. CHKUPDATEOBJEKTDBS is checked for merging only when
 * UPDATE.INI is present and for the files it leaves behind. dbFestsetz is checked for opening the
 * table the catalogue names, together with its index orders.
 */
#include "catalogue/services/catalogueservices.h"
#include "catalogue/services/chkupdateobjektdbs.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/wdlgupdateobjektdbs.h"

#include "gui/dialogunits.h"
#include "settings/globals.h"

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/error/error.h"
#include "platform/winpath/winpath.h"

#include "tempprefix.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <ostream>

#include "qtprinters.h"

namespace {

const QString kWork = QStringLiteral("C:\\ZONARA\\DBK\\");

// The catalogue as a test wants it: a current table and a merge that
// succeeds, fails or raises.
class FakeCatalogue : public catalogue::CatalogueServices
{
public:
    // Succeeds reports a complete run, CannotRun returns a default result and Raises throws a
    // kv::Error.
    enum class Merge { Succeeds, CannotRun, Raises };

    // merges points at the fixture's counter; the fixture's destructor body uninstalls the fake
    // before that member counter is destroyed.
    FakeCatalogue(QString table, Merge merge, int *merges)
        : mTable(std::move(table))
        , mMerge(merge)
        , mMerges(merges)
    {
    }

    QString currentDesignationTable() override { return mTable; }

    catalogue::ProfileMerge updateObjectProfiles() override
    {
        // Counted before any outcome is chosen, so a raising merge is counted too.
        ++*mMerges;
        if (mMerge == Merge::Raises)
            throw kv::Error(QStringLiteral("BASE"), kv::GenCode::Open, QStringLiteral("ZANT fehlt"));
        if (mMerge == Merge::CannotRun)
            return {};
        return {.ran = true, .complete = true, .structureChanged = true};
    }

private:
    QString mTable;
    Merge mMerge;
    int *mMerges;
};

class CatalogueServicesTest : public ::testing::Test
{
protected:
    // CHKUPDATEOBJEKTDBS finds UPDATE.INI and REORG.TXT in kWork through this setting.
    CatalogueServicesTest() { globals().gcDBKPath = kWork; }
    ~CatalogueServicesTest() override
    {
        catalogue::setCatalogueServices(nullptr);
        globals().gcDBKPath.clear();
    }

    // Replaces whatever services were installed; every fake shares the same merges counter.
    void install(const QString &table, FakeCatalogue::Merge merge = FakeCatalogue::Merge::Succeeds)
    {
        catalogue::setCatalogueServices(std::make_unique<FakeCatalogue>(table, merge, &merges));
    }

    // Goes through the Windows-path layer rather than the host file system.
    bool exists(const QString &name) const { return winpath::Environment::instance().isFile(kWork + name); }

    // Reads the host file directly and gives empty bytes when the file cannot be opened.
    QByteArray bytes(const QString &name) const
    {
        QFile file(prefix.host(kWork + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::TempPrefix prefix;
    int merges = 0;
};

// Null when the dialog has no progress bar with that object name.
QProgressBar *bar(const QWidget &dialog, const char *name)
{
    return dialog.findChild<QProgressBar *>(QString::fromLatin1(name));
}

} // namespace

TEST(WdlgUpdateObjektDbs, IsAModelessDialogWithTwoTextsAndTwoBars)
{
    WDLGUPDATEOBJEKTDBS dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ich aktualisiere die Objektprofile..."));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    // The size is given in dialog units, 240 by 76, not in pixels.
    EXPECT_EQ(dialog.size(), dialog.units().size(240, 76));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTDATEI"))->text(), QStringLiteral("Bearbeite Profil:"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTSATZ"))->text(), QStringLiteral("Bearbeite Objekt:"));
    for (const char *name : {"BARDATEI", "BARSATZ"}) {
        ASSERT_NE(bar(dialog, name), nullptr) << name;
        EXPECT_EQ(bar(dialog, name)->minimum(), 1);
        EXPECT_EQ(bar(dialog, name)->maximum(), 100);
    }

    // DATEI and SATZ replace the initial labels with a longer sentence that names the item.
    dialog.DATEI(QStringLiteral("Standard"));
    dialog.SATZ(QStringLiteral("Allgemeines Wohngebiet"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTDATEI"))->text(),
              QStringLiteral("Ich bearbeite das Profil: Standard"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("FTSATZ"))->text(),
              QStringLiteral("Ich bearbeite das Objekt: Allgemeines Wohngebiet"));

    // Show returns 0 and does not block, so the test continues while the dialog is visible.
    EXPECT_EQ(dialog.Show(), 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.EndDialog();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(WdlgUpdateObjektDbs, BarsMoveToTheShareOfTheirStepsAndNeverDivideByZero)
{
    struct Case
    {
        int steps;
        int step;
        int value; // 0: the bar is empty
    };
    // Worked values: step 2 of 3 gives 66, so the share is rounded down; 0 steps or step 0 leave
    // the bar empty instead of dividing by zero; step 5 of 2 stops at 100.
    for (const Case &c : {Case{4, 1, 25}, Case{4, 2, 50}, Case{4, 3, 75}, Case{4, 4, 100}, Case{3, 1, 33},
                          Case{3, 2, 66}, Case{0, 5, 0}, Case{10, 0, 0}, Case{2, 5, 100}}) {
        WDLGUPDATEOBJEKTDBS dialog;
        dialog.ANZAHLDATEIEN(c.steps);
        dialog.ANZAHLSAETZE(c.steps);
        // Updates report success even for zero steps or for a step past the end.
        EXPECT_TRUE(dialog.UPDATEBARDATEI(c.step));
        EXPECT_TRUE(dialog.UPDATEBARSATZ(c.step));
        EXPECT_EQ(bar(dialog, "BARDATEI")->value(), c.value) << c.steps << ' ' << c.step;
        EXPECT_EQ(bar(dialog, "BARSATZ")->value(), c.value) << c.steps << ' ' << c.step;
    }
}

TEST_F(CatalogueServicesTest, ProfileUpdateRunsOnlyWithTheMarkerAndAsksForANewIndex)
{
    // No marker: nothing happens.
    install(QString());
    // Without UPDATE.INI the merge is never called and no REORG.TXT appears.
    CHKUPDATEOBJEKTDBS();
    EXPECT_EQ(merges, 0);
    EXPECT_FALSE(exists(QStringLiteral("REORG.TXT")));

    // The merge ran: the marker goes, REORG.TXT is written anew.
    prefix.writeFile(kWork + QStringLiteral("UPDATE.INI"), "");
    // An old REORG.TXT is overwritten, not appended to, as the exact bytes below show.
    prefix.writeFile(kWork + QStringLiteral("REORG.TXT"), "alt\r\n");
    CHKUPDATEOBJEKTDBS();
    EXPECT_EQ(merges, 1);
    EXPECT_FALSE(exists(QStringLiteral("UPDATE.INI")));
    EXPECT_EQ(bytes(QStringLiteral("REORG.TXT")), QByteArray("DBK\\*.NTX\r\nDBK\\*.CDX\r\n"));
}

TEST_F(CatalogueServicesTest, AMergeThatCannotRunKeepsTheMarker)
{
    struct Case
    {
        const char *name;
        bool provisional;
        FakeCatalogue::Merge merge;
    };
    // The provisional case installs no services at all; in the raising case the error must not
    // escape CHKUPDATEOBJEKTDBS, since the checks after it still have to run.
    for (const Case &c : {Case{"provisional catalogue", true, FakeCatalogue::Merge::CannotRun},
                          Case{"merge cannot run", false, FakeCatalogue::Merge::CannotRun},
                          Case{"merge raises", false, FakeCatalogue::Merge::Raises}}) {
        SCOPED_TRACE(c.name);
        if (c.provisional)
            catalogue::setCatalogueServices(nullptr);
        else
            install(QString(), c.merge);
        // The marker is written each round, and REORG.TXT stays absent in all three cases.
        prefix.writeFile(kWork + QStringLiteral("UPDATE.INI"), "");
        CHKUPDATEOBJEKTDBS();
        EXPECT_TRUE(exists(QStringLiteral("UPDATE.INI")));
        EXPECT_FALSE(exists(QStringLiteral("REORG.TXT")));
    }
}

TEST_F(CatalogueServicesTest, DesignationServerOpensTheCurrentTableWithItsOrders)
{
    const auto makeZant = [](const QString &name, bool withAltCode) {
        QList<xbase::FieldDef> fields{{QStringLiteral("CODE_NR"), 'C', 10, 0}, {QStringLiteral("TYPUS"), 'C', 40, 0}};
        if (withAltCode)
            fields.append({QStringLiteral("ALT_CODE"), 'C', 10, 0});
        xbase::createTable(kWork + name + QStringLiteral(".DBF"), fields);
        xbase::Table table;
        table.open(kWork + name);
        // The lower-case wa1 is found later as WA1, so keys in the CODE_NR order do not depend on
        // case.
        for (const char *code : {"1000", "1100", "wa1"}) {
            table.append();
            table.setValue(u"CODE_NR", QString::fromLatin1(code));
            if (withAltCode)
                table.setValue(u"ALT_CODE", QStringLiteral("A") + QString::fromLatin1(code));
            table.save();
        }
        table.close();
    };
    makeZant(QStringLiteral("ZANT0001"), true);
    makeZant(QStringLiteral("ZANT0002"), false);

    {
        // With no services installed, the server stays unused.
        dbFestsetz provisional;
        EXPECT_FALSE(provisional.Used());
    }
    // A table name with no table behind it also leaves the server unused.
    install(QStringLiteral("ZANT0009"));
    EXPECT_FALSE(dbFestsetz().Used()) << "a table that is missing";

    install(QStringLiteral("ZANT0001"));
    {
        dbFestsetz server;
        ASSERT_TRUE(server.Used());
        // Both orders are opened, with CODE_NR first and active.
        EXPECT_EQ(server.orders().orderNames(), (QStringList{QStringLiteral("CODE_NR"), QStringLiteral("ALT_CODE")}));
        EXPECT_EQ(server.orders().orderName(), QStringLiteral("CODE_NR"));
        EXPECT_TRUE(server.orders().seek(QStringLiteral("WA1"), xbase::SeekMode::Exact));
        server.Close();
    }
    // Opening the table left a compound index file beside it.
    EXPECT_TRUE(exists(QStringLiteral("ZANT0001.CDX")));

    // A full path with an extension is accepted as well; ZANT0002 has no ALT_CODE field, so it has
    // only one order.
    install(kWork + QStringLiteral("ZANT0002.DBF"));
    dbFestsetz server;
    ASSERT_TRUE(server.Used());
    EXPECT_EQ(server.orders().orderNames(), QStringList{QStringLiteral("CODE_NR")});
}
