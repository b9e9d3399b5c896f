// The page base's handlers as a page receives them from the user's actions,
// each with the control's name, and its last call when the window goes.

#include "representationfixture.h"

#include "gui/closewindow.h"
#include "frame/myshellwindow.h"

#include "platform/automation/automationtags.h"

#include "typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Records every handler call as "HANDLER NAMESYM".
class EventPage : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    // Five controls, each placed by units().place under a name. connectControls comes last, once
    // all of them exist.
    explicit EventPage(QWidget *owner)
        : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWSYMBOLE_FRM"))
    {
        auto *edit = new QLineEdit(this);
        // Named "sleName", yet its handler call reads "SLENAME": NAMESYM reports the name in upper
        // case.
        units().place(edit, QStringLiteral("sleName"), 10, 10, 100, 12);
        auto *box = new QCheckBox(QStringLiteral("Kasten"), this);
        units().place(box, QStringLiteral("CHKKASTEN"), 10, 26, 100, 10);
        auto *push = new QPushButton(QStringLiteral("Los"), this);
        units().place(push, QStringLiteral("PBLOS"), 10, 40, 50, 14);
        auto *combo = new QComboBox(this);
        combo->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        units().place(combo, QStringLiteral("CMBWAHL"), 10, 58, 100, 12);
        auto *list = new QListWidget(this);
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        units().place(list, QStringLiteral("LBLISTE"), 120, 10, 80, 60);
        connectControls();
    }

    // Forwards to the base after recording. The expected calls show the base then running the
    // member named like the button, PBLOS.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override
    {
        calls.append(QStringLiteral("BUTTONCLICK ") + event.NAMESYM());
        catalogue::CataloguePage::BUTTONCLICK(event);
    }
    // These handlers only record and do not forward.
    void EDITCHANGE(const catalogue::ControlEvent &event) override
    {
        calls.append(QStringLiteral("EDITCHANGE ") + event.NAMESYM());
    }
    void LISTBOXSELECT(const catalogue::ControlEvent &event) override
    {
        calls.append(QStringLiteral("LISTBOXSELECT ") + event.NAMESYM());
    }
    void LISTBOXCLICK(const catalogue::ControlEvent &event) override
    {
        calls.append(QStringLiteral("LISTBOXCLICK ") + event.NAMESYM());
    }
    // Records into a static list, which outlives the page once the window is deleted.
    void DESTROY() override
    {
        destroyed().append(objectName());
        catalogue::CataloguePage::DESTROY();
    }

    // The push button PBLOS runs the member of its name.
    Q_INVOKABLE KV_COMMAND void PBLOS() { calls.append(QStringLiteral("PBLOS")); }

    // The pages that were told DESTROY, for after the window is gone.
    static QStringList &destroyed()
    {
        // Shared by every EventPage; the fixture constructor clears it before each test.
        static QStringList names;
        return names;
    }

    QStringList calls;
};

namespace {

class PageEventsTest : public RepresentationTest
{
protected:
    PageEventsTest()
    {
        // Every window opened in these tests builds an EventPage, found below at position 4.
        registerTestPage([](QWidget *owner) { return new EventPage(owner); });
        addDesignation(QStringLiteral("44110"), 1, QStringLiteral("HA_FL"));
        EventPage::destroyed().clear();
    }

    ~PageEventsTest() override { catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWSYMBOLE"); }
};

TEST_F(PageEventsTest, EachActionOfTheUserReachesItsHandlerWithTheControlsName)
{
    run([&](MYSHELLWINDOW &shell) {
        // Opened on the area 44110 with the "SBL" tab in front.
        WDTAOBJVERW *window = openOn(shell, QStringLiteral("44110"), QStringLiteral("SBL"));
        auto *page = window ? qobject_cast<EventPage *>(window->page(4)) : nullptr;
        ASSERT_TRUE(page);
        // Drops any calls made while the window opened, so only the user actions below count.
        page->calls.clear();

        auto *edit = control<QLineEdit>(*page, "sleName");
        // Text set by the program brings no EDITCHANGE: the expected list has one, from the typed
        // "x".
        edit->setText(QStringLiteral("vom Programm")); // no user edit
        edit->setFocus();
        testsupport::typeText(edit, QStringLiteral("x"));
        click(control<QCheckBox>(*page, "CHKKASTEN"));
        click(control<QPushButton>(*page, "PBLOS"));
        auto *combo = control<QComboBox>(*page, "CMBWAHL");
        combo->setFocus();
        // The Down key moves the combo to its second item, which arrives as LISTBOXSELECT CMBWAHL.
        QTest::keyClick(combo, Qt::Key_Down);
        auto *list = control<QListWidget>(*page, "LBLISTE");
        // Together, setting the row, the single click and the double click yield one LISTBOXSELECT
        // and one LISTBOXCLICK for LBLISTE.
        list->setCurrentRow(1);
        const QRect row = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());

        EXPECT_EQ(page->calls, (QStringList{"EDITCHANGE SLENAME", "BUTTONCLICK CHKKASTEN", "BUTTONCLICK PBLOS", "PBLOS",
                                            "LISTBOXSELECT CMBWAHL", "LISTBOXSELECT LBLISTE", "LISTBOXCLICK LBLISTE"}));

        // The QPointer turns null once the window is really deleted. Flushing the deferred deletes
        // makes that happen here.
        const QPointer<WDTAOBJVERW> gone(window);
        frame::closeWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(gone);
        // The page's objectName is the form name its constructor gave the base.
        EXPECT_EQ(EventPage::destroyed(), QStringList{"WDTAOBJVERWSYMBOLE_FRM"});
    });
}

} // namespace

#include "pageevents_test.moc"
