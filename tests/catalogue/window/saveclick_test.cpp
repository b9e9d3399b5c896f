// "Übernehmen" right after typing, as the user does it on the window's own
// name and on the edits of its pages: one click saves what the edit shows,
// whether the button was on before or not; a number the field refuses is
// told and leaves the field as it was before the user typed, with nothing to save.

#include "../../representation/subpagefixture.h"

#include "catalogue/services/designationtable.h"
#include "representation/wdtasubstellplatz.h"

#include "frame/myshellwindow.h"

#include "xbase/table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

namespace field = catalogue::field;

const QString kArea = QStringLiteral("42110");    // offset polylines in black and white
const QString kParking = QStringLiteral("42120"); // a line with parking bays of fitted width

class SaveClickTest : public SubPageTest
{
protected:
    SaveClickTest()
    {
        addDesignation(kArea, 1, QStringLiteral("PO_PS"), QStringLiteral("Gewerbegebiet"));
        addDesignation(kParking, 2, QStringLiteral("MARK10"), QStringLiteral("Parkstreifen"));
    }

    void prepare()
    {
        prepareSupportPath();
        putFields(kArea, {{"RS_VSZP2", "1.0"}, {"RECHT", "BauGB"}});
        putFields(kParking, {{"ST_ANPASS", "1"}, {"ST_MINBR", 2.3}, {"USERMOD", false}});
    }

    static QPushButton *saveButton(const WDTAOBJVERW &window)
    {
        return window.findChild<QPushButton *>(QStringLiteral("PBSAVE"));
    }

    static QLineEdit *parkingWidth(const WDTAOBJVERW &window)
    {
        auto *parking = window.page(3) ? window.page(3)->findChild<WDTASUBSTELLPLATZ *>() : nullptr;
        return parking ? parking->findChild<QLineEdit *>(QStringLiteral("ST_MINBR")) : nullptr;
    }
};

TEST_F(SaveClickTest, OneClickAfterTypingSavesWhatTheEditShowsOnEveryPage)
{
    struct Case
    {
        const char *what;
        QString key;
        QString tab;
        std::function<QLineEdit *(const WDTAOBJVERW &)> edit;
        QStringView field;
        QStringList typed; // each typed, then "Übernehmen" clicked once
    };
    const QList<Case> cases = {
        {"the name", kArea, "ART",
         [](const WDTAOBJVERW &w) { return w.findChild<QLineEdit *>(QStringLiteral("TYPUS")); }, field::TYPUS,
         {"Gewerbegebiet Nord"}},
        {"Wertigkeit 3, typed and saved four times", kArea, "INFO",
         [](const WDTAOBJVERW &w) { return control<QLineEdit>(*legendPage(w), "WERT3"); }, field::WERT3,
         {"3", "4", "5", "6"}},
        {"the legal basis", kArea, "INFO",
         [](const WDTAOBJVERW &w) { return control<QLineEdit>(*legendPage(w), "RECHT"); }, field::RECHT,
         {"§ 9 Abs. 1 BauGB"}},
        {"the offset of the black-and-white polylines", kArea, "VP",
         [](const WDTAOBJVERW &w) { return control<QLineEdit>(*offsetPage(w), "RS_VSZP2"); }, field::RS_VSZP2,
         {"1.5", "2.25"}},
        {"a bay width on the parking sub-page", kParking, "DARSTELL_LIN", parkingWidth, field::ST_MINBR,
         {"2.4", "2.6"}},
    };
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            WDTAOBJVERW *window = openOn(shell, c.key, c.tab);
            ASSERT_TRUE(window);
            QLineEdit *edit = c.edit(*window);
            ASSERT_TRUE(edit);
            const qsizetype messages = ui.messages().size();
            for (const QString &text : c.typed) {
                SCOPED_TRACE(text.toStdString());
                EXPECT_FALSE(saveButton(*window)->isEnabled()) << "nothing to save before the user types";
                retype(edit, text);
                click(saveButton(*window));
                EXPECT_EQ(storedValue(c.key, c.field).toString(), text);
                EXPECT_FALSE(window->LDATACHANGED());
                EXPECT_FALSE(table(*window).isChanged());
            }
            EXPECT_EQ(ui.messages().size(), messages);
            window->PBABBRUCH();
            deleteClosedWindows();
        }
    });
}

TEST_F(SaveClickTest, ARefusedBayWidthKeepsTheWidthItHadBeforeTheUserTyped)
{
    struct Case
    {
        const char *what;
        std::function<void(WDTAOBJVERW &, QLineEdit &)> end; // how the user leaves the edit
    };
    const QList<Case> cases = {
        {"Tab, then \"Übernehmen\"",
         [](WDTAOBJVERW &w, QLineEdit &edit) {
             QTest::keyClick(&edit, Qt::Key_Tab);
             // The width put back leaves nothing to save, at once and after the next tick.
             EXPECT_FALSE(saveButton(w)->isEnabled());
             w.CHKPBSAVE();
             EXPECT_FALSE(saveButton(w)->isEnabled());
             click(saveButton(w));
         }},
        {"\"Übernehmen\" at once", [](WDTAOBJVERW &w, QLineEdit &) { click(saveButton(w)); }},
    };
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            WDTAOBJVERW *window = openOn(shell, kParking, QStringLiteral("DARSTELL_LIN"));
            ASSERT_TRUE(window);
            QLineEdit *width = parkingWidth(*window);
            ASSERT_TRUE(width);
            const qsizetype messages = ui.messages().size();
            retype(width, QStringLiteral("2,4"));
            ui.answerMessage(kv::MessageAnswer::Ok); // the warning
            c.end(*window, *width);
            EXPECT_EQ(ui.pendingAnswers(), 0);

            ASSERT_EQ(ui.messages().size(), messages + 1);
            EXPECT_EQ(ui.messages().last().caption, QStringLiteral("Eingabe prüfen"));
            EXPECT_TRUE(ui.messages().last().text.contains(QStringLiteral("\"2,4\""))) << qPrintable(ui.messages().last().text);
            EXPECT_EQ(width->text(), QStringLiteral("2.30"));
            EXPECT_DOUBLE_EQ(table(*window).value(field::ST_MINBR).toDouble(), 2.3);
            EXPECT_DOUBLE_EQ(storedValue(kParking, field::ST_MINBR).toDouble(), 2.3);
            // Nothing the user typed was taken: the designation counts as not changed by hand.
            EXPECT_FALSE(table(*window).isChanged());
            EXPECT_FALSE(storedValue(kParking, field::USERMOD).toBool());
            window->PBABBRUCH();
            deleteClosedWindows();
        }
    });
}

} // namespace
