// A number typed into a bound edit that is no value of its field: when the
// user leaves the edit or the window saves, the warning names the text and the
// field holds again what it held before the user began to type, never the part
// of the text that was a number on the way.

#include "gui/mydatawindow.h"

#include "platform/ui/scriptedui.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include "tempprefix.h"
#include "typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kTable = QStringLiteral("C:\\ZONARA\\DBK\\BREITEN.DBF");

// A bay width and the edit after it, where Tab goes.
class WidthForm : public MyDataWindow
{
public:
    WidthForm()
        : MyDataWindow(nullptr, QStringLiteral("WidthForm"))
        , width(new QLineEdit(this))
        , next(new QLineEdit(this))
    {
        width->setObjectName(QStringLiteral("ST_MINBR"));
        next->setObjectName(QStringLiteral("ST_BLK"));
        next->move(0, 30);
    }

    QLineEdit *width;
    QLineEdit *next;
};

class RefusedInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        xbase::createTable(kTable, {{QStringLiteral("ST_MINBR"), 'N', 6, 2}, {QStringLiteral("ST_BLK"), 'C', 20}});
        table.open(kTable);
        table.append();
        table.setValue(u"ST_MINBR", 2.3);
        table.save();
        table.goTop();
    }

    testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    kv::UiScope scope{ui.services()};
    xbase::Table table;
};

// How the user ends an edit: Tab to the next field, or the window's save,
// which takes the typed text first. The warning is answered by its default button.
const std::function<void(WidthForm &)> kTab = [](WidthForm &form) { QTest::keyClick(form.width, Qt::Key_Tab); };
const std::function<void(WidthForm &)> kSave = [](WidthForm &form) { form.commitEdits(); };

TEST_F(RefusedInputTest, ARefusedNumberRestoresTheValueBeforeTheEdit)
{
    struct Case
    {
        const char *what;
        QStringList typed;                      // typed in turn, each ended by the user
        std::function<void(WidthForm &)> end;
        double stored;                          // in the record buffer afterwards
        QString shown;                          // in the edit afterwards
        QStringList refused;                    // the texts the warnings name
    };
    const QList<Case> cases = {
        {"a comma for the point, then Tab", {"2,4"}, kTab, 2.3, "2.30", {"2,4"}},
        {"a comma for the point, then the save", {"2,4"}, kSave, 2.3, "2.30", {"2,4"}},
        {"a letter after a digit", {"2a"}, kTab, 2.3, "2.30", {"2a"}},
        {"a good number, then a bad one: the good one stays", {"2.5", "7,"}, kTab, 2.5, "2.50", {"7,"}},
        {"refused twice: still the value before", {"2,4", "3,1"}, kSave, 2.3, "2.30", {"2,4", "3,1"}},
        {"a good number is taken as typed", {"2.4"}, kTab, 2.4, "2.4", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        table.setValue(u"ST_MINBR", 2.3);
        table.save();
        WidthForm form;
        form.Use(&table);
        form.show();
        QApplication::setActiveWindow(&form);
        const qsizetype shownBefore = ui.messages().size();
        for (const QString &text : c.typed) {
            form.width->setFocus();
            form.width->selectAll();
            testsupport::typeText(form.width, text);
            c.end(form);
        }
        EXPECT_DOUBLE_EQ(table.value(u"ST_MINBR").toDouble(), c.stored);
        EXPECT_EQ(form.width->text(), c.shown);
        const QList<kv::MessageRequest> shown = ui.messages().mid(shownBefore);
        ASSERT_EQ(shown.size(), c.refused.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown.at(i).caption, QStringLiteral("Eingabe prüfen"));
            EXPECT_TRUE(shown.at(i).text.contains(c.refused.at(i))) << qPrintable(shown.at(i).text);
        }
        table.refresh();
    }
}

} // namespace
