// The small shared window and dialog routines.

#include "gui/addexstyle.h"
#include "gui/beeps.h"
#include "gui/choosedwgfile.h"
#include "gui/dialogcenter.h"
#include "gui/isvalidnamechar.h"
#include "gui/lb_dateienfill.h"
#include "gui/memcheckpoint.h"
#include "gui/mytabcontrol.h"
#include "gui/mywarning.h"
#include "gui/notnull.h"
#include "gui/standardfiledialog.h"

#include "../frame/framefixture.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

using SharedRoutinesTest = FrameTest;

// ADDEXSTYLE adds flags to the list's extended style and returns the list it was given. 0x35 is
// 0x31 plus the bit already set by CheckBoxes, so existing flags survive. The call also makes
// header sections movable and selects whole rows.
TEST_F(SharedRoutinesTest, AddExStyleKeepsTheStylesAlreadySet)
{
    QTreeWidget list;
    frame::ListViewStyle::setExtendedStyle(&list, frame::ListViewStyle::CheckBoxes);
    EXPECT_EQ(ADDEXSTYLE(&list, 0x31), &list);
    EXPECT_EQ(frame::ListViewStyle::extendedStyle(&list), 0x35u);
    EXPECT_TRUE(list.header()->sectionsMovable());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
}

struct CenterCase
{
    QSize dialog;
    QRect desktop;
    QPoint origin;
};

// The origin is half the size difference on each axis, halved by a right shift, so halves round
// down. For example, (1024 - 301) / 2 = 361.5 gives 361, and (768 - 801) / 2 = -16.5 gives -17,
// not -16.
TEST_F(SharedRoutinesTest, CenteringShiftsTheDifferencesRight)
{
    const CenterCase cases[] = {
        {{301, 201}, {0, 0, 1024, 768}, {361, 283}},
        {{300, 200}, {0, 0, 1024, 768}, {362, 284}},
        {{1101, 801}, {0, 0, 1024, 768}, {-39, -17}}, // larger than the desktop: negative, rounded down
    };
    for (const CenterCase &c : cases)
        EXPECT_EQ(frame::centeredOrigin(c.dialog, c.desktop), c.origin) << c.dialog.width();
}

// INDEX is the filter chosen when the dialog closed, counted from 1: answering with filter 1 gives
// the ZIP filter, and 2 gives the dBASE one.
TEST_F(SharedRoutinesTest, FileDialogIndexIsTheFilterSelectedAtTheClose)
{
    STANDARDFILEDIALOG dialog({.mode = kv::FileDialogMode::Save,
                               .filters = {{QStringLiteral("ZIP-Archiv"), QStringLiteral("*.ZIP")},
                                           {QStringLiteral("dBASE-Tabelle"), QStringLiteral("*.DBF")}}});
    ui.answerFiles({QStringLiteral("C:\\EXPORT\\ALLE.ZIP")}, 1);
    ASSERT_TRUE(dialog.Show());
    EXPECT_EQ(dialog.INDEX(), 1);
    EXPECT_EQ(dialog.FileName(), QStringLiteral("C:\\EXPORT\\ALLE.ZIP"));

    ui.answerFiles({QStringLiteral("C:\\EXPORT\\ALLE.DBF")}, 2);
    // The same dialog object can be shown again; INDEX follows the latest close.
    dialog.Show();
    EXPECT_EQ(dialog.INDEX(), 2);
    EXPECT_EQ(ui.fileRequests().first().mode, kv::FileDialogMode::Save);
}

TEST_F(SharedRoutinesTest, TabControlListsEveryAppendInCallOrder)
{
    QWidget owner;
    MYTABCONTROL tabs(&owner, QStringLiteral("112"));
    tabs.SetImageList({QIcon(QPixmap(16, 16))});
    auto *type = new QWidget;
    auto *legend = new QWidget;
    // The last argument picks an image counted from 1, with 0 for none. Image 1 is the only icon
    // in the list, so the first tab has an icon and the legend tab, given 0, has none.
    EXPECT_TRUE(tabs.APPENDTAB(QStringLiteral("TAB_TYP"), QStringLiteral("Topologie"), type, 1));
    // A null page adds no tab and returns false, yet its name and a null entry are still recorded.
    EXPECT_FALSE(tabs.APPENDTAB(QStringLiteral("TAB_LEER"), QStringLiteral("Leer"), nullptr, 0));
    EXPECT_TRUE(tabs.APPENDTAB(QStringLiteral("TAB_LEGENDE"), QStringLiteral("Legende"), legend, 0));
    // Names compare without regard to case, so "tab_typ" repeats TAB_TYP and is refused; the
    // widget passed is parented to owner, which deletes it.
    EXPECT_FALSE(tabs.APPENDTAB(QStringLiteral("tab_typ"), QStringLiteral("Noch einmal"), new QWidget(&owner), 0));

    // There are only two real tabs, but ANAMESYM and ATABS hold all four calls in order, so their
    // positions stop matching tab indices once an append is refused.
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.ANAMESYM(), QStringList({QStringLiteral("TAB_TYP"), QStringLiteral("TAB_LEER"),
                                            QStringLiteral("TAB_LEGENDE"), QStringLiteral("tab_typ")}));
    ASSERT_EQ(tabs.ATABS().size(), 4);
    EXPECT_EQ(tabs.ATABS().at(0), type);
    EXPECT_EQ(tabs.ATABS().at(1), nullptr);
    EXPECT_EQ(tabs.ATABS().at(2), legend);
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    EXPECT_TRUE(tabs.tabIcon(1).isNull());
}

TEST_F(SharedRoutinesTest, WarningIsAYesNoQuestionWithTheWarningIconAndNoAsDefault)
{
    QWidget owner;
    ui.answerMessage(kv::MessageAnswer::No);
    // Show returns 7 when the answer is No and 6 when it is Yes; the recorded request must ask
    // Yes/No with the warning icon and No as default.
    EXPECT_EQ(MYWARNING(&owner, QStringLiteral("Projekt löschen"), QStringLiteral("Wirklich löschen?")).Show(), 7);
    ui.answerMessage(kv::MessageAnswer::Yes);
    EXPECT_EQ(MYWARNING(&owner, QStringLiteral("Projekt löschen"), QStringLiteral("Wirklich löschen?")).Show(), 6);
    const kv::MessageRequest expected{.owner = &owner,
                                      .text = QStringLiteral("Wirklich löschen?"),
                                      .caption = QStringLiteral("Projekt löschen"),
                                      .icon = kv::MessageIcon::Warning,
                                      .buttons = kv::MessageButtons::YesNo,
                                      .defaultButton = kv::MessageAnswer::No};
    EXPECT_EQ(ui.messages().first(), expected);
}

TEST_F(SharedRoutinesTest, MemCheckPointShowsNothing)
{
    // MEMCHECKPOINT must not put up any message.
    MEMCHECKPOINT();
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(SharedRoutinesTest, NotNullSetsOnlyAValue)
{
    QVariant variable(5);
    // An empty QVariant is ignored, so variable keeps 5; any other value replaces it, even one of
    // another type.
    NOTNULL(variable, QVariant());
    EXPECT_EQ(variable, QVariant(5));
    NOTNULL(variable, QStringLiteral("x"));
    EXPECT_EQ(variable, QVariant(QStringLiteral("x")));
}

TEST_F(SharedRoutinesTest, ValidNameCharLooksAtTheLastCharacter)
{
    // A letter, digit, underscore or hyphen at the end passes. A blank, a dot or a non-ASCII
    // letter such as ä fails, and empty text, which has no last character, fails too.
    const std::pair<const char *, bool> cases[] = {{"Plan_1", true}, {"Plan-", true}, {"PlanZ", true},
                                                   {"Plan ", false}, {"Planä", false}, {"Plan.", false},
                                                   {"", false}};
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(ISVALIDNAMECHAR(QString::fromUtf8(text)), valid) << text;
}

TEST_F(SharedRoutinesTest, FileListHasOneRowPerFileOrAPlaceholder)
{
    prefix.writeFile(QStringLiteral("C:\\PLAENE\\nord.dwg"), QByteArray(100, 'x'));
    prefix.writeFile(QStringLiteral("C:\\PLAENE\\sued.dwg"), QByteArray(20, 'x'));
    prefix.writeFile(QStringLiteral("C:\\PLAENE\\notiz.txt"), QByteArray("x"));

    // Blanks after the folder path are ignored. Only the two .dwg files match, listed nord before
    // sued, and each row has five columns with the name and the size in bytes first.
    const QList<QVariantList> drawings = LB_DATEIENFILL(QStringLiteral("C:\\PLAENE\\   "), QStringLiteral("*.dwg"));
    ASSERT_EQ(drawings.size(), 2);
    EXPECT_EQ(drawings.at(0).at(0).toString(), QStringLiteral("nord.dwg"));
    EXPECT_EQ(drawings.at(0).at(1).toLongLong(), 100);
    EXPECT_EQ(drawings.at(0).size(), 5);

    // With no match the list holds one five-column placeholder row; its first text differs by
    // pattern, "[NAMENLOS]" here and "[keine]" for *.pdf.
    const QList<QVariantList> none = LB_DATEIENFILL(QStringLiteral("C:\\PLAENE\\"), QStringLiteral("*.bak.dwg"));
    EXPECT_EQ(none, QList<QVariantList>({{QStringLiteral("[NAMENLOS]"), QStringLiteral(" "), 0, QDate(), QStringLiteral("00:00:00")}}));
    EXPECT_EQ(LB_DATEIENFILL(QStringLiteral("C:\\PLAENE\\"), QStringLiteral("*.pdf")).first().first().toString(),
              QStringLiteral("[keine]"));
}

TEST_F(SharedRoutinesTest, BeepsPlayTheirSounds)
{
    INFOBEEP();
    WARNINGBEEP();
    ERRORBEEP();
    // The scripted UI records each beep in call order.
    EXPECT_EQ(ui.beeps(), QList<kv::BeepKind>({kv::BeepKind::Information, kv::BeepKind::Warning, kv::BeepKind::Error}));
}

TEST_F(SharedRoutinesTest, DrawingChooserOffersDrawingsOnly)
{
    QWidget owner;
    // A one-file answer stands for a confirmed choice; the recorded request carries the owner,
    // Open mode and the single drawing filter.
    ui.answerFiles({QStringLiteral("C:\\PLAENE\\NORD.DWG")});
    EXPECT_EQ(CHOOSEDWGFILE(&owner), QStringLiteral("C:\\PLAENE\\NORD.DWG"));
    const kv::FileRequest &request = ui.fileRequests().first();
    EXPECT_EQ(request.owner, &owner);
    EXPECT_EQ(request.mode, kv::FileDialogMode::Open);
    EXPECT_EQ(request.filters, QList<kv::FileFilter>({{QStringLiteral("AutoCAD-Zeichnungen"), QStringLiteral("*.DWG")}}));
    // After a cancel the chooser returns empty text.
    ui.cancelFiles();
    EXPECT_EQ(CHOOSEDWGFILE(&owner), QString());
}

} // namespace
