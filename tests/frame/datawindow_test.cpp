// The data window of the system over a table: the two views, the record
// commands and the enabling of the form's controls.

#include "gui/formcontrols.h"
#include "frame/recorddatawindow.h"
#include "gui/recordform.h"
#include "gui/recordmodel.h"

#include "settings/isenabled.h"
#include "xbase/table.h"

#include "framefixture.h"
#include "sampletable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using frametest::kName;

// The owner is left out here and added by lockWarning(), which points it at the fixture's window.
const kv::MessageRequest kLockWarning{.text = QStringLiteral("Datensatz konnte nicht gesperrt werden, Daten nicht gespeichert!"),
                                      .caption = QStringLiteral("Änderungen speichern"),
                                      .icon = kv::MessageIcon::Warning};

class DataWindowTest : public FrameTest
{
protected:
    // Both handles open the same sample file. The window works on server, so other sees only what
    // has reached the file, not what waits in server's buffer.
    DataWindowTest()
    {
        server.open(kSample);
        other.open(kSample);
        window.Use(&server);
        window.createGeneratedForm();
        window.resize(640, 400);
    }

    // The fields of a record as the file holds them, read by the other handle.
    QVariantList stored(qint64 recNo)
    {
        other.goTo(recNo);
        QVariantList values;
        // Field positions start at 1, so tests index the returned list with pos - 1.
        for (int pos = 1; pos <= other.fieldCount(); ++pos)
            values.append(other.value(pos));
        return values;
    }

    // qobject_cast returns null when the editor is not a QLineEdit, and callers dereference the
    // result, so this is used only on positions whose editor is a line edit.
    QLineEdit *line(int pos) const { return qobject_cast<QLineEdit *>(window.generatedForm()->editor(pos)); }

    // Types into a form editor as the user would, and leaves it.
    void type(int pos, const QString &text)
    {
        QLineEdit *edit = line(pos);
        edit->setText(text);
        // QLineEdit::setText clears the modified flag, so the flag is set again to make the text
        // count as the user's edit.
        edit->setModified(true);
        window.commitEdits();
    }

    frame::RecordModel *browserModel() const
    {
        // qobject_cast returns null if the browser's model is of another type.
        return qobject_cast<frame::RecordModel *>(window.BROWSER()->model());
    }

    kv::MessageRequest lockWarning() { return {.owner = &window, .text = kLockWarning.text, .caption = kLockWarning.caption, .icon = kLockWarning.icon}; }

    xbase::Table server;
    xbase::Table other; // a second user's handle on the same table
    frame::RecordDataWindow window;
};

// Record 3 is copied while the table view is shown. The copy is appended as record kSampleRecords
// + 1, becomes current, is already written (isChanged is false) and equals record 3 field for
// field.
TEST_F(DataWindowTest, CopyAppendsAnEqualRecordThatIsCurrentInBothViews)
{
    server.goTo(3);
    window.VIEWTABLE();
    window.DS_COPY();

    EXPECT_EQ(server.recCount(), frametest::kSampleRecords + 1);
    EXPECT_EQ(server.recNo(), frametest::kSampleRecords + 1);
    EXPECT_FALSE(server.isChanged());
    EXPECT_EQ(stored(frametest::kSampleRecords + 1), stored(3));
    // Record 3 carries a note, so the equality above compares filled records, not two empty ones.
    EXPECT_EQ(stored(3).at(frametest::kNote - 1).toString(), QStringLiteral("Satzung bekannt gemacht"));

    EXPECT_EQ(browserModel()->rowCount(), frametest::kSampleRecords + 1);
    // rowOf maps a record number to its browser row, so the check does not assume rows follow
    // record order.
    EXPECT_EQ(window.BROWSER()->currentIndex().row(), browserModel()->rowOf(frametest::kSampleRecords + 1));
    window.VIEWFORM();
    EXPECT_EQ(line(kName)->text(), QStringLiteral("Ortskern Altdorf"));
    EXPECT_EQ(server.recNo(), frametest::kSampleRecords + 1);
}

struct DeleteCase
{
    kv::MessageAnswer answer;
    bool deleted;
};

TEST_F(DataWindowTest, DeleteAsksAndDeletesOnlyOnYes)
{
    // No comes first, then Yes, on the same record 2; each pass answers exactly one question,
    // which the total of 2 at the end confirms.
    for (const DeleteCase c : {DeleteCase{kv::MessageAnswer::No, false}, DeleteCase{kv::MessageAnswer::Yes, true}}) {
        server.goTo(2);
        ui.answerMessage(c.answer);
        window.DS_DELETE();
        const kv::MessageRequest expected{.owner = &window,
                                          .text = QStringLiteral("Sind Sie sicher, daß Sie den markierten Datensatz löschen wollen?"),
                                          .caption = QStringLiteral("Datensatz löschen"),
                                          .icon = kv::MessageIcon::Question,
                                          .buttons = kv::MessageButtons::YesNo,
                                          .defaultButton = kv::MessageAnswer::No};
        EXPECT_EQ(ui.messages().last(), expected);
        other.goTo(2);
        EXPECT_EQ(other.isDeleted(), c.deleted);
        // Deleting only marks the record; the count stays at kSampleRecords in both passes.
        EXPECT_EQ(server.recCount(), frametest::kSampleRecords);
    }
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(DataWindowTest, DeleteOfARecordAnotherUserLocksWarnsAndWritesNothing)
{
    other.goTo(2);
    // other holds the lock on record 2. Two answers are queued: Yes for the question and Ok for
    // the warning that follows.
    ASSERT_TRUE(other.lockRecord());
    server.goTo(2);
    ui.answerMessage(kv::MessageAnswer::Yes);
    ui.answerMessage(kv::MessageAnswer::Ok);
    window.DS_DELETE();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last(), lockWarning());
    EXPECT_FALSE(server.isDeleted());
    EXPECT_TRUE(handled.isEmpty());

    // Once the other user lets go, the record can be deleted; the lock is not kept.
    other.unlock();
    ui.answerMessage(kv::MessageAnswer::Yes);
    window.DS_DELETE();
    other.goTo(2);
    EXPECT_TRUE(other.isDeleted());
    // other can lock the record again, which shows the window let go of the lock it took for the
    // delete.
    EXPECT_TRUE(other.lockRecord());
}

TEST_F(DataWindowTest, SaveUnderARefusedLockWritesNothing)
{
    server.goTo(1);
    type(kName, QStringLiteral("Hafenquartier West"));
    ASSERT_TRUE(other.lockRecord()); // other stands on record 1
    ui.answerMessage(kv::MessageAnswer::Ok);
    window.SAVERECORD();
    EXPECT_EQ(ui.messages().last(), lockWarning());
    EXPECT_EQ(stored(1).at(kName - 1).toString().trimmed(), QStringLiteral("Hafenquartier Süd"));
    EXPECT_TRUE(server.isChanged()); // the edit waits in the buffer

    other.unlock();
    window.SAVERECORD();
    EXPECT_EQ(stored(1).at(kName - 1).toString().trimmed(), QStringLiteral("Hafenquartier West"));
    EXPECT_FALSE(server.isChanged());
    // Only the refused save showed a message; the second save wrote without one.
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(DataWindowTest, ViewSwitchSavesUnderALockAndSwitchesEvenWhenRefused)
{
    server.goTo(2);
    type(kName, QStringLiteral("Gewerbegebiet Ost"));
    other.goTo(2);
    ASSERT_TRUE(other.lockRecord());
    ui.answerMessage(kv::MessageAnswer::Ok);
    // The switch tries to save the pending edit. The lock refuses it with the warning, yet the
    // view still changes to Browse and the file keeps the old name.
    window.VIEWTABLE();
    EXPECT_EQ(window.currentView(), frame::DataWindow::View::Browse);
    EXPECT_EQ(ui.messages().last(), lockWarning());
    EXPECT_EQ(stored(2).at(kName - 1).toString().trimmed(), QStringLiteral("Gewerbegebiet Nord"));

    other.unlock();
    window.VIEWFORM();
    EXPECT_EQ(window.currentView(), frame::DataWindow::View::Form);
    // After the unlock, the next switch writes the edit that stayed in the buffer.
    EXPECT_EQ(stored(2).at(kName - 1).toString().trimmed(), QStringLiteral("Gewerbegebiet Ost"));
}

TEST_F(DataWindowTest, SwitchingViewsKeepsTheRecord)
{
    server.goTo(3);
    window.VIEWTABLE();
    ASSERT_NE(window.BROWSER(), nullptr);
    EXPECT_TRUE(window.BROWSER()->isVisibleTo(&window));
    EXPECT_FALSE(window.generatedForm()->isVisibleTo(&window));
    // The current browser row maps back to record 3, so the table view opened on the record the
    // form was on.
    EXPECT_EQ(browserModel()->recordAt(window.BROWSER()->currentIndex().row()), 3);

    window.SKIPNEXT();
    EXPECT_EQ(browserModel()->recordAt(window.BROWSER()->currentIndex().row()), 4);
    window.VIEWFORM();
    // The step made in the table view moved server itself, so the form opens on record 4.
    EXPECT_EQ(server.recNo(), 4);
    EXPECT_FALSE(window.BROWSER()->isVisibleTo(&window));
    EXPECT_TRUE(window.generatedForm()->isVisibleTo(&window));
    EXPECT_EQ(line(kName)->text(), QStringLiteral("Wohnen am Mühlbach"));

    // Past the last record the window stays on it; before the first likewise.
    window.SKIPNEXT();
    EXPECT_EQ(server.recNo(), 4);
    window.GOTOP();
    window.SKIPPREVIOUS();
    EXPECT_EQ(server.recNo(), 1);
    EXPECT_EQ(line(kName)->text(), QStringLiteral("Hafenquartier Süd"));
}

TEST_F(DataWindowTest, EditsInOneViewShowInTheOther)
{
    server.goTo(2);
    window.VIEWTABLE();
    // Model columns start at 0, field positions at 1, hence kName - 1.
    const QModelIndex name = browserModel()->index(browserModel()->rowOf(2), kName - 1);
    ASSERT_TRUE(browserModel()->setData(name, QStringLiteral("Gewerbepark")));
    window.VIEWFORM();
    EXPECT_EQ(line(kName)->text(), QStringLiteral("Gewerbepark"));

    // 7.125 is rounded to two decimals on storing, which gives 7.13.
    type(frametest::kArea, QStringLiteral("7.125"));
    EXPECT_EQ(line(frametest::kArea)->text(), QStringLiteral("7.13")); // as stored in N 10,2
    window.VIEWTABLE();
    EXPECT_EQ(browserModel()->data(browserModel()->index(browserModel()->rowOf(2), frametest::kArea - 1)).toString(),
              QStringLiteral("7.13"));
}

struct InputCase
{
    int pos;
    const char *text;
};

TEST_F(DataWindowTest, TextThatIsNoValueOfTheFieldIsRefusedWithAMessage)
{
    server.goTo(1);
    // A comma as decimal separator, a word, a date that does not exist and a number the kNr field
    // refuses; each is queued one Ok answer.
    const InputCase cases[] = {{frametest::kArea, "3,5"}, {frametest::kArea, "viel"}, {frametest::kDate, "31.02.2024"},
                               {frametest::kNr, "123456"}};
    for (const InputCase &c : cases) {
        const QVariant before = server.value(c.pos);
        ui.answerMessage(kv::MessageAnswer::Ok);
        type(c.pos, QString::fromUtf8(c.text));
        // A refused text leaves the stored field as it was.
        EXPECT_EQ(server.value(c.pos), before) << c.text;
        EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Eingabe prüfen")) << c.text;
        EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning) << c.text;
    }
    // Message 0 belongs to the comma case and message 2 to the date case, so each text names the
    // expected input form.
    EXPECT_TRUE(ui.messages().at(0).text.contains(QStringLiteral("Punkt als Dezimaltrennzeichen")));
    EXPECT_TRUE(ui.messages().at(2).text.contains(QStringLiteral("TT.MM.JJJJ")));
    // After the refusals the editor shows the stored 12.75 again, not the last text typed.
    EXPECT_EQ(line(frametest::kArea)->text(), QStringLiteral("12.75"));
    // No refused input is left pending in the buffer.
    EXPECT_FALSE(server.isChanged());
}

TEST_F(DataWindowTest, NewRecordIsCurrentAndEmptyUntilSaved)
{
    window.VIEWTABLE();
    window.DS_NEU();
    EXPECT_EQ(browserModel()->rowCount(), frametest::kSampleRecords + 1);
    // The new record's row is the last one; rows start at 0, so its index is kSampleRecords.
    EXPECT_EQ(window.BROWSER()->currentIndex().row(), frametest::kSampleRecords);
    // Switching views writes the new record, so afterwards it counts in recCount and nothing is
    // left pending.
    window.VIEWFORM(); // saves the new record
    EXPECT_EQ(line(kName)->text(), QString());
    EXPECT_EQ(server.recCount(), frametest::kSampleRecords + 1);
    EXPECT_FALSE(server.isChanged());
}

// A page with controls of every sort the rule names, plus the things that are
// no controls of the page.
class ControlsTest : public FrameTest
{
protected:
    // The checkbox sits in a group box inside a plain panel widget, and nestedEdit belongs to a
    // second RecordDataWindow placed on a tab page.
    ControlsTest()
    {
        label = new QLabel(QStringLiteral("Name:"), &page);
        edit = new QLineEdit(&page);
        auto *panel = new QWidget(&page);
        group = new QGroupBox(QStringLiteral("Darstellung"), panel);
        inGroup = new QCheckBox(QStringLiteral("Farbig"), group);
        combo = new QComboBox(&page);
        combo->setEditable(true);
        tabs = new QTabWidget(&page);
        nested = new frame::RecordDataWindow(tabs);
        tabs->addTab(nested, QStringLiteral("Seite"));
        nestedEdit = new QLineEdit(nested);
        hidden = new QPushButton(QStringLiteral("Neu"), &page);
        hidden->hide();
    }

    frame::RecordDataWindow page;
    QLabel *label;
    QLineEdit *edit;
    QGroupBox *group;
    QCheckBox *inGroup;
    QComboBox *combo;
    QTabWidget *tabs;
    frame::RecordDataWindow *nested;
    QLineEdit *nestedEdit;
    QPushButton *hidden;
};

TEST_F(ControlsTest, ControlsOfAFormAreFixedOnce)
{
    // The list follows creation order. It has the controls inside the plain panel but not the
    // panel itself, keeps the hidden button, and stops at the nested window, whose edit it leaves
    // out.
    const QList<QWidget *> expected{label, edit, group, inGroup, combo, tabs, hidden};
    EXPECT_EQ(frame::formControls(&page), expected);
    // The nested window lists only its own edit.
    EXPECT_EQ(frame::formControls(nested), QList<QWidget *>{nestedEdit});
}

TEST_F(ControlsTest, PageWithoutControlsCountsAsAllDisabled)
{
    frame::RecordDataWindow empty;
    // With no controls there is none enabled, so the page counts as all disabled both before and
    // after ENABLECONTROLS.
    EXPECT_TRUE(empty.ALLCONTROLSDISABLED());
    empty.ENABLECONTROLS();
    EXPECT_TRUE(empty.ALLCONTROLSDISABLED());
}

TEST_F(ControlsTest, OneEnabledControlIsEnough)
{
    page.DISABLECONTROLS();
    EXPECT_TRUE(page.ALLCONTROLSDISABLED());
    EXPECT_TRUE(ISENABLED(nestedEdit)); // the nested page keeps its own state
    combo->setEnabled(true);
    // A single enabled control among all the disabled ones makes the answer false.
    EXPECT_FALSE(page.ALLCONTROLSDISABLED());
    page.ENABLECONTROLS();
    EXPECT_FALSE(page.ALLCONTROLSDISABLED());
    EXPECT_TRUE(hidden->isHidden()); // enabling shows nothing
}

TEST_F(ControlsTest, ControlInADisabledContainerIsJudgedByItsOwnFlag)
{
    page.DISABLECONTROLS();
    inGroup->setEnabled(true); // its own flag, while the group box is disabled
    // Qt reports the checkbox disabled because its group box is, although its own flag is set.
    EXPECT_FALSE(inGroup->isEnabled());
    // ALLCONTROLSDISABLED goes by each control's own flag, so the checkbox counts as enabled.
    EXPECT_FALSE(page.ALLCONTROLSDISABLED());

    page.DISABLECONTROLS();
    // DISABLECONTROLS clears the checkbox's own flag again, which ISENABLED reports.
    EXPECT_FALSE(ISENABLED(inGroup));
    EXPECT_TRUE(page.ALLCONTROLSDISABLED());

    // Enabling the container again does not bring back a control disabled on its own.
    group->setEnabled(true);
    // The group's own flag is back on, but the checkbox's own flag is still off.
    EXPECT_FALSE(inGroup->isEnabled());
    page.ENABLECONTROLS();
    // ENABLECONTROLS sets every control's own flag, so the checkbox and the edit are enabled
    // again.
    EXPECT_TRUE(inGroup->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
}

} // namespace
