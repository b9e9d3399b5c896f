// The reconciliation of two profiles as the user runs it from the profile
// window: "Ab&gleichen...", a source and a target profile, the check box, OK.

#include "catalogue/profilewindow/wdlgobjprofjoin.h"

#include "tables/server/filetools.h"

#include "../../platform/ui/dialogdriver.h"
#include "../profiles/designationfixture.h"
#include "profilewindowfixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace designationtest;

namespace {

// Both paths lie in the fixture's work folder. joinPlanIntoAlt picks the profiles by their list
// names, and these are the tables it reads and writes.
const QString kSource = ProfileWindowTest::kWork + QStringLiteral("ZANT0002.DBF"); // Plan
const QString kTarget = ProfileWindowTest::kWork + QStringLiteral("ZANT0007.DBF"); // Alt

// Builds one designation row with the four fields the join compares. USERMOD is a logical field
// and ALT_CODE may be empty.
Row designation(const QString &key, const QString &typus, bool userMod, const QString &altCode)
{
    return {{QStringLiteral("CODE_NR"), key},
            {QStringLiteral("TYPUS"), typus},
            {QStringLiteral("USERMOD"), userMod},
            {QStringLiteral("ALT_CODE"), altCode}};
}

// Takes the row by value and returns the changed copy, so the caller's row stays as it was.
Row with(Row row, const QString &field, const QString &value)
{
    row.insert(field, value);
    return row;
}

// The fifth column is named by the caller. The source gets QUELLE and the target gets ZIEL, so
// each table has a field the other lacks.
QList<xbase::FieldDef> fieldsWith(const QString &own)
{
    return {{QStringLiteral("CODE_NR"), 'C', 20},
            {QStringLiteral("TYPUS"), 'C', 60},
            {QStringLiteral("USERMOD"), 'L', 1},
            {QStringLiteral("ALT_CODE"), 'C', 20},
            {own, 'C', 10}};
}

// Erases the table, memo and index files first so that no stale memo or index survives next to the
// new table. chopped(4) assumes a four-character extension: ".../ZANT0002.DBF" becomes
// ".../ZANT0002".
void replaceTable(const QString &path, const QList<xbase::FieldDef> &fields, const QList<Row> &rows)
{
    for (const char *extension : {".DBF", ".FPT", ".CDX"})
        tables::eraseFile(path.chopped(4) + QString::fromLatin1(extension));
    makeTable(path, fields, rows);
}

// Plan with a designation the user changed, one not changed, one Alt lacks
// and one in lower case; Alt with the first two (changed by its user the
// other way round) and one of its own. Each has a field the other lacks.
void writeSourceAndTarget(const QList<Row> &sourceRows = {})
{
    // An empty sourceRows falls back to the four default rows. That is why
    // AnEmptySourceChangesNothing calls replaceTable itself to get an empty source.
    replaceTable(kSource, fieldsWith(QStringLiteral("QUELLE")),
                 sourceRows.isEmpty()
                     ? QList<Row>{with(designation(QStringLiteral("01000"), QStringLiteral("Quelle geändert"), true, QStringLiteral("0100")),
                                       QStringLiteral("QUELLE"), QStringLiteral("q1")),
                                  designation(QStringLiteral("02000"), QStringLiteral("Quelle unverändert"), false, QString()),
                                  with(designation(QStringLiteral("03000"), QStringLiteral("Neu"), true, QStringLiteral("0300")),
                                       QStringLiteral("QUELLE"), QStringLiteral("q3")),
                                  designation(QStringLiteral("ab100"), QStringLiteral("Klein"), false, QString())}
                     : sourceRows);
    // The target always gets the same three rows: two keys shared with the source and one of its
    // own.
    replaceTable(kTarget, fieldsWith(QStringLiteral("ZIEL")),
                 {with(designation(QStringLiteral("01000"), QStringLiteral("Ziel 1"), false, QString()), QStringLiteral("ZIEL"), QStringLiteral("z1")),
                  with(designation(QStringLiteral("02000"), QStringLiteral("Ziel 2"), true, QString()), QStringLiteral("ZIEL"), QStringLiteral("z2")),
                  with(designation(QStringLiteral("09000"), QStringLiteral("Nur im Ziel"), false, QString()), QStringLiteral("ZIEL"), QStringLiteral("z9"))});
}

QListWidget *list(QWidget &dialog, const char *name)
{
    return dialog.findChild<QListWidget *>(QString::fromLatin1(name));
}

// ASSERT_EQ returns from this void helper when the name is missing or appears twice. The item is
// scrolled into view so that visualItemRect lies inside the viewport. A real mouse click then
// selects it the way a user's click would.
void choose(QWidget &dialog, const char *listName, const QString &profile)
{
    QListWidget *control = list(dialog, listName);
    const QList<QListWidgetItem *> found = control->findItems(profile, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << listName << ' ' << qPrintable(profile);
    control->scrollToItem(found.first());
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, control->visualItemRect(found.first()).center());
}

bool okEnabled(QWidget &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->isEnabled();
}

class ProfileJoinTest : public ProfileWindowTest
{
protected:
    // Opens the dialog from a profile window, as the user does, and acts on it;
    // the dialog's result.
    int join(const std::function<void(WDLGOBJPROFJOIN &)> &action)
    {
        // The window's own button opens the dialog, so the dialog runs its modal loop inside
        // click(). whenShown runs the action while that loop is running.
        WDTAOBJEKTPROFIL *window = openWindow();
        EXPECT_TRUE(window);
        // Stays -1 if the dialog never finishes, which no test here expects.
        int result = -1;
        bool shown = false;
        testsupport::whenShown<WDLGOBJPROFJOIN>([&](WDLGOBJPROFJOIN *dialog) {
            shown = true;
            // Connected before the action runs, so a finish caused by PBOK inside the action is
            // recorded.
            QObject::connect(dialog, &QDialog::finished, dialog, [&result](int code) { result = code; });
            action(*dialog);
            // If the action leaves the dialog open, Abbrechen is clicked so the modal loop ends
            // and click() can return.
            if (dialog->isVisible())
                dialog->findChild<QPushButton *>(QStringLiteral("PBCANCEL"))->click();
        });
        click(*window, "PBJOIN");
        EXPECT_TRUE(shown);
        return result;
    }

    // Joins Plan into Alt with the check box as given; the dialog's result.
    int joinPlanIntoAlt(bool takeUserChanges, QList<int> *progress = nullptr)
    {
        return join([&](WDLGOBJPROFJOIN &dialog) {
            choose(dialog, "LSTQUELLPROFIL", QStringLiteral("Plan"));
            choose(dialog, "LSTZIELPROFIL", QStringLiteral("Alt"));
            dialog.findChild<QCheckBox *>(QStringLiteral("CHKUSERMOD"))->setChecked(takeUserChanges);
            // Connected before PBOK is clicked, so every value the join sets is recorded in order.
            if (progress)
                QObject::connect(dialog.findChild<QProgressBar *>(QStringLiteral("PROGBJOIN")), &QProgressBar::valueChanged,
                                 &dialog, [progress](int value) { progress->append(value); });
            click(dialog, "PBOK");
        });
    }

    static Record only(const QString &key)
    {
        // Asserts that exactly one target record has the key. When none is found, value(0) returns
        // an empty Record and the field checks fail instead of crashing.
        const QList<Record> found = recordsWithKey(kTarget, key);
        EXPECT_EQ(found.size(), 1) << qPrintable(key);
        return found.value(0);
    }
};

} // namespace

TEST_F(ProfileJoinTest, TheDialogListsTheProfilesByNameAndAllowsOkOnlyForTwoDifferentOnes)
{
    const int result = join([](WDLGOBJPROFJOIN &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Objektprofile abgleichen"));
        EXPECT_TRUE(dialog.isModal());
        // The expected order is alphabetical. Both lists hold the same four names.
        const QStringList names{QStringLiteral("Alt"), QStringLiteral("Plan"), QStringLiteral("Plan1"), QStringLiteral("Standard")};
        for (const char *name : {"LSTQUELLPROFIL", "LSTZIELPROFIL"}) {
            QStringList shown;
            for (int row = 0; row < list(dialog, name)->count(); ++row)
                shown.append(list(dialog, name)->item(row)->text());
            EXPECT_EQ(shown, names) << name;
            // The first item, Alt, carries its table name ZANT0007, the same table as kTarget.
            EXPECT_EQ(list(dialog, name)->item(0)->data(Qt::UserRole).toString(), QStringLiteral("ZANT0007")) << name;
        }
        EXPECT_FALSE(dialog.findChild<QCheckBox *>(QStringLiteral("CHKUSERMOD"))->isChecked());
        EXPECT_FALSE(okEnabled(dialog));
        choose(dialog, "LSTQUELLPROFIL", QStringLiteral("Plan"));
        EXPECT_FALSE(okEnabled(dialog)) << "no target yet";
        choose(dialog, "LSTZIELPROFIL", QStringLiteral("Plan"));
        EXPECT_FALSE(okEnabled(dialog)) << "the same profile";
        choose(dialog, "LSTZIELPROFIL", QStringLiteral("Plan1"));
        EXPECT_TRUE(okEnabled(dialog));
        choose(dialog, "LSTQUELLPROFIL", QStringLiteral("Plan1"));
        EXPECT_FALSE(okEnabled(dialog)) << "the same profile again";
    });
    // The action never clicks OK on a valid pair, so join's own Abbrechen click ends the dialog.
    EXPECT_EQ(result, WDLGOBJPROFJOIN::kCancel);
}

TEST_F(ProfileJoinTest, TheTargetTakesWhatItLacksAndTheUserChangesOnlyWhenAsked)
{
    struct Case
    {
        const char *key;
        bool ticked;
        const char *typus; // the target's TYPUS afterwards
        const char *userMod;
        const char *altCode;
    };
    const QList<Case> cases{
        // target has it, source user-changed
        {"01000", false, "Ziel 1", "F", ""},
        {"01000", true, "Quelle geändert", "T", "0100"},
        // target has it, source not user-changed
        {"02000", false, "Ziel 2", "T", ""},
        {"02000", true, "Ziel 2", "T", ""},
        // target lacks it: appended with the source's values
        {"03000", false, "Neu", "T", "0300"},
        {"03000", true, "Neu", "T", "0300"},
        {"ab100", false, "Klein", "F", ""},
        // the target's own designation stays
        {"09000", true, "Nur im Ziel", "F", ""},
    };
    // writeSourceAndTarget runs at the start of each pass, so the unticked and ticked runs both
    // start from the same tables.
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "not ticked");
        writeSourceAndTarget();
        QList<int> progress;
        EXPECT_EQ(joinPlanIntoAlt(ticked, &progress), WDLGOBJPROFJOIN::kJoined);
        // With four source rows the bar reports 25, 50, 75 and 100. The empty source below reports
        // nothing.
        EXPECT_EQ(progress, (QList<int>{25, 50, 75, 100}));
        for (const Case &c : cases) {
            // A case is checked only in its own pass. ab100 and 09000 are listed once but checked
            // in both passes, because their outcome does not depend on the box.
            if (c.ticked != ticked && QByteArray(c.key) != "ab100" && QByteArray(c.key) != "09000")
                continue;
            const Record record = only(QString::fromLatin1(c.key));
            EXPECT_EQ(record.value(QStringLiteral("TYPUS")), QString::fromUtf8(c.typus)) << c.key;
            EXPECT_EQ(record.value(QStringLiteral("USERMOD")), QString::fromLatin1(c.userMod)) << c.key;
            EXPECT_EQ(record.value(QStringLiteral("ALT_CODE")), QString::fromLatin1(c.altCode)) << c.key;
        }
        // A field only the target has keeps its value; one only the source has does not come along.
        EXPECT_EQ(only(QStringLiteral("01000")).value(QStringLiteral("ZIEL")), QStringLiteral("z1"));
        // 03000 was appended from the source, so the target-only ZIEL column stays empty for it.
        EXPECT_EQ(only(QStringLiteral("03000")).value(QStringLiteral("ZIEL")), QString());
        // The join adds no column: QUELLE does not come along.
        EXPECT_EQ(fieldNames(kTarget), namesOf(fieldsWith(QStringLiteral("ZIEL"))));
        // Five records: the target's three, plus 03000 and ab100 taken from the source.
        EXPECT_EQ(designationtest::records(kTarget).size(), 5);
    }

    // Run again: the lower-case key is found, nothing is appended twice.
    EXPECT_EQ(joinPlanIntoAlt(true), WDLGOBJPROFJOIN::kJoined);
    // Still five, so the second run found ab100 again instead of appending it.
    EXPECT_EQ(designationtest::records(kTarget).size(), 5);
    // No error reached the fixture's handler in either pass or in the rerun.
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(ProfileJoinTest, AnEmptySourceChangesNothing)
{
    writeSourceAndTarget();
    replaceTable(kSource, fieldsWith(QStringLiteral("QUELLE")), {});
    const QList<Record> before = designationtest::records(kTarget);
    QList<int> progress;
    EXPECT_EQ(joinPlanIntoAlt(true, &progress), WDLGOBJPROFJOIN::kJoined);
    EXPECT_EQ(designationtest::records(kTarget), before);
    // No source rows, so the bar never moves.
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(ProfileJoinTest, ATableThatCannotBeOpenedReachesTheHandlerAndAbbrechenWorksAgain)
{
    writeSourceAndTarget();
    // Only the target table is removed, so the failure comes when the join opens Alt.
    for (const char *extension : {".DBF", ".FPT", ".CDX"})
        tables::eraseFile(kTarget.chopped(4) + QString::fromLatin1(extension));
    const int result = join([this](WDLGOBJPROFJOIN &dialog) {
        choose(dialog, "LSTQUELLPROFIL", QStringLiteral("Plan"));
        choose(dialog, "LSTZIELPROFIL", QStringLiteral("Alt"));
        click(dialog, "PBOK");
        // After the failure the dialog stays open. The one handled error and the still enabled
        // Abbrechen show that the user can leave it.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(handled.size(), 1);
        EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("PBCANCEL"))->isEnabled());
    });
    // join's own Abbrechen click closes the dialog, so the result is kCancel.
    EXPECT_EQ(result, WDLGOBJPROFJOIN::kCancel);
}
