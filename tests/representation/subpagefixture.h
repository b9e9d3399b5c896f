#pragma once

#include "representationfixture.h"

#include "catalogue/pages/cataloguepage.h"

class QAbstractButton;

// The object-management window with the line page (tab "DARSTELL_LIN") and
// its sub-pages, over the designation table, the support folders and the
// scripted choosers of the representation tests.
class SubPageTest : public RepresentationTest
{
protected:
    // Opens the window on a key with the line page in front; null when it failed.
    catalogue::CataloguePage *openLinePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window);

    // A sub-page of the line page by its class; fails the test when there is none.
    template<typename T>
    static T *subPage(const QWidget &page)
    {
        T *found = page.findChild<T *>();
        EXPECT_TRUE(found) << T::staticMetaObject.className();
        return found;
    }

    // Clicks a radio button on its indicator, as the user does.
    static void clickRadio(QAbstractButton *button);
};
