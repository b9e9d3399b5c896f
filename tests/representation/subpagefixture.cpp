#include "subpagefixture.h"

#include "catalogue/pages/pageregistry.h"

#include "frame/myshellwindow.h"
#include "representation/wdtasubaeblock.h"
#include "representation/wdtasubdoppoly.h"
#include "representation/wdtasubdreipoly.h"
#include "representation/wdtasubstellplatz.h"

#include <QAbstractButton>
#include <QTest>

SubPageHost::SubPageHost(QWidget *owner)
    : catalogue::CataloguePage(owner, 0, QStringLiteral("WDTAOBJVERWDARSTELLUNGLIN_FRM"))
    , parking(new WDTASUBSTELLPLATZ(this, 126))
    , blocks(new WDTASUBAEBLOCK(this, 127))
    , doubleLine(new WDTASUBDOPPOLY(this, 128))
    , tripleLine(new WDTASUBDREIPOLY(this, 129))
{
    resize(units().size(399, 172));
    parking->move(units().rect(199, 6, 0, 0).topLeft());
    blocks->move(units().rect(199, 6, 0, 0).topLeft());
    doubleLine->move(units().rect(199, 6, 0, 0).topLeft());
    tripleLine->move(units().rect(199, 73, 0, 0).topLeft());
    connectControls();
}

QVariant SubPageHost::NOTIFY(int code, const QVariant &description)
{
    const QVariant answer = catalogue::CataloguePage::NOTIFY(code, description);
    if (code == catalogue::kRecordChanged) {
        for (MyDataWindow *sub : findChildren<MyDataWindow *>(Qt::FindDirectChildrenOnly))
            sub->NOTIFY(code);
    }
    return answer;
}

void SubPageHost::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    catalogue::CataloguePage::BUTTONCLICK(event);
    clicks.append(event.NAMESYM());
}

SubPageTest::SubPageTest()
{
    catalogue::PageRegistry::instance().add(QStringLiteral("WDTAOBJVERWDARSTELLUNGLIN"),
                                            [](QWidget *owner) { return new SubPageHost(owner); });
}

SubPageTest::~SubPageTest()
{
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWDARSTELLUNGLIN");
}

SubPageHost *SubPageTest::openLinePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
{
    prepareSupportPath();
    window = openOn(shell, key, QStringLiteral("DARSTELL_LIN"));
    return window ? qobject_cast<SubPageHost *>(window->page(3)) : nullptr;
}

void SubPageTest::clickRadio(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
