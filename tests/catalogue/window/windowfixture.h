#pragma once

#include "catalogue/pages/cataloguepage.h"
#include "catalogue/window/wdtaobjverw.h"

#include "frame/myshellwindow.h"

#include "../../frame/start/startfixture.h"

#include <QList>
#include <QPointer>

#include <functional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace xbase {
class Table;
}

// A page that shows SYMB and says what it was told: its controls are enabled
// for areas and points (NTOPO 1 and 3), as a representation page decides.
class RecordingPage : public catalogue::CataloguePage
{
    Q_OBJECT

public:
    explicit RecordingPage(QWidget *owner);

    QVariant NOTIFY(int code, const QVariant &description = {}) override;
    void CHKCONTROLS() override;

    QLineEdit *symbol;
    QList<int> codes;
};

// A started program with the catalogue as main() installs it: its template,
// its object profiles and its window class, and the symbol page as a
// recording page. Records added to the current profile's table before the
// start are there when the window opens.
class ObjectWindowTest : public StartTest
{
protected:
    ObjectWindowTest();
    ~ObjectWindowTest() override;

    // Starts the program and runs the body in its message loop, then closes the shell.
    void run(const std::function<void(MYSHELLWINDOW &)> &body);

    // Adds a record to the current profile's table (made at start).
    void addDesignation(const QString &key, int kind, const QString &mode, const QString &name = {});

    // The object-management windows in the shell, in the order they were opened.
    static QList<WDTAOBJVERW *> objectWindows(const MYSHELLWINDOW &shell);

    // The one window that the last opening made; fails the test when there is none.
    static WDTAOBJVERW *openedWindow(const MYSHELLWINDOW &shell);

    // The recording page of a window.
    static RecordingPage *symbolPage(const WDTAOBJVERW &window);

    // The window's key tree, its table server and the trimmed key of the
    // server's record (empty at the end of the table).
    static QTreeWidget *tree(const WDTAOBJVERW &window);
    static xbase::Table *server(const WDTAOBJVERW &window);
    static QString currentKey(const WDTAOBJVERW &window);

    // The first tree item of a symbol; null when there is none.
    static QTreeWidgetItem *treeItem(const WDTAOBJVERW &window, const QString &symbol);

    // Clicks the tree item of a symbol as the user does, scrolled into view first.
    static void clickItem(const WDTAOBJVERW &window, const QString &symbol);

    // Appends text to the name field as the user types it.
    static void typeName(const WDTAOBJVERW &window, const QString &text);

    // The keys of the current profile's table, trimmed, in key order, read
    // through a handle of their own.
    static QStringList storedKeys();

    // A field of the record of a key, read through a handle of its own; no
    // value when the key is not stored.
    static QVariant storedValue(const QString &key, QStringView field);

    // Imports a file from elsewhere from the key tree's context menu, as the
    // user does: the one box it shows must refuse the file for a reason that
    // contains why; no designation is made and nothing is written to the
    // shared work folder.
    void importRefused(const QString &file, const char *why);

    struct Addition
    {
        QString key;
        int kind;
        QString mode;
        QString name;
    };
    QList<Addition> additions;
};
