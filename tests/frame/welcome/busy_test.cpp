// The busy dialog as the exports use it: its defaults, the information line,
// the wait pointer, our file-copy animation, and its end.

#include "frame/welcome/animationcontrol.h"
#include "frame/welcome/wdlganimation.h"

#include "../framefixture.h"

#include <QLabel>

namespace {

class BusyTest : public FrameTest
{
protected:
    QWidget owner;
};

QString textOf(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(none)");
}

TEST_F(BusyTest, WithOnlyAnOwnerItCopiesAndALaterInfoReplacesTheLine)
{
    owner.setCursor(Qt::PointingHandCursor);
    WDLGANIMATION dialog(&owner);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kopieren..."));
    EXPECT_EQ(textOf(dialog, "FTANIMATION"), QStringLiteral("Kopievorgang läuft"));
    EXPECT_EQ(dialog.size(), dialog.units().size(261, 62));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.cursor().shape(), Qt::WaitCursor);

    // Our file-copy animation plays where the placeholder was.
    const QWidget *placeholder = dialog.findChild<QWidget *>(QStringLiteral("FTDUMMY"));
    EXPECT_FALSE(placeholder->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.animation()->geometry(), placeholder->geometry());
    EXPECT_TRUE(dialog.animation()->isPlaying());

    dialog.SHOW();
    EXPECT_TRUE(dialog.isVisible());
    dialog.INFO(QStringLiteral("Projekt Hafen Süd wird exportiert"));
    EXPECT_EQ(textOf(dialog, "FTANIMATION"), QStringLiteral("Projekt Hafen Süd wird exportiert"));

    dialog.ENDDIALOG();
    EXPECT_EQ(dialog.result(), 99);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.cursor().shape(), Qt::PointingHandCursor) << "the owner's pointer given back";

    // A second end does nothing more: the pointer is not given back again.
    dialog.setCursor(Qt::IBeamCursor);
    dialog.ENDDIALOG();
    EXPECT_EQ(dialog.result(), 99);
    EXPECT_EQ(dialog.cursor().shape(), Qt::IBeamCursor);
}

TEST_F(BusyTest, TakesTheCallersCaptionAndInformation)
{
    WDLGANIMATION dialog(&owner, QStringLiteral("Exportieren..."), QStringLiteral("Bitte warten"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportieren..."));
    EXPECT_EQ(textOf(dialog, "FTANIMATION"), QStringLiteral("Bitte warten"));
}

TEST_F(BusyTest, AnAnimationNumberWithoutAnimationLeavesItsPlaceEmpty)
{
    WDLGANIMATION dialog(&owner, QStringLiteral("Kopieren..."), QStringLiteral("Kopievorgang läuft"), 161);
    EXPECT_FALSE(dialog.animation()->isPlaying());
    dialog.ENDDIALOG();
    EXPECT_EQ(dialog.result(), 99);
}

} // namespace
