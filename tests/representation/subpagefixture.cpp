/*
 * Opens the object window with the line tab in front and clicks radio buttons on their indicator.
 */
#include "subpagefixture.h"

#include "frame/myshellwindow.h"

#include <QAbstractButton>
#include <QTest>

catalogue::CataloguePage *SubPageTest::openLinePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window)
{
    prepareSupportPath();
    window = openOn(shell, key, QStringLiteral("DARSTELL_LIN"));
    return window ? window->page(3) : nullptr;
}

void SubPageTest::clickRadio(QAbstractButton *button)
{
    ASSERT_TRUE(button);
    // Hits six pixels in, at half height, where the indicator sits.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
