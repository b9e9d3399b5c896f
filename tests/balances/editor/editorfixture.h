#pragma once

#include "editortables.h"

#include "frame/myshellwindow.h"
#include "frame/start/kor2000.h"

#include "../../frame/framefixture.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

namespace editortest {

// Shows an element in a failure message.
void PrintTo(const Element &element, std::ostream *out);

} // namespace editortest

class QTreeWidgetItem;
class WDTAFLBILDEF;

// The schema editor as the user reaches it: the shell of the application
// object (not started) with the editor's class registered, the work folder
// the start folder, and a designation table of the current profile. Clicks,
// double-clicks and the context menu go through the controls.
class EditorTest : public FrameTest
{
protected:
    EditorTest();
    ~EditorTest() override;

    // Chooses the main menu's item 7735 "&Flächenbilanzen verwalten".
    void chooseMenuItem();

    // The editors in the shell, in the order they were opened.
    QList<WDTAFLBILDEF *> editors() const;

    // Opens an editor through the menu item; fails the test when none opens.
    WDTAFLBILDEF *openEditor();

    // Ends the window with "&Ok".
    static void pressOk(WDTAFLBILDEF &editor);

    // The tree, one line per item from the top, indented by two blanks a
    // level: the text, the value in brackets, the image and "bold" for the sum node.
    static QStringList treeLines(const WDTAFLBILDEF &editor);

    // The area list: "text = value" per entry, in list order.
    static QStringList areaEntries(const WDTAFLBILDEF &editor);

    // The tree item of that text; fails the test when there is none.
    static QTreeWidgetItem *item(const WDTAFLBILDEF &editor, const QString &text);

    // A click on a tree item, a double-click on it, and the context menu's
    // item (id) chosen after a right click on it.
    static void click(WDTAFLBILDEF &editor, const QString &text);
    static void doubleClick(WDTAFLBILDEF &editor, const QString &text);
    static void contextMenu(WDTAFLBILDEF &editor, const QString &text, int id);

    // A double-click on the area list's entry of that text.
    static void doubleClickEntry(WDTAFLBILDEF &editor, const QString &text);

    // Types a text into the schema box (replacing what it held).
    static void typeSchemaName(WDTAFLBILDEF &editor, const QString &text);

    // Chooses the schema box's item of that text, as a choice in its list does.
    static void chooseSchema(WDTAFLBILDEF &editor, const QString &text);

    // Presses a button of the window by its name.
    static void press(WDTAFLBILDEF &editor, const QString &button);

    // Whether "&Neu..." is enabled.
    static bool newEnabled(const WDTAFLBILDEF &editor);

    // The captions of the message boxes shown so far.
    QStringList captions() const;

    editortest::CurrentProfile profile;
    QTemporaryDir activation;
    std::unique_ptr<KOR2000> application;
    std::unique_ptr<MYSHELLWINDOW> shell;
};
