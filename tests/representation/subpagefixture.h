#pragma once

#include "representationfixture.h"

#include "catalogue/pages/cataloguepage.h"

class QAbstractButton;
class WDTASUBAEBLOCK;
class WDTASUBDOPPOLY;
class WDTASUBDREIPOLY;
class WDTASUBSTELLPLATZ;

// The line page as far as its sub-pages see it: it makes the four on their
// frames and passes its code 3 on to them, as the line page does.
class SubPageHost : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    explicit SubPageHost(QWidget *owner);

    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // Records the clicks that reach the page itself.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;
    QStringList clicks;

    WDTASUBSTELLPLATZ *parking;
    WDTASUBAEBLOCK *blocks;
    WDTASUBDOPPOLY *doubleLine;
    WDTASUBDREIPOLY *tripleLine;
};

// The object-management window with the sub-pages on its line page (tab
// "DARSTELL_LIN"), over the designation table, the support folders and the
// scripted choosers of the representation tests.
class SubPageTest : public RepresentationTest
{
protected:
    SubPageTest();
    ~SubPageTest() override;

    // Opens the window on a key with the line page in front; null when it failed.
    SubPageHost *openLinePage(MYSHELLWINDOW &shell, const QString &key, WDTAOBJVERW *&window);

    // Clicks a radio button on its indicator, as the user does.
    static void clickRadio(QAbstractButton *button);
};
