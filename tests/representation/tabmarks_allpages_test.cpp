// The marks of the eight representation tabs over designations of every
// kind, with the real pages behind all of them: each mark says whether its
// page applies to the record, whichever page is in front.

#include "representationfixture.h"

#include "gui/mytabcontrol.h"
#include "frame/myshellwindow.h"

#include "xbase/table.h"

namespace {

const QString kGroup = QStringLiteral("47000");
const QString kHatch = QStringLiteral("47110");
const QString kEdgeAndBoundary = QStringLiteral("47120");
const QString kWideAndSections = QStringLiteral("47130");
const QString kAreaWithSymbol = QStringLiteral("47140");
const QString kEdgeSignatureLine = QStringLiteral("47150");
const QString kParkingLine = QStringLiteral("47160");
const QString kPoint = QStringLiteral("47170");

class AllPagesTabMarksTest : public RepresentationTest
{
protected:
    AllPagesTabMarksTest()
    {
        addDesignation(kGroup, 0, QString());
        addDesignation(kHatch, 1, QStringLiteral("HA_FL"));
        addDesignation(kEdgeAndBoundary, 1, QStringLiteral("RS_US"));
        addDesignation(kWideAndSections, 1, QStringLiteral("BS_PS"));
        addDesignation(kAreaWithSymbol, 1, QStringLiteral("FL_FL"));
        addDesignation(kEdgeSignatureLine, 2, QStringLiteral("MARKI6"));
        addDesignation(kParkingLine, 2, QStringLiteral("MARK10"));
        addDesignation(kPoint, 3, QStringLiteral("PUNKT"));
    }

    // The marks of tabs 2 to 9, "G" green and "R" red, separated by blanks.
    static QString representationMarks(const WDTAOBJVERW &window)
    {
        const QList<int> images = tabImages(window);
        QStringList marks;
        for (int position = 2; position <= 9; ++position)
            marks.append(images.at(position - 1) == 2 ? QStringLiteral("G") : QStringLiteral("R"));
        return marks.join(u' ');
    }
};

TEST_F(AllPagesTabMarksTest, EachTabIsGreenExactlyWhenItsPageServesTheRecordWhicheverPageIsInFront)
{
    const struct
    {
        const char *what;
        QString key;
        // Tabs: 2 area, 3 line, 4 symbol, 5 hatch, 6 edge signature,
        // 7 offset polylines, 8 wide/narrow, 9 polyline sections.
        QString marks;
    } cases[] = {
        {"group", kGroup, "R R R R R R R R"},
        {"HA_FL: hatched b/w", kHatch, "G R R G R R R R"},
        {"RS_US: edge signature b/w, boundary signature colour", kEdgeAndBoundary, "G R R R G G R R"},
        {"BS_PS: wide/narrow b/w with its edge signature, sections colour", kWideAndSections, "G R R R G R G G"},
        {"FL_FL with a symbol", kAreaWithSymbol, "G R G R R R R R"},
        {"line MARKI6: the b/w edge signature", kEdgeSignatureLine, "R G R R G R R R"},
        {"line MARK10", kParkingLine, "R G R R R R R R"},
        {"point", kPoint, "R R G R R R R R"},
    };
    run([&](MYSHELLWINDOW &shell) {
        putFields(kAreaWithSymbol, {{"MITSYMB", "1"}});
        // On the group, so the symbol page starts without a symbol ticked.
        WDTAOBJVERW *window = openOn(shell, kGroup, QStringLiteral("ART"));
        ASSERT_TRUE(window);
        const QStringList symbols = tabSymbols();
        for (int position = 1; position <= 9; ++position) {
            SCOPED_TRACE(qPrintable(QStringLiteral("in front: ") + symbols.at(position - 1)));
            window->TABCONTROL()->setCurrentIndex(position - 1);
            ASSERT_EQ(window->CURRENTTAB(), position);
            for (const auto &c : cases) {
                SCOPED_TRACE(c.what);
                window->SELECTOBJECT(c.key);
                ASSERT_EQ(currentKey(*window), c.key);
                window->CHKPBSAVE(); // the timer's tick
                EXPECT_EQ(representationMarks(*window), c.marks);
            }
        }
        EXPECT_FALSE(table(*window).isChanged());
    });
}

} // namespace
