/*
 * Tests how a data window's controls are tied to the fields of an xbase table. Each test creates a
 * two-record DBF in a temporary prefix and binds a SampleForm to it with Use. The tests check that
 * record loads and moves show in the controls, and that user input writes to the record buffer and
 * emits editInput. Text set by code emits only editChanged, and an unparsable number is refused on
 * commit with one message through the scripted UI. The tests also cover nested and unbound
 * windows, controls linked by field position, and the codes that reach NOTIFY.
 */
#include "gui/fieldbinding.h"
#include "gui/mydatawindow.h"

#include "platform/ui/scriptedui.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "tempprefix.h"
#include "typing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Windows path of the test table; SetUp creates it afresh for each test inside the prefix.
const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\BINDING.DBF");

// A form with one control of every kind the binding knows, each named after
// its field; FREI is named after no field.
class SampleForm : public MyDataWindow
{
public:
    // Controls are matched to fields by object name. "typus" still binds to TYPUS, which shows
    // that the match ignores letter case.
    explicit SampleForm(QWidget *owner = nullptr)
        : MyDataWindow(owner, QStringLiteral("SampleForm"))
    {
        name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("typus"));    // any letter case
        width = new QLineEdit(this);
        width->setObjectName(QStringLiteral("ST_MINBR"));
        note = new QPlainTextEdit(this);
        note->setObjectName(QStringLiteral("LEGSATZUNG"));
        flag = new QCheckBox(this);
        flag->setObjectName(QStringLiteral("MITSYMB"));
        done = new QCheckBox(this);
        done->setObjectName(QStringLiteral("USERMOD"));
        // A radio group binds through the group's name. Each button's id is the value it stands
        // for, so FLAECHE 2.0 checks button 2 and M_SCAL "1" checks button 1.
        kind = group(QStringLiteral("FLAECHE"), {1, 2, 3});
        scale = group(QStringLiteral("M_SCAL"), {0, 1, 2});
        free = new QLineEdit(this);
        free->setObjectName(QStringLiteral("FREI"));
    }

    // Builds a QButtonGroup named after the field, with one radio button per number, labelled with
    // that number and given it as its id.
    QButtonGroup *group(const QString &field, const QList<int> &numbers)
    {
        auto *buttons = new QButtonGroup(this);
        buttons->setObjectName(field);
        for (int number : numbers)
            buttons->addButton(new QRadioButton(QString::number(number), this), number);
        return buttons;
    }

    QLineEdit *name;
    QLineEdit *width;
    QPlainTextEdit *note;
    QCheckBox *flag;
    QCheckBox *done;
    QButtonGroup *kind;
    QButtonGroup *scale;
    QLineEdit *free;
};

class BindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Field kinds: C is character (TYPUS is 40 wide), N 6,2 is numeric with two decimals, M is
        // memo and L is logical.
        xbase::createTable(kTable, {{QStringLiteral("TYPUS"), 'C', 40},
                                    {QStringLiteral("ST_MINBR"), 'N', 6, 2},
                                    {QStringLiteral("LEGSATZUNG"), 'M', 10},
                                    {QStringLiteral("MITSYMB"), 'C', 1},
                                    {QStringLiteral("USERMOD"), 'L', 1},
                                    {QStringLiteral("FLAECHE"), 'N', 1},
                                    {QStringLiteral("M_SCAL"), 'C', 1}});
        table.open(kTable);
        // Both records hold the same values except TYPUS, so a record move shows only in the name.
        // fromUtf8 is needed because one name has non-ASCII letters.
        for (const char *name : {"Allgemeines Wohngebiet", "Grünfläche"}) {
            table.append();
            table.setValue(QStringLiteral("TYPUS"), QString::fromUtf8(name));
            table.setValue(QStringLiteral("ST_MINBR"), 2.3);
            table.setValue(QStringLiteral("LEGSATZUNG"), QStringLiteral("Satzung\r\nZeile 2"));
            table.setValue(QStringLiteral("MITSYMB"), QStringLiteral("1"));
            table.setValue(QStringLiteral("USERMOD"), true);
            table.setValue(QStringLiteral("FLAECHE"), 2.0);
            table.setValue(QStringLiteral("M_SCAL"), QStringLiteral("1"));
            table.save();
        }
        // Tests start on the first record.
        table.goTop();
    }

    // Members are built in declaration order and destroyed in reverse. The scope uses ui's
    // services, so ui must come first, and the table closes before the UI scope and the prefix go.
    testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    kv::UiScope scope{ui.services()};
    xbase::Table table;
};

TEST_F(BindingTest, BoundControlsShowTheRecordAndFollowItsMoves)
{
    SampleForm form;
    form.Use(&table);
    // Expected display: maxLength follows the field width of 40, 2.3 in an N 6,2 field shows as
    // "2.30", and the memo's CR LF shows as a plain line break.
    EXPECT_EQ(form.name->text(), QStringLiteral("Allgemeines Wohngebiet"));
    EXPECT_EQ(form.name->maxLength(), 40);
    EXPECT_EQ(form.width->text(), QStringLiteral("2.30"));
    EXPECT_EQ(form.note->toPlainText(), QStringLiteral("Satzung\nZeile 2"));
    EXPECT_TRUE(form.flag->isChecked());
    EXPECT_TRUE(form.done->isChecked());
    EXPECT_EQ(form.kind->checkedId(), 2);
    EXPECT_EQ(form.scale->checkedId(), 1);
    EXPECT_EQ(form.boundControl(u"TYPUS"), form.name);
    // FREI names no field, so it has no bound control.
    EXPECT_EQ(form.boundControl(u"FREI"), nullptr);

    QSignalSpy changed(&form, &MyDataWindow::editChanged);
    QSignalSpy input(&form, &MyDataWindow::editInput);
    table.skip(1);
    EXPECT_EQ(form.name->text(), QStringLiteral("Grünfläche"));
    // A record loaded is a text change, never input, and changes no field.
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(input.isEmpty());
    EXPECT_FALSE(table.isChanged());

    // A value no radio button has leaves the group without a choice.
    table.setValue(QStringLiteral("FLAECHE"), 7.0);
    table.save();
    // skip(0) stays on the saved record and reloads the controls; 7 matches no button id.
    table.skip(0);
    EXPECT_EQ(form.kind->checkedId(), -1);
}

TEST_F(BindingTest, WhatTheUserEntersReachesTheRecordAsTyped)
{
    SampleForm form;
    form.Use(&table);
    form.show();
    QSignalSpy input(&form, &MyDataWindow::editInput);

    // clear() is set by code and so is not input. Typing "Mischgebiet" then gives one editInput
    // per keystroke, 11 in all, and each one writes the field.
    form.name->clear();
    testsupport::typeText(form.name, QStringLiteral("Mischgebiet"));
    EXPECT_EQ(table.valueTrimmed(QStringLiteral("TYPUS")).toString(), QStringLiteral("Mischgebiet"));
    EXPECT_TRUE(table.isChanged());
    ASSERT_EQ(input.size(), int(QStringLiteral("Mischgebiet").size()));
    EXPECT_EQ(input.first().first().value<QObject *>(), form.name);

    form.note->moveCursor(QTextCursor::End);
    testsupport::typeText(form.note, QStringLiteral(" ändern"));
    // Text typed at the end of the memo is written back with the field's CR LF line break kept.
    EXPECT_EQ(table.value(QStringLiteral("LEGSATZUNG")).toString(), QStringLiteral("Satzung\r\nZeile 2 ändern"));

    QTest::mouseClick(form.flag, Qt::LeftButton);
    // The box was checked, so a click unchecks it: the C field gets "0" and the L field false.
    EXPECT_EQ(table.value(QStringLiteral("MITSYMB")).toString(), QStringLiteral("0"));
    QTest::mouseClick(form.done, Qt::LeftButton);
    EXPECT_FALSE(table.value(QStringLiteral("USERMOD")).toBool());
    form.kind->button(3)->click();
    EXPECT_EQ(table.value(QStringLiteral("FLAECHE")).toDouble(), 3.0);
    form.scale->button(2)->click();
    EXPECT_EQ(table.value(QStringLiteral("M_SCAL")).toString(), QStringLiteral("2"));
    // The signal names the group, not the clicked button.
    EXPECT_EQ(input.last().first().value<QObject *>(), form.scale);

    // Input into a control that names no field is input all the same.
    input.clear();
    testsupport::typeText(form.free, QStringLiteral("x"));
    EXPECT_EQ(input.size(), 1);

    // The record buffer holds it until it is saved; nothing is written yet.
    table.refresh();
    EXPECT_EQ(table.valueTrimmed(QStringLiteral("TYPUS")).toString(), QStringLiteral("Allgemeines Wohngebiet"));
    EXPECT_EQ(form.name->text(), QStringLiteral("Allgemeines Wohngebiet"));
}

TEST_F(BindingTest, TextTheWindowSetsIsNoInput)
{
    SampleForm form;
    form.Use(&table);
    form.show();
    QSignalSpy changed(&form, &MyDataWindow::editChanged);
    QSignalSpy input(&form, &MyDataWindow::editInput);

    // Changes made by code: none of them may write the field or count as input.
    form.name->setText(QStringLiteral("von der Seite gesetzt"));
    form.note->setPlainText(QStringLiteral("von der Seite gesetzt"));
    form.flag->setChecked(false);
    form.kind->button(1)->setChecked(true);

    EXPECT_FALSE(table.isChanged());
    EXPECT_EQ(table.valueTrimmed(QStringLiteral("TYPUS")).toString(), QStringLiteral("Allgemeines Wohngebiet"));
    EXPECT_TRUE(input.isEmpty());
    // The window hears of its own text changes, outside a load.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).first().value<QWidget *>(), form.name);
    EXPECT_EQ(changed.at(1).first().value<QWidget *>(), form.note);
    EXPECT_FALSE(form.isLoadingControls());

    // FieldPut writes the field and shows it; it is no input either.
    form.FieldPut(u"TYPUS", QStringLiteral("Dorfgebiet"));
    EXPECT_EQ(form.name->text(), QStringLiteral("Dorfgebiet"));
    EXPECT_EQ(form.FieldGet(u"typus").toString().trimmed(), QStringLiteral("Dorfgebiet"));
    EXPECT_TRUE(input.isEmpty());
}

TEST_F(BindingTest, ANumberHalfTypedWaitsAndIsRefusedWhenTheUserLeaves)
{
    SampleForm form;
    form.Use(&table);
    form.show();

    form.width->clear();
    // Every prefix of "2.75" parses as a number, so each keystroke writes it and the field ends at
    // 2.75.
    testsupport::typeText(form.width, QStringLiteral("2.75"));
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("ST_MINBR")).toDouble(), 2.75);

    form.width->setText(QString());
    // setText clears without input. Then "2" parses and is written, while "2," and "2,5" do not
    // parse, so the field stays at 2.0.
    testsupport::typeText(form.width, QStringLiteral("2,5"));
    // "2" was a number and went in; "2," is none and waits.
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("ST_MINBR")).toDouble(), 2.0);
    EXPECT_TRUE(ui.messages().isEmpty());

    // Committing refuses the pending text: one message captioned "Eingabe prüfen" names the field,
    // and both control and field go back to 2.75.
    form.commitEdits();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("Eingabe prüfen"));
    EXPECT_TRUE(ui.messages().first().text.contains(QStringLiteral("ST_MINBR")));
    // The field holds again what it held when the user began to type, not the "2" on the way.
    EXPECT_EQ(form.width->text(), QStringLiteral("2.75"));
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("ST_MINBR")).toDouble(), 2.75);
    // Nothing is pending after the refusal, so a second commit adds no message.
    form.commitEdits();
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(BindingTest, AnUnboundWindowKeepsItsControlsAndWritesNothing)
{
    SampleForm form;
    form.Use(&table);
    form.show();
    // After __UNLINK the window has no server. Record moves no longer reach its controls and
    // typing writes nothing, until Use binds it again and loads the current record.
    form.__UNLINK();
    EXPECT_EQ(form.SERVER(), nullptr);

    table.skip(1);
    EXPECT_EQ(form.name->text(), QStringLiteral("Allgemeines Wohngebiet"));
    testsupport::typeText(form.name, QStringLiteral("!"));
    EXPECT_FALSE(table.isChanged());

    form.Use(&table);
    EXPECT_EQ(form.name->text(), QStringLiteral("Grünfläche"));
}

TEST_F(BindingTest, TheControlsOfANestedDataWindowAreItsOwn)
{
    // The inner SampleForm keeps its own controls out of the outer binding. The late edit is added
    // before Use and is bound by it, and bindControls picks up an edit added after Use.
    SampleForm outer;
    auto *page = new SampleForm(&outer);
    auto *late = new QLineEdit(&outer); // added after the form was built
    late->setObjectName(QStringLiteral("TYPUS"));
    outer.Use(&table);
    outer.show();
    EXPECT_EQ(late->text(), QStringLiteral("Allgemeines Wohngebiet"));

    // The page is not bound, so the outer window's binding leaves its controls alone.
    EXPECT_TRUE(page->name->text().isEmpty());
    testsupport::typeText(page->name, QStringLiteral("Seite"));
    EXPECT_FALSE(table.isChanged());

    page->Use(&table);
    EXPECT_EQ(page->name->text(), QStringLiteral("Allgemeines Wohngebiet"));

    auto *added = new QLineEdit(&outer);
    added->setObjectName(QStringLiteral("ST_MINBR"));
    outer.bindControls();
    EXPECT_EQ(added->text(), QStringLiteral("2.30"));
}

// An editable list linked to a field by position, and an edit linked in
// place of the field its name names.
TEST_F(BindingTest, ControlsLinkedByPositionAndEditableListsTakeTypedAndChosenText)
{
    // link ties a control to a field by position whatever its name. The combo shows TYPUS and
    // passes the width of 40 to its line edit, while SLESYMB names no field and stays empty.
    SampleForm form;
    auto *angle = new QComboBox(&form);
    angle->setObjectName(QStringLiteral("CMBWINKEL"));
    angle->setEditable(true);
    angle->setInsertPolicy(QComboBox::NoInsert);
    angle->addItems({QStringLiteral("  0"), QStringLiteral(" 30")});
    auto *symbol = new QLineEdit(&form);
    symbol->setObjectName(QStringLiteral("SLESYMB"));
    kv::FieldBinding::link(angle, table.fieldPos(u"TYPUS"));
    kv::FieldBinding::link(form.free, table.fieldPos(u"MITSYMB"));
    form.Use(&table);
    form.show();
    EXPECT_EQ(angle->currentText(), QStringLiteral("Allgemeines Wohngebiet"));
    EXPECT_EQ(angle->lineEdit()->maxLength(), 40);
    EXPECT_EQ(form.free->text(), QStringLiteral("1"));
    EXPECT_EQ(symbol->text(), QString()) << "a name of no field binds nothing";

    QSignalSpy input(&form, &MyDataWindow::editInput);
    angle->lineEdit()->clear();
    // Typing "45" gives two inputs, both named after the combo, not its line edit.
    testsupport::typeText(angle->lineEdit(), QStringLiteral("45"));
    EXPECT_EQ(table.valueTrimmed(QStringLiteral("TYPUS")).toString(), QStringLiteral("45"));
    ASSERT_EQ(input.size(), 2);
    EXPECT_EQ(input.last().first().value<QObject *>(), angle);

    // A chosen item is written as it stands.
    angle->setFocus();
    // Down selects the next item, " 30", which is written with its leading space. left(3) skips
    // the padding of the 40-wide field.
    QTest::keyClick(angle, Qt::Key_Down);
    EXPECT_EQ(table.value(QStringLiteral("TYPUS")).toString().left(3), QStringLiteral(" 30"));
    EXPECT_EQ(input.size(), 3);

    // Text the window sets is no input; a record move shows the field.
    angle->setEditText(QStringLiteral("von der Seite"));
    EXPECT_EQ(table.value(QStringLiteral("TYPUS")).toString().left(3), QStringLiteral(" 30"));
    table.skip(1);
    EXPECT_EQ(angle->currentText(), QStringLiteral("Grünfläche"));
    EXPECT_EQ(input.size(), 3);
}

TEST_F(BindingTest, NoticesReachNotifyWithTheLibrarysCodes)
{
    // Records each code and description, then passes them on to the base NOTIFY.
    struct Listening : SampleForm
    {
        QVariant NOTIFY(int code, const QVariant &description) override
        {
            codes.append(code);
            descriptions.append(description.toString());
            return SampleForm::NOTIFY(code, description);
        }
        QList<int> codes;
        QStringList descriptions;
    } form;
    form.Use(&table);
    table.skip(1);
    table.goTop();
    table.goBottom();
    table.setValue(QStringLiteral("TYPUS"), QStringLiteral("x"));
    // The list must match exactly, so each of the four table calls gives one notice, in call
    // order. The field change carries the field's name as its description.
    EXPECT_EQ(form.codes, (QList<int>{MyDataWindow::NOTIFYRECORDCHANGE, MyDataWindow::NOTIFYGOTOP,
                                      MyDataWindow::NOTIFYGOBOTTOM, MyDataWindow::NOTIFYFIELDCHANGE}));
    EXPECT_EQ(form.descriptions.last(), QStringLiteral("TYPUS"));
}

} // namespace
