/*
 * Checks the simulated CAD system's monitor window. Its title follows the start state and the
 * drawing saved, its list shows one row per journal entry including a request refused while busy,
 * and its rendered picture can be saved for a person to look at.
 */
#include "cadfixture.h"

#include "cadsim/cadwindow.h"

#include <QDir>
#include <QLabel>
#include <QTreeWidget>

using kv::AutomationRef;

TEST_F(CadFixture, TheWindowShowsCaptionStateAndTheJournalAsItGrows)
{
    makeSystem(cadsim::Release::R14);
    cadsim::CadWindow window(system.get());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("AutoCAD Map (nicht gestartet)"));

    const AutomationRef acad = createAcad();
    acad.put(QStringLiteral("Visible"), true);
    const AutomationRef document = acad.getObject(QStringLiteral("ActiveDocument"));
    document.call(QStringLiteral("SaveAs"), {QStringLiteral("C:\\ZONARA\\DBK\\PLAN.DWG")});
    document.call(QStringLiteral("SendCommand"), {QStringLiteral("(vl-load-all \"start.lsp\") ")});
    document.call(QStringLiteral("SendCommand"), {QStringLiteral("za-fläche 12345 ")});
    // Busy for 1000 ms of the fake clock, so the next request is refused with kv::Error and
    // journaled as the last row, "Abgelehnt".
    system->setBusyUntil(clock.nowMs() + 1000);
    EXPECT_THROW(acad.get(QStringLiteral("Caption")), kv::Error);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("AutoCAD Map - [C:\\ZONARA\\DBK\\PLAN.DWG]"));
    auto *list = window.findChild<QTreeWidget *>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->topLevelItemCount(), system->journal().entries().size());
    // The refused Caption request takes the last row, so the last command sent is second to last.
    EXPECT_EQ(list->topLevelItem(list->topLevelItemCount() - 2)->text(2), QStringLiteral("za-fläche 12345 "));
    EXPECT_EQ(list->topLevelItem(list->topLevelItemCount() - 1)->text(1), QStringLiteral("Abgelehnt"));

    window.show();
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.size(), window.size());
    // A person looks at the picture: KORVANEL_SCREENSHOTS names a folder for it.
    const QString folder = qEnvironmentVariable("KORVANEL_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(QStringLiteral("cadwindow.png")));
}
