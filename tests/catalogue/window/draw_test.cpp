// Drawing the current designation as the user does (the button; the tree's
// double click is in navigation_test.cpp) against the simulated CAD system: the string it receives, the
// visibility it is given, and the warning when a string must not be sent.

#include "windowfixture.h"

#include "catalogue/services/designationtable.h"

#include "acad/acadconnection.h"
#include "cadsim/acadapplication.h"
#include "acad/commandstrings.h"

#include "platform/registry/registry.h"
#include "xbase/table.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

namespace field = catalogue::field;

// Caption of the warning box shown when a draw string is refused.
const QString kDrawCaption = QStringLiteral("Festsetzung zeichnen");

// The full warning text wrapped around the command builder's reason, with CRLF line breaks.
QString drawWarning(const QString &description)
{
    return QStringLiteral("Beim Zeichnen der Festsetzung ist ein Fehler aufgetreten.\r\n(") + description
        + QStringLiteral(")\r\nBitte überprüfen Sie, ob AutoCAD Map\r\nnoch eine Eingabe erwartet und \r\n"
                         "starten Sie dann den Befehl erneut!");
}

// The record in front gets the values and is saved as it stands.
void setCurrent(WDTAOBJVERW &window, const QString &objbef, const QString &befehl, int kind)
{
    // Assumes that SERVER is an xbase::Table; FLAECHE holds the kind as a number.
    xbase::Table *table = qobject_cast<xbase::Table *>(window.SERVER());
    table->setValue(field::OBJBEF, objbef);
    table->setValue(field::BEFEHL, befehl);
    table->setValue(field::FLAECHE, double(kind));
    table->save();
}

bool madeVisible(const cadsim::CadSystem &cad)
{
    return const_cast<cadsim::CadSystem &>(cad).journal().calls().contains(QStringLiteral("AcadApplication.Visible = True"));
}

class DrawTest : public ObjectWindowTest
{
protected:
    // Starts the CAD system and attaches the program to it.
    static void attach(cadsim::CadSystem &system, const QString &release)
    {
        // The automation object of the started system becomes the program's CAD connection.
        acad::connection().OACAD = kv::AutomationRef(system.start());
        // The release string chooses how the draw is sent; with 14.01 the draw arrives below as a
        // DDE execute.
        acad::connection().gcAcadVer = release;
    }

    // Opens the window attached to the release 15 of the fixture; null when it did not open.
    WDTAOBJVERW *openAttached(MYSHELLWINDOW &shell)
    {
        attach(*cad, QStringLiteral("15.0"));
        shell.EXTRASOBJEKTVERWALTUNG();
        return openedWindow(shell);
    }

    // Resets the shared connection so that no test inherits an attached CAD system.
    ~DrawTest() override { acad::connection() = {}; }
};

} // namespace

TEST_F(DrawTest, TheButtonSendsTheRecordsCommandOrTheKindsAndRefusesWhatWouldChangeIt)
{
    struct Case
    {
        QString key;
        QString objbef;
        QString befehl;
        int kind;
        QString sent;   // empty: nothing sent
        QString reason; // the builder's reason in the warning, when refused
    };
    const QString area = QStringLiteral("01110");
    const QString blank = QStringLiteral("01 11");
    // With OBJBEF 1, BEFEHL is wrapped together with the quoted key, so C:ZA_DRAW gives (C:ZA_DRAW
    // "01110"), and this happens even when BEFEHL is empty. With OBJBEF 0, BEFEHL is ignored and
    // the kind picks the command: kinds 1, 2 and 3 pick za-fläche, za-markierung and za-punkt, and
    // kind 0 sends the key alone. Every string that is sent ends in a space. Refused cases take
    // their reason from the builder itself.
    const Case cases[] = {
        {area, "1", "C:ZA_DRAW", 2, "(C:ZA_DRAW \"01110\") ", {}},
        {area, "1", "", 1, "( \"01110\") ", {}},
        {area, "0", "C:ZA_DRAW", 1, "za-fläche 01110 ", {}},
        {area, "0", {}, 2, "za-markierung 01110 ", {}},
        {area, "0", {}, 3, "za-punkt 01110 ", {}},
        {area, "0", {}, 0, "01110 ", {}},
        {area, "1", "(command \"erase\")", 1, {}, acad::cmd::DC1("(command \"erase\")", area).reason()},
        {area, "1", "progn (startapp \"x\") princ", 1, {}, acad::cmd::DC1("progn (startapp \"x\") princ", area).reason()},
        {blank, "0", {}, 1, {}, acad::cmd::DC2(blank).reason()},
    };
    addDesignation(area, 1, QStringLiteral("HA_FL"), QStringLiteral("Wohngebiet"));
    addDesignation(blank, 1, QStringLiteral("HA_FL"), QStringLiteral("Mit Leerzeichen"));
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openAttached(shell);
        ASSERT_TRUE(window);
        auto *draw = window->findChild<QPushButton *>(QStringLiteral("PBDRAW"));
        for (const Case &c : cases) {
            // The trace label joins BEFEHL, kind and key, as in C:ZA_DRAW|2|01110.
            SCOPED_TRACE((c.befehl + u'|' + QString::number(c.kind) + u'|' + c.key).toStdString());
            window->SELECTOBJECT(c.key);
            setCurrent(*window, c.objbef, c.befehl, c.kind);
            // Cleared so that only the calls of this click are compared.
            cad->journal().clear();
            // Boxes are counted before the click; a refusal must add exactly one.
            const qsizetype shown = ui.messages().size();
            // An Ok is queued only when a warning box is expected.
            if (c.sent.isEmpty())
                ui.answerMessage(kv::MessageAnswer::Ok);
            ASSERT_TRUE(draw->isEnabled());
            QTest::mouseClick(draw, Qt::LeftButton);

            EXPECT_EQ(cad->journal().commands(), c.sent.isEmpty() ? QStringList() : QStringList{c.sent});
            EXPECT_EQ(madeVisible(*cad), !c.sent.isEmpty()) << "visibility is left alone when nothing is sent";
            if (c.sent.isEmpty()) {
                ASSERT_EQ(ui.messages().size(), shown + 1);
                EXPECT_FALSE(c.reason.isEmpty());
                EXPECT_EQ(ui.messages().last().caption, kDrawCaption);
                EXPECT_EQ(ui.messages().last().text, drawWarning(c.reason));
                EXPECT_EQ(ui.messages().last().icon, kv::MessageIcon::Warning);
            } else {
                EXPECT_EQ(ui.messages().size(), shown);
                EXPECT_FALSE(cad->journal().entries({cadsim::Journal::Kind::Window}).isEmpty())
                    << "the CAD window is brought to the front";
            }
        }
    });
}

TEST_F(DrawTest, ReleaseFourteenGetsTheAreaCommandOverDdeInWindows1252)
{
    addDesignation(QStringLiteral("01110"), 1, QStringLiteral("HA_FL"), QStringLiteral("Wohngebiet"));
    // The fixture's system is uninstalled and a release 14 system is installed in its place in the
    // same registry.
    cad->uninstall();
    cadsim::CadSystem r14(kv::Registry::instance(), cadsim::Release::R14);
    r14.install();
    run([&](MYSHELLWINDOW &shell) {
        // Attached here, inside run, with the release string 14.01.
        attach(r14, QStringLiteral("14.01"));
        shell.EXTRASOBJEKTVERWALTUNG();
        WDTAOBJVERW *window = openedWindow(shell);
        ASSERT_TRUE(window);
        window->SELECTOBJECT(QStringLiteral("01110"));
        r14.journal().clear();
        window->findChild<QPushButton *>(QStringLiteral("PBDRAW"))->click();

        // Exactly one DDE execute carries the command.
        const QList<cadsim::Journal::Entry> executes = r14.journal().entries({cadsim::Journal::Kind::DdeExecute});
        ASSERT_EQ(executes.size(), 1);
        EXPECT_EQ(executes.first().text, QStringLiteral("za-fläche 01110 "));
        // The bytes are Windows-1252, where ä is the single byte 0xE4 rather than two UTF-8 bytes.
        EXPECT_EQ(executes.first().bytes, QByteArray("za-fl\xE4" "che 01110 "));
    });
}

TEST_F(DrawTest, TheRootSendsNothingAndABusyCadSystemGivesUpQuietly)
{
    addDesignation(QStringLiteral("01110"), 1, QStringLiteral("HA_FL"), QStringLiteral("Wohngebiet"));
    run([&](MYSHELLWINDOW &shell) {
        WDTAOBJVERW *window = openAttached(shell);
        ASSERT_TRUE(window);
        auto *draw = window->findChild<QPushButton *>(QStringLiteral("PBDRAW"));

        // The root names no record: the empty key is refused and said so.
        tree(*window)->setCurrentItem(tree(*window)->topLevelItem(0));
        // The root item is current and gives an empty key.
        EXPECT_EQ(currentKey(*window), QString());
        cad->journal().clear();
        // Ok for the warning that the empty key brings.
        ui.answerMessage(kv::MessageAnswer::Ok);
        draw->click();
        EXPECT_EQ(cad->journal().commands(), QStringList());
        EXPECT_FALSE(madeVisible(*cad));
        ASSERT_FALSE(ui.messages().isEmpty());
        // The reason is the builder's own for kind 0 with an empty key.
        EXPECT_EQ(ui.messages().last().text, drawWarning(acad::cmd::drawDesignation(0, QString()).reason()));

        // A CAD system busy for longer than the retry time: nothing arrives, no box.
        window->SELECTOBJECT(QStringLiteral("01110"));
        const qsizetype shown = ui.messages().size();
        // Busy for ten minutes of the fixture clock, 600000 ms, which is longer than the draw
        // waits before it gives up.
        cad->setBusyUntil(clock.nowMs() + 10 * 60 * 1000);
        cad->journal().clear();
        // The click gives up without sending anything and without a box.
        draw->click();
        EXPECT_EQ(cad->journal().commands(), QStringList());
        EXPECT_EQ(ui.messages().size(), shown);
        // -1 ends the busy time for anything after this point.
        cad->setBusyUntil(-1);
    });
}
