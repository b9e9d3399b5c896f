#pragma once

#include "../catalogue/objectpages/pagesfixture.h"

#include "catalogue/pages/pageregistry.h"

#include "scriptedchoosers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cadcontrols {
class DwgThumbnailWidget;
}

// The object-management window with the catalogue's pages and the
// representation pages registered (a test may register a page of its own at
// position 4, in place of the symbol page), the CAD system's support path on
// two folders of the prefix and the choosers scripted.
class RepresentationTest : public ObjectPagesTest
{
protected:
    RepresentationTest();
    ~RepresentationTest() override;

    // The support folders; the second holds "baum1.dwg", saved by the CAD system.
    static const QString kFolderA;
    static const QString kFolderB;

    // Writes the support folders and their drawing, and points the CAD
    // system's support path at them; for the body of run(), before the window opens.
    void prepareSupportPath();

    // Registers a page class at position 4 (tab "SBL") for this test.
    static void registerTestPage(const catalogue::PageRegistry::Factory &factory);

    // The two representation pages of a window.
    static catalogue::CataloguePage *offsetPage(const WDTAOBJVERW &window);
    static catalogue::CataloguePage *sectionPage(const WDTAOBJVERW &window);

    // The controls of the halves of pages 7 and 9, each frame first.
    static const QStringList kOffsetSw;
    static const QStringList kOffsetColour;
    static const QStringList kSectionSw;
    static const QStringList kSectionColour;
    // The main sets of the halves of page 6 (on while the half is active,
    // without the minimum spacing and the corner element) and the halves of
    // page 8, each frame first.
    static const QStringList kEdgeSw;
    static const QStringList kEdgeColour;
    static const QStringList kWideSw;
    static const QStringList kWideColour;

    // A half's state: "an" when all its controls are enabled, "aus" when none
    // is, else "gemischt".
    static QString halfState(const QWidget &page, const QStringList &controls);

    // The tab symbols of the eleven pages, in order.
    static QStringList tabSymbols();

    // The image of every tab, in tab order (1 red, 2 green).
    static QList<int> tabImages(const WDTAOBJVERW &window);

    // Whether the save button is on.
    static bool saveButtonOn(const WDTAOBJVERW &window);

    // Types into an edit of a page as the user does, replacing its text.
    static void retype(QWidget *edit, const QString &text);

    testsupport::ScriptedChoosers choosers;
};
