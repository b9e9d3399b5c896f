// The binding rules of the page base, on a page of the test's own in the real
// window: what a control named like a field (or linked to one by position)
// shows, and that only the user's edits write.

#include "representationfixture.h"

#include "catalogue/services/designationtable.h"

#include "gui/fieldbinding.h"
#include "frame/myshellwindow.h"

#include "xbase/table.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

namespace field = catalogue::field;

// A text, a colour text, a number with two decimals, a radio group whose
// buttons stand for 1 and -1, and an edit linked to RS_VSZP1 by position.
class BindingPage : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // Builds the controls at fixed places, each named like its field by units().place, so the page
    // base binds them by name; only the offset edit and the button group need more than a name.
    explicit BindingPage(QWidget *owner)
        : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWSYMBOLE_FRM"))
    {
        // The rows step by 18 units, at y 10, 28, 46 and 64, one edit per row.
        lineType = edit("BS_LIN_SW", 10);
        colour = edit("L_S_FAR", 28);
        width = edit("ST_MINBR", 46);
        offset = edit("EDVERSATZ", 64);
        // The position link needs the table; without one the offset edit stays unbound.
        if (const xbase::Table *table = tableServer())
            kv::FieldBinding::link(offset, table->fieldPos(field::RS_VSZP1));
        // The group, not its buttons, carries the field name RSFP1VSZ.
        side = new QButtonGroup(this);
        side->setObjectName(QStringLiteral("RSFP1VSZ"));
        right = new QRadioButton(QStringLiteral("rechts"), this);
        left = new QRadioButton(QStringLiteral("links"), this);
        units().place(right, QStringLiteral("RDBRECHTS"), 10, 82, 50, 10);
        units().place(left, QStringLiteral("RDBLINKS"), 70, 82, 50, 10);
        // The ids 1 and 2 only tell the buttons apart; the value -1 set on the left button below
        // is what the field is compared with, so the test expects -1.0 to press "links" and 2.0 to
        // press no button.
        side->addButton(right, 1);
        side->addButton(left, 2);
        kv::FieldBinding::setButtonValue(left, -1);
        // Called only after every control and the group exist and are named.
        connectControls();
    }

    QLineEdit *lineType;
    QLineEdit *colour;
    QLineEdit *width;
    QLineEdit *offset;
    QButtonGroup *side;
    QRadioButton *right;
    QRadioButton *left;

private:
    // Adds a line edit of 110 by 12 units at x 10 and the given y, named by name.
    QLineEdit *edit(const char *name, int y)
    {
        auto *line = new QLineEdit(this);
        units().place(line, QString::fromLatin1(name), 10, y, 110, 12);
        return line;
    }
};

namespace {

// Four records, whose RSFP1VSZ prepare sets to -1, 1, 0 and 2.
const QString kLeft = QStringLiteral("43110");
const QString kRight = QStringLiteral("43120");
const QString kNone = QStringLiteral("43130");
const QString kOther = QStringLiteral("43140");

class BindingRulesTest : public RepresentationTest
{
protected:
    BindingRulesTest()
    {
        registerTestPage([](QWidget *owner) { return new BindingPage(owner); });
        // Kind 2 with mode MARKI2 for all four keys.
        for (const QString &key : {kLeft, kRight, kNone, kOther})
            addDesignation(key, 2, QStringLiteral("MARKI2"));
        // The German locale writes "2,30"; the expected "2.30" and the typed "3.5" show that the
        // binding uses "." whatever the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // a comma locale
    }

    // Restores the C locale and unregisters the test page, so that later tests open the window
    // with its own page.
    ~BindingRulesTest() override
    {
        QLocale::setDefault(QLocale::c());
        catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSYMBOLE");
    }

    void prepare()
    {
        // "DASHED" must show without trailing blanks and "  7" with its leading ones; RS_VSZP1
        // reaches the page only through the positional link.
        putFields(kLeft, {{"BS_LIN_SW", "DASHED"}, {"L_S_FAR", "  7"}, {"ST_MINBR", 2.3}, {"RSFP1VSZ", -1.0},
                          {"RS_VSZP1", "0.5"}});
        // kNone and kOther leave ST_MINBR unset, so they show "0.00".
        putFields(kRight, {{"RSFP1VSZ", 1.0}, {"ST_MINBR", 12.25}});
        putFields(kNone, {{"RSFP1VSZ", 0.0}});
        putFields(kOther, {{"RSFP1VSZ", 2.0}});
    }

    static QString checked(const BindingPage &page)
    {
        // Reports the checked button's caption, or "keiner" when the group has none checked.
        return page.side->checkedButton() ? page.side->checkedButton()->text() : QStringLiteral("keiner");
    }
};

TEST_F(BindingRulesTest, ControlsShowTheirFieldsOnBindingAndOnEveryRecordChange)
{
    const struct
    {
        QString key;
        QString width;
        QString side;
    } cases[] = {
        {kLeft, "2.30", "links"}, {kRight, "12.25", "rechts"}, {kNone, "0.00", "keiner"}, {kOther, "0.00", "keiner"}};
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = openOn(shell, kLeft, QStringLiteral("SBL"));
        // The SBL tab brings page 4 to the front; if the registered page is not there, the cast
        // fails and the test stops.
        auto *page = window ? qobject_cast<BindingPage *>(window->page(4)) : nullptr;
        ASSERT_TRUE(page);
        EXPECT_EQ(page->lineType->text(), QStringLiteral("DASHED")) << "trailing blanks go";
        EXPECT_EQ(page->colour->text(), QStringLiteral("  7")) << "leading blanks stay";
        EXPECT_EQ(page->offset->text(), QStringLiteral("0.5")) << "linked by position";
        for (const auto &c : cases) {
            SCOPED_TRACE(qPrintable(c.key));
            window->SELECTOBJECT(c.key);
            EXPECT_EQ(page->width->text(), c.width);
            // Selecting each record reloads the page: 2.3 shows as "2.30" with two decimals, and 0
            // and 2 check no button.
            EXPECT_EQ(checked(*page), c.side);
        }
        // Showing and reloading never mark the record changed.
        EXPECT_FALSE(table(*window).isChanged());
    });
}

TEST_F(BindingRulesTest, OnlyTheUsersEditsWrite)
{
    run([&](MYSHELLWINDOW &shell) {
        prepare();
        WDTAOBJVERW *window = openOn(shell, kLeft, QStringLiteral("SBL"));
        auto *page = window ? qobject_cast<BindingPage *>(window->page(4)) : nullptr;
        ASSERT_TRUE(page);
        xbase::Table &record = table(*window);

        // Set by code: shown, never written.
        page->lineType->setText(QStringLiteral("CONTINUOUS"));
        // Neither setText nor setChecked writes; the NOTIFY below reloads the record over both.
        page->right->setChecked(true);
        window->NOTIFY(catalogue::kRecordChanged);
        EXPECT_FALSE(record.isChanged());
        EXPECT_EQ(page->lineType->text(), QStringLiteral("DASHED")) << "the record shows again";
        EXPECT_EQ(checked(*page), QStringLiteral("links"));

        // Typed and clicked: written, numbers read with "." whatever the locale.
        retype(page->width, QStringLiteral("3.5"));
        EXPECT_DOUBLE_EQ(record.value(field::ST_MINBR).toDouble(), 3.5);
        // A click rather than setChecked, since only user input writes.
        click(page->right);
        EXPECT_DOUBLE_EQ(record.value(field::RSFP1VSZ).toDouble(), 1.0);
        click(page->left);
        EXPECT_DOUBLE_EQ(record.value(field::RSFP1VSZ).toDouble(), -1.0);
        // The positional link writes too, and the value is kept as the text "-0.25".
        retype(page->offset, QStringLiteral("-0.25"));
        EXPECT_EQ(record.valueTrimmed(field::RS_VSZP1).toString(), QStringLiteral("-0.25"));
        EXPECT_TRUE(record.isChanged());

        // A reload after the writes: 3.5 comes back as "3.50".
        page->NOTIFY(catalogue::kRecordChanged);
        EXPECT_EQ(page->width->text(), QStringLiteral("3.50"));
        EXPECT_EQ(page->offset->text(), QStringLiteral("-0.25"));
    });
}

} // namespace

#include "binding_test.moc"
