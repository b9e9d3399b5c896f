// The record commands as the user runs them, each with the answers given to
// its prompts and questions: what the table holds afterwards, the boxes shown,
// what the family's designation server was told, the record and tree item in
// front and the page on show.

#include "windowfixture.h"

#include "designationserverfake.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"

#include "gui/mytabcontrol.h"

#include "xbase/table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <memory>

namespace {

// When runCases finds this text among a case's inputs it cancels that key prompt instead of typing
// the text.
const QString kCancelled = QStringLiteral("<Abbrechen>");
// Every key prompt after the first shows this text; a case gives the first one in firstPrompt.
const QString kKeyPrompt = QStringLiteral("Bitte neue Schlüsselnummer eingeben");
// The default caption of the key prompts in a Case.
const QString kNewCaption = QStringLiteral("Neues Zonara Korvanel 5 - Objekt");
// The caption of the key prompts of PBCHANGECODE, given by the cases of that command.
const QString kChangeCaption = QStringLiteral("Schlüsselnummer ändern");
// Appended to boxes M1 and M2, which ask with Yes and No whether to enter a key again.
const QString kRepeat = QStringLiteral("\r\nWollen Sie die Eingabe wiederholen?");

// The boxes of the record commands.
enum class Box { M1, M2, M3, M4, M5, M6, M7, NotSaved, DeleteLocked };

// A box a case expects; key is filled only for boxes whose text names a key (M2, M3, NotSaved),
// name only for M3.
struct Shown
{
    Box box;
    QString key{};
    QString name{};
};

// Builds the full request the window is expected to pass for a box: owner, text, caption, icon,
// buttons and, for M3 only, the default answer No. Box M5 has no owner window.
kv::MessageRequest request(const Shown &shown, QWidget *window)
{
    using kv::MessageButtons;
    using kv::MessageIcon;
    const QString newCaption = QStringLiteral("Neues Zonara Korvanel 5 - Objekt");
    const QString deleteCaption = QStringLiteral("Zonara Korvanel 5 Objekt löschen");
    const QString changeCaption = QStringLiteral("Schlüsselnummer ändern");
    const QString windowCaption = QStringLiteral("Objektverwaltung");
    switch (shown.box) {
    case Box::M1:
        return {window, QStringLiteral("Sie müssen eine gültige Schlüsselnummer eingeben!") + kRepeat, newCaption,
                MessageIcon::Warning, MessageButtons::YesNo};
    case Box::M2:
        return {window,
                QStringLiteral("Ein Objekt mit der Schlüsselnummer ") + shown.key
                    + QStringLiteral(" ist bereits vorhanden!") + kRepeat,
                newCaption, MessageIcon::Warning, MessageButtons::YesNo};
    case Box::M3:
        return {window,
                QStringLiteral("Wollen Sie das Objekt \r\n") + shown.key + QStringLiteral("\r\n") + shown.name
                    + QStringLiteral("\r\nwirklich löschen?\r\nDas Löschen kann nicht rückgängig gemacht werden und "
                                     "hat \r\nunter Umständen Auswirkungen auf bestehende Zeichnungen!"),
                deleteCaption, MessageIcon::Error, MessageButtons::YesNo, kv::MessageAnswer::No};
    case Box::M4:
        return {window, QStringLiteral("Soll ich die geänderten Daten speichern?"), windowCaption,
                MessageIcon::Question, MessageButtons::YesNoCancel};
    case Box::M5:
        return {nullptr,
                QStringLiteral("Ich kann die Daten des Objektprofils nicht bearbeiten!\r\n"
                               "Bitte laden Sie die Objektverwaltung neu!"),
                windowCaption, MessageIcon::Information, MessageButtons::Ok};
    case Box::M6:
        return {window, QStringLiteral("Sie müssen eine gültige Schlüsselnummer eingeben"), changeCaption,
                MessageIcon::Warning, MessageButtons::Ok};
    case Box::M7:
        return {window, QStringLiteral("Ein Objekt mit dieser Schlüsselnummer ist bereits vorhanden!"), changeCaption,
                MessageIcon::Warning, MessageButtons::Ok};
    case Box::NotSaved:
        return {window, QStringLiteral("Ich konnte das Objekt ") + shown.key + QStringLiteral(" nicht speichern!"),
                windowCaption, MessageIcon::Warning, MessageButtons::Ok};
    case Box::DeleteLocked:
        return {window, QStringLiteral("Das Objekt wird gerade bearbeitet und kann jetzt nicht gelöscht werden!"),
                deleteCaption, MessageIcon::Warning, MessageButtons::Ok};
    }
    // Reached only by a value missing from the switch; an empty request matches nothing the window
    // shows.
    return {};
}

void clickButton(const WDTAOBJVERW &window, const char *name)
{
    window.findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Another workstation's handle on the table, holding the lock of a record.
std::unique_ptr<DBOBJVERW> lockedElsewhere(const QString &key)
{
    auto other = std::make_unique<DBOBJVERW>();
    EXPECT_TRUE(catalogue::seekKey(*other, key));
    EXPECT_TRUE(other->lockRecord());
    return other;
}

// Runs whole command scenarios from a list of cases, each on a fresh window, with a
// designation-server fake that records what it is told.
class RecordCommandTest : public ObjectWindowTest
{
protected:
    // Filled positionally in the case lists, so the fields must stay in this order; the fields
    // from present on have defaults, so a case may stop after tab.
    struct Case
    {
        const char *what;
        QString start;                                  // the key selected before
        std::function<void(WDTAOBJVERW &)> prepare;     // what the user did before
        std::function<void(WDTAOBJVERW &)> command;     // the command
        QStringList inputs;                             // typed at the key prompts; kCancelled cancels one
        QList<kv::MessageAnswer> answers;               // the buttons pressed, in order
        QList<Shown> shown;                             // the boxes, in order
        QStringList calls;                              // what the designation server heard
        QString current;                                // the record in front afterwards
        int tab;                                        // the page on show afterwards
        QStringList present = {};                       // keys stored afterwards
        QStringList absent = {};                        // keys not stored afterwards
        std::function<void(WDTAOBJVERW &)> check = {};  // anything else
        QString promptCaption = kNewCaption;            // the caption of the key prompts
        QString firstPrompt = kKeyPrompt;               // the text of the first key prompt
    };

    // Opens a new window for each case and closes it afterwards, so no case sees another's window
    // state; data changes stay in the table for the cases after it.
    void runCases(MYSHELLWINDOW &shell, const QList<Case> &cases)
    {
        for (const Case &c : cases) {
            // Labels every failure of this iteration with the case's description.
            SCOPED_TRACE(c.what);
            shell.EXTRASOBJEKTVERWALTUNG();
            WDTAOBJVERW *window = openedWindow(shell);
            // On failure the ASSERT returns from runCases, so the remaining cases do not run.
            ASSERT_TRUE(window);
            window->SELECTOBJECT(c.start);
            if (c.prepare)
                c.prepare(*window);
            window->CHKPBSAVE(); // a tick passes before the command
            // Counted after prepare, so boxes and prompts raised while preparing do not count
            // against the command.
            const qsizetype messages = ui.messages().size();
            const qsizetype prompts = ui.prompts().size();
            // Cleared so that only the command's calls are compared.
            designationServer.calls.clear();
            // All inputs and answers are queued before the command, since the scripted UI hands
            // them out in order as prompts and boxes appear.
            for (const QString &input : c.inputs) {
                if (input == kCancelled)
                    ui.cancelInput();
                else
                    ui.answerInput(input);
            }
            for (const kv::MessageAnswer answer : c.answers)
                ui.answerMessage(answer);

            c.command(*window);

            QList<kv::MessageRequest> expected;
            for (const Shown &shown : c.shown)
                expected.append(request(shown, window));
            // The boxes are compared as a whole list, so their number, order and every field must
            // match.
            EXPECT_EQ(ui.messages().mid(messages), expected);
            // Each queued input must have met a prompt.
            EXPECT_EQ(ui.prompts().size() - prompts, c.inputs.size());
            for (qsizetype i = prompts; i < ui.prompts().size(); ++i) {
                const kv::InputRequest &prompt = ui.prompts().at(i);
                // The first prompt of a command may explain what went wrong before, as for a key
                // given that already exists; the others show the plain prompt.
                EXPECT_EQ(prompt.prompt, i == prompts ? c.firstPrompt : kKeyPrompt);
                EXPECT_EQ(prompt.caption, c.promptCaption);
                EXPECT_FALSE(prompt.masked);
                EXPECT_EQ(prompt.owner, window);
            }
            // Zero proves the command consumed every queued answer, so it raised no fewer boxes
            // than the case gives.
            EXPECT_EQ(ui.pendingAnswers(), 0);
            EXPECT_EQ(designationServer.calls, c.calls);
            EXPECT_EQ(currentKey(*window), c.current);
            // Compared through catalogue::lookupKey rather than with the key itself; for the key
            // stored as abc1 the case also checks that ABC1 is selected.
            EXPECT_EQ(window->selectedSymbol(), catalogue::lookupKey(c.current));
            EXPECT_EQ(window->CURRENTTAB(), c.tab);
            // CURRENTTAB counts pages from 1, the tab control from 0: tab 4 is index 3.
            EXPECT_EQ(window->TABCONTROL()->currentIndex(), c.tab - 1);
            // The page on show must use the window's own table handle.
            EXPECT_EQ(window->page(c.tab)->SERVER(), window->SERVER()) << "the page on show is bound";
            const QStringList keys = storedKeys();
            for (const QString &key : c.present)
                EXPECT_TRUE(keys.contains(key)) << qPrintable(key);
            for (const QString &key : c.absent)
                EXPECT_FALSE(keys.contains(key)) << qPrintable(key);
            if (c.check)
                c.check(*window);
            // Whatever the answers, no case leaves unsaved changes behind.
            EXPECT_FALSE(window->LDATACHANGED());
            // Closed and deleted before the next case opens its own window.
            window->PBABBRUCH();
            deleteClosedWindows();
        }
    }

    // Index 3 is page 4; a new designation always comes back on page 1, while deleting and a new
    // key number keep page 4.
    static void showSymbolPage(WDTAOBJVERW &window) { window.TABCONTROL()->setCurrentIndex(3); }

    // A text field of the record of a key, trimmed, as the table holds it.
    static QString stored(const QString &key, QStringView field) { return storedValue(key, field).toString().trimmed(); }

    // Its calls list holds one entry per call, such as REFRESHOBJLIST or NOTIFY(10).
    DesignationServerFake designationServer;
};

TEST_F(RecordCommandTest, NewDesignationsAndCopies)
{
    addDesignation(QStringLiteral("AB1"), 1, QStringLiteral("HA_FL"), QStringLiteral("Sondergebiet"));
    using A = kv::MessageAnswer;
    // Each entry gives, in order: what, start, prepare, command, inputs, answers, boxes, server
    // calls, key in front, page, present and absent keys, check, prompt caption, first prompt.
    const QList<Case> cases = {
        {"a new key given: no prompt, the defaults, saved at once", "01110", showSymbolPage,
         [](WDTAOBJVERW &w) { w.PBNEU(QStringLiteral("12345")); }, {}, {}, {}, {"REFRESHOBJLIST"}, "12345", 1,
         {"12345"}, {},
         [](WDTAOBJVERW &w) {
             // A new record has USERMOD set and the other values the window gives by default.
             EXPECT_TRUE(storedValue(QStringLiteral("12345"), u"USERMOD").toBool());
             // Checked untrimmed to pin the padding: the number 7 sits right-aligned in three
             // places.
             EXPECT_EQ(storedValue(QStringLiteral("12345"), u"L_S_FAR").toString(),
                       QStringLiteral("  7"));
             EXPECT_EQ(stored(QStringLiteral("12345"), u"MODE"), QStringLiteral("MARKI"));
             EXPECT_EQ(storedValue(QStringLiteral("12345"), u"ST_MINBR").toDouble(), 2.3);
             // The key field on page 1 shows the new key.
             EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("CODE_NR"))->text(), QStringLiteral("12345"));
             EXPECT_FALSE(w.LTYPUSCHANGED());
         }},
        {"a key given that is there: the prompt says so", "01110", showSymbolPage,
         [](WDTAOBJVERW &w) { w.PBNEU(QStringLiteral("01110")); }, {"12346"}, {}, {}, {"REFRESHOBJLIST"}, "12346", 1,
         {"12346"}, {}, {}, kNewCaption,
         QStringLiteral("Ein Objekt mit der Schlüsselnummer 01110 ist bereits vorhanden!\r\n") + kKeyPrompt},
        {"a key given that is there, then one that is there too: only the first prompt names the given key",
         "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(QStringLiteral("01110")); }, {"02110", "12348"}, {A::Yes},
         {{Box::M2, "02110"}}, {"REFRESHOBJLIST"}, "12348", 1, {"12348"}, {}, {}, kNewCaption,
         QStringLiteral("Ein Objekt mit der Schlüsselnummer 01110 ist bereits vorhanden!\r\n") + kKeyPrompt},
        {"an empty entry, then No: nothing made", "01110", showSymbolPage, [](WDTAOBJVERW &w) { w.PBNEU(); },
         {kCancelled}, {A::No}, {{Box::M1}}, {}, "01110", 1},
        {"an empty entry, then Yes and a key", "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(); }, {"  ", "12347"},
         {A::Yes}, {{Box::M1}}, {"REFRESHOBJLIST"}, "12347", 1, {"12347"}},
        {"a key that is there, then No: the window stays on it", "01110", showSymbolPage,
         [](WDTAOBJVERW &w) { w.PBNEU(); }, {"02110"}, {A::No}, {{Box::M2, "02110"}}, {}, "02110", 1},
        {"a key found in another case", "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(); }, {"ab1", "abc1"}, {A::Yes},
         {{Box::M2, "ab1"}}, {"REFRESHOBJLIST"}, "abc1", 1, {"abc1"}, {},
         [](WDTAOBJVERW &w) { EXPECT_EQ(w.selectedSymbol(), QStringLiteral("ABC1")); }},
        {"blanks around the key are not stored", "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(); }, {" 123 "}, {}, {},
         {"REFRESHOBJLIST"}, "123", 1, {"123"}, {},
         [](WDTAOBJVERW &) {
             // The key is stored without its leading blank and padded after it.
             EXPECT_TRUE(storedValue(QStringLiteral("123"), u"CODE_NR").toString().startsWith(u"123 "));
         }},
        {"a key longer than the field is no valid key", "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(); },
         {"123456789012345678901"}, {A::No}, {{Box::M1}}, {}, "01110", 1, {}, {"12345678901234567890"}},
        {"a key with a character the table cannot hold is no valid key", "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(); },
         {QStringLiteral("Ł1")}, {A::No}, {{Box::M1}}, {}, "01110", 1, {}, {"?1"}},
        {"a key that begins another is a key of its own", "01110", {}, [](WDTAOBJVERW &w) { w.PBNEU(); }, {"0111"},
         {}, {}, {"REFRESHOBJLIST"}, "0111", 1, {"0111", "01110"}, {},
         [](WDTAOBJVERW &w) {
             // The new key 0111 gets an item of its own under 01100 instead of being taken for
             // 01110.
             EXPECT_EQ(treeItem(w, QStringLiteral("0111"))->parent(),
                       treeItem(w, QStringLiteral("01100")));
         }},
        {"a copy takes the edits even when they are then dropped", "01110",
         [](WDTAOBJVERW &w) { typeName(w, QStringLiteral(" (Kopie)")); },
         [](WDTAOBJVERW &w) { clickButton(w, "PBCOPY"); }, {"01119"}, {A::No}, {{Box::M4}}, {"REFRESHOBJLIST"},
         "01119", 1, {"01119"}, {},
         [](WDTAOBJVERW &) {
             // The copy gets the name as edited, although the edits to 01110 are then dropped with
             // No at box M4.
             EXPECT_EQ(stored(QStringLiteral("01119"), u"TYPUS"), QStringLiteral("Allgemeines Wohngebiet (Kopie)"));
             EXPECT_EQ(stored(QStringLiteral("01119"), u"MODE"), QStringLiteral("HA_FL"));
             EXPECT_EQ(stored(QStringLiteral("01119"), u"HPNAME"), QStringLiteral("LINE,_I"));
             EXPECT_EQ(stored(QStringLiteral("01119"), u"LEGSATZUNG"),
                       stored(QStringLiteral("01110"), u"LEGSATZUNG"));
             EXPECT_TRUE(storedValue(QStringLiteral("01119"), u"USERMOD").toBool());
             // The source keeps its stored name and USERMOD stays unset on it.
             EXPECT_EQ(stored(QStringLiteral("01110"), u"TYPUS"), QStringLiteral("Allgemeines Wohngebiet"));
             EXPECT_FALSE(storedValue(QStringLiteral("01110"), u"USERMOD").toBool());
         }},
    };
    // Each case opens its window inside the running shell.
    run([&](MYSHELLWINDOW &shell) { runCases(shell, cases); });
}

TEST_F(RecordCommandTest, DeletingSavingAndNewKeyNumbers)
{
    using A = kv::MessageAnswer;
    // Captured by reference in the lambdas so that a lock taken in prepare lasts into the command;
    // resetting it there releases the lock before the next case.
    std::unique_ptr<DBOBJVERW> other;
    const QList<Case> cases = {
        {"delete, No", "01220", {}, [](WDTAOBJVERW &w) { clickButton(w, "PBLOESCHEN"); }, {}, {A::No},
         {{Box::M3, "01220", "Urbanes Gebiet"}}, {}, "01220", 1, {"01220"}},
        {"delete, Yes: the first record in front, its page bound", "01220", showSymbolPage,
         [](WDTAOBJVERW &w) { clickButton(w, "PBLOESCHEN"); }, {}, {A::Yes}, {{Box::M3, "01220", "Urbanes Gebiet"}},
         {"REFRESHOBJLIST"}, "01000", 4, {}, {"01220"},
         [](WDTAOBJVERW &w) {
             // The deleted record's item is gone, and the record in front is 01000, a group, so
             // NTOPO is 99.
             EXPECT_EQ(treeItem(w, QStringLiteral("01220")), nullptr);
             EXPECT_EQ(w.NTOPO(), 99);
         }},
        {"delete while another workstation holds a lock: nothing deleted", "02120",
         [&](WDTAOBJVERW &) { other = lockedElsewhere(QStringLiteral("02110")); },
         [&](WDTAOBJVERW &w) {
             // The lock is held on 02110, not on 02120; still, after Yes at M3 the delete is
             // refused with DeleteLocked and 02120 stays.
             clickButton(w, "PBLOESCHEN");
             // Released at once so that later cases can lock and delete.
             other.reset();
         },
         {}, {A::Yes, A::Ok}, {{Box::M3, "02120", "Baulinie"}, {Box::DeleteLocked}}, {}, "02120", 1, {"02120", "02110"}},
        {"a save after a name change rebuilds the tree", "09130",
         [](WDTAOBJVERW &w) { typeName(w, QStringLiteral(" neu")); },
         [](WDTAOBJVERW &w) { clickButton(w, "PBSAVE"); }, {}, {}, {}, {"REFRESHOBJLIST"}, "09130", 1, {"09130"}, {},
         [](WDTAOBJVERW &w) {
             EXPECT_EQ(stored(QStringLiteral("09130"), u"TYPUS"), QStringLiteral("Einfahrt neu"));
             EXPECT_TRUE(storedValue(QStringLiteral("09130"), u"USERMOD").toBool());
             // The tree item text is rebuilt as key, a blank and the new name.
             EXPECT_EQ(treeItem(w, QStringLiteral("09130"))->text(0), QStringLiteral("09130 Einfahrt neu"));
             EXPECT_FALSE(w.LTYPUSCHANGED());
             // The window is no longer BUSY once the save is done.
             EXPECT_FALSE(w.BUSY());
         }},
        {"a save of another field tells of the record", "15110",
         [](WDTAOBJVERW &w) {
             showSymbolPage(w);
             // Replaces the symbol field's text on page 4 by selecting all of it and typing.
             QLineEdit *symbol = symbolPage(w)->symbol;
             symbol->setFocus();
             symbol->selectAll();
             QTest::keyClicks(symbol, QStringLiteral("ZA_SPIEL2"));
         },
         [](WDTAOBJVERW &w) { clickButton(w, "PBSAVE"); }, {}, {}, {}, {"NOTIFY(10)"}, "15110", 4, {}, {},
         [](WDTAOBJVERW &) {
             // A save that does not change the name sends NOTIFY(10) instead of REFRESHOBJLIST,
             // and page 4 stays in front.
             EXPECT_EQ(stored(QStringLiteral("15110"), u"SYMB"), QStringLiteral("ZA_SPIEL2"));
             EXPECT_TRUE(storedValue(QStringLiteral("15110"), u"USERMOD").toBool());
         }},
        {"a save the record's lock refuses keeps the edit until it can be saved", "02210",
         [&](WDTAOBJVERW &w) {
             // The record is locked before the edit, so each save fails while the lock lasts.
             other = lockedElsewhere(QStringLiteral("02210"));
             typeName(w, QStringLiteral(" X"));
         },
         [&](WDTAOBJVERW &w) {
             clickButton(w, "PBSAVE");
             // After the NotSaved box the edit is still pending: the field shows it, the table
             // does not.
             EXPECT_TRUE(w.LDATACHANGED());
             EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("TYPUS"))->text(), QStringLiteral("Höhenbezugspunkt X"));
             EXPECT_EQ(stored(QStringLiteral("02210"), u"TYPUS"), QStringLiteral("Höhenbezugspunkt"));
             // The answers pair up in order: Ok for NotSaved, Yes at M4, Ok for the second
             // NotSaved, Yes at M4 again.
             clickButton(w, "PBVOR"); // Yes: refused again, the window stays
             EXPECT_EQ(currentKey(w), QStringLiteral("02210"));
             other.reset();
             // With the lock released the save goes through and the window moves on to the next
             // record, 09000.
             clickButton(w, "PBVOR"); // Yes: saved now
         },
         {}, {A::Ok, A::Yes, A::Ok, A::Yes}, {{Box::NotSaved, "02210"}, {Box::M4}, {Box::NotSaved, "02210"}, {Box::M4}}, {},
         "09000", 1, {}, {},
         [](WDTAOBJVERW &) {
             EXPECT_EQ(stored(QStringLiteral("02210"), u"TYPUS"), QStringLiteral("Höhenbezugspunkt X"));
             EXPECT_TRUE(storedValue(QStringLiteral("02210"), u"USERMOD").toBool());
         }},
        {"a new key number, none entered", "01210", {}, [](WDTAOBJVERW &w) { clickButton(w, "PBCHANGECODE"); },
         {kCancelled}, {A::Ok}, {{Box::M6}}, {}, "01210", 1, {"01210"}, {}, {}, kChangeCaption},
        {"a new key number that is there", "01210", {}, [](WDTAOBJVERW &w) { clickButton(w, "PBCHANGECODE"); },
         {"02110"}, {A::Ok}, {{Box::M7}}, {}, "02110", 1, {"01210", "02110"}, {}, {}, kChangeCaption},
        {"a new key number", "01210", showSymbolPage, [](WDTAOBJVERW &w) { clickButton(w, "PBCHANGECODE"); },
         {" 01211 "}, {}, {}, {"REFRESHOBJLIST"}, "01211", 4, {"01211"}, {"01210"},
         [](WDTAOBJVERW &w) {
             // The record under the new key keeps its other fields and has USERMOD set; the blanks
             // typed around the key are dropped.
             EXPECT_EQ(stored(QStringLiteral("01211"), u"TYPUS"), QStringLiteral("Mischgebiet"));
             EXPECT_TRUE(storedValue(QStringLiteral("01211"), u"USERMOD").toBool());
             EXPECT_EQ(treeItem(w, QStringLiteral("01210")), nullptr);
         },
         kChangeCaption},
    };
    // Each case opens its window inside the running shell.
    run([&](MYSHELLWINDOW &shell) { runCases(shell, cases); });
}

// Cancel at the save question keeps both the edit and the window; a table closed under unsaved
// edits ends the window with the M5 box.
TEST_F(ObjectWindowTest, CancelKeepsTheEditsAndTheWindowAndALostTableEndsIt)
{
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const qsizetype mark = ui.messages().size();
        window->SELECTOBJECT(QStringLiteral("01120"));
        typeName(*window, QStringLiteral(" Z"));

        // A click on another item: Cancel, and the old item is in front again, asked once.
        ui.answerMessage(kv::MessageAnswer::Cancel);
        clickItem(*window, QStringLiteral("02110"));
        EXPECT_EQ(ui.messages().size(), mark + 1);
        EXPECT_EQ(currentKey(*window), QStringLiteral("01120"));
        EXPECT_EQ(window->selectedSymbol(), QStringLiteral("01120"));
        EXPECT_TRUE(window->LDATACHANGED());
        EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("TYPUS"))->text(), QStringLiteral("Reines Wohngebiet Z"));
        // The window's table handle holds the edit in its record, while the stored value checked
        // below does not.
        EXPECT_EQ(server(*window)->value(u"TYPUS").toString().trimmed(), QStringLiteral("Reines Wohngebiet Z"));
        // Events are processed first, so anything the window queued to put the selection back has
        // run before the selection is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(tree(*window)->selectedItems(), QList<QTreeWidgetItem *>{treeItem(*window, QStringLiteral("01120"))});

        // Closing: Cancel keeps the window open with the edits.
        ui.answerMessage(kv::MessageAnswer::Cancel);
        window->PBABBRUCH();
        deleteClosedWindows();
        ASSERT_EQ(objectWindows(shell).size(), 1);
        // The second box is the M4 of the close.
        EXPECT_EQ(ui.messages().size(), mark + 2);
        EXPECT_TRUE(window->LDATACHANGED());
        EXPECT_EQ(storedValue(QStringLiteral("01120"), u"TYPUS").toString().trimmed(), QStringLiteral("Reines Wohngebiet"));

        // No: the edits are dropped and the move goes ahead.
        ui.answerMessage(kv::MessageAnswer::No);
        clickItem(*window, QStringLiteral("02110"));
        EXPECT_EQ(currentKey(*window), QStringLiteral("02110"));
        EXPECT_FALSE(window->LDATACHANGED());
        EXPECT_EQ(storedValue(QStringLiteral("01120"), u"TYPUS").toString().trimmed(), QStringLiteral("Reines Wohngebiet"));

        // The table lost under unsaved edits: the window cannot go on and ends.
        typeName(*window, QStringLiteral(" Z"));
        // A tick passes after the edit, as in runCases.
        window->CHKPBSAVE();
        server(*window)->close();
        ui.answerMessage(kv::MessageAnswer::Ok);
        window->PBVOR();
        // Four boxes in all: M4 for the first click, M4 for the close, M4 for the second click,
        // then M5; the closed table brings M5 without asking to save.
        ASSERT_EQ(ui.messages().size(), mark + 4);
        EXPECT_EQ(ui.messages().last(), request({Box::M5}, nullptr));
        deleteClosedWindows();
        EXPECT_TRUE(objectWindows(shell).isEmpty());
    });
}

// ObjectWindowTest alone has no designation-server fake; a new record, a selection and a save
// still go through, and no box is shown.
TEST_F(ObjectWindowTest, WithoutADesignationServerTheCommandsWorkAndSayNothing)
{
    run([&](MYSHELLWINDOW &shell) {
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        const qsizetype mark = ui.messages().size();
        window->PBNEU(QStringLiteral("12345"));
        window->SELECTOBJECT(QStringLiteral("01110"));
        window->PBSAVE();
        EXPECT_TRUE(storedKeys().contains(QStringLiteral("12345")));
        EXPECT_EQ(ui.messages().size(), mark);
    });
}

} // namespace
