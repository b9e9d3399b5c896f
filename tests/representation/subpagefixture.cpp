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
{
    resize(units().size(399, 172));
    const struct
    {
        MyDataWindow *subPage;
        int y;
    } places[] = {{new WDTASUBSTELLPLATZ(this, 126), 6},
                  {new WDTASUBAEBLOCK(this, 127), 6},
                  {new WDTASUBDOPPOLY(this, 128), 6},
                  {new WDTASUBDREIPOLY(this, 129), 73}};
    for (const auto &place : places)
        place.subPage->move(units().rect(199, place.y, 0, 0).topLeft());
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

SubPageTest::~SubPageTest()
{
    catalogue::PageRegistry::instance().remove(u"WDTAOBJVERWDARSTELLUNGLIN");
}

void SubPageTest::useHostPage()
{
    catalogue::PageRegistry::instance().add(QStringLiteral("WDTAOBJVERWDARSTELLUNGLIN"),
                                            [](QWidget *owner) { return new SubPageHost(owner); });
}

catalogue::CataloguePage *SubPageTest::openLinePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
{
    prepareSupportPath();
    window = openOn(shell, key, QStringLiteral("DARSTELL_LIN"));
    return window ? window->page(3) : nullptr;
}

void SubPageTest::clickRadio(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
