// Renders the help viewer on the placeholder BauGB (contents, then the index
// at a keyword), the object management's help alone, and the licence dialog
// into PNG files, as a new user's prefix has them.
// Usage: frame_help_preview <folder>

#include "frame/help/frm25help.h"
#include "frame/help/helpviewer.h"
#include "frame/openlawtext.h"
#include "settings/globals.h"
#include "frame/wdlglizenz.h"

#include "preview.h"
#include "tempprefix.h"

#include <QApplication>
#include <QHelpContentWidget>
#include <QTest>

namespace {

frame::HelpViewer *lastViewer()
{
    frame::HelpViewer *last = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<frame::HelpViewer *>(window); viewer && viewer->isVisible())
            last = viewer;
    }
    return last;
}

// The contents and the index fill in the background.
void settle()
{
    QTest::qWait(1500);
    for (auto *contents : lastViewer()->findChildren<QHelpContentWidget *>())
        contents->expandAll();
}

} // namespace

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    globals().gcDBKPath = QStringLiteral("C:\\ZONARA\\DBK\\");
    globals().gcSYSPath = QStringLiteral("C:\\ZONARA\\SYS\\");

    OPENLAWTEXT(QStringLiteral("BAUGB.CHM"));
    frame::HelpViewer *law = lastViewer();
    if (!law)
        return 1;
    law->showNormal();
    law->resize(1000, 680);
    settle();
    preview.save(law, QStringLiteral("helpviewer_baugb"));
    law->showIndex(QStringLiteral("Be"));
    settle();
    preview.save(law, QStringLiteral("helpviewer_baugb_index"));

    QWidget owner;
    FRM25HELP help(&owner);
    help.INIT(&owner, QStringLiteral("korva5_kv.chm"), globals().gcSYSPath, {}, QStringLiteral("MainHTML"),
              QStringLiteral("SmallWin"));
    help.DISPLAYTOPICMESSAGE(QStringLiteral("3D_Auto.htm"));
    frame::HelpViewer *single = lastViewer();
    single->resize(560, 420);
    settle();
    preview.save(single, QStringLiteral("helpviewer_smallwin"));

    WDLGLIZENZ licence(nullptr);
    licence.show();
    preview.save(&licence, QStringLiteral("wdlglizenz"));
    return 0;
}
