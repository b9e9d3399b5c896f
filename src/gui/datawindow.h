#pragma once

#include "gui/commandmenu.h"
#include "gui/menucommandtarget.h"

#include "gui/mydatawindow.h"
#include "platform/automation/automationtags.h"

#include "gui/recordbrowser.h"
#include "gui/recordform.h"

#include <QPointer>

class QTableView;

namespace xbase {
class Table;
}

namespace frame {


// The window library's data window, on the maker's MyDataWindow: a form
// bound to a table server with a second view, the browse view, that shows
// the table's records as rows, and the commands of a data window's menu
// (navigation, the two views, close). The form view is the window's own
// controls, or for a window without a form of its own a generated form
// (createGeneratedForm). The browse view is built when first shown, fills the
// window and takes the place of the form.
//
// A window may own a menu (setMenu); in the shell the menu of the active
// child window is the one shown. Commands of the menu come to MENUCOMMAND,
// which runs the member of the command's name.
class DataWindow : public MyDataWindow, public MenuCommandTarget
{
    Q_OBJECT

public:
    // The two views of a data window (the symbols FORMVIEW and BROWSEVIEW).
    enum class View { Form, Browse };

    // The window with its owner and the name of its form resource.
    explicit DataWindow(QWidget *owner = nullptr, const QString &resourceId = {});
    ~DataWindow() override;

    // Binds the window to a table server; the views follow the new one.
    void Use(QObject *server) override;

    // The server as a table handle; null when the window has none (or another kind).
    xbase::Table *tableServer() const;

    // The menu of the window; null when it has none.
    CommandMenu *menu() const { return mMenu.data(); }

    // Gives the window a menu, which it owns from now on (the earlier one is deleted).
    void setMenu(CommandMenu *menu);

    // The view shown.
    View currentView() const { return mView; }

    // The window library's view switch: what the user typed goes into the
    // record buffer, then the view changes. Nothing is written to the file.
    virtual void ViewAs(View view);

    // The browse view; null until it was first shown.
    QTableView *BROWSER() const;

    // The generated form; null when the window shows its own controls.
    RecordForm *generatedForm() const { return mForm.data(); }

    // Gives a window without a form of its own the generated one: a labelled
    // editor for every field of its server.
    void createGeneratedForm();

    // The size of the form: the generated one's, or what the window's own controls take.
    QSize sizeHint() const override;

    // Puts what the user typed, in either view, into the record buffer.
    void commitEdits() override;

    // Runs the command's member of this window (or opens the window class of its name).
    void MENUCOMMAND(const MenuCommandEvent &event) override;

    // Asked before the window closes; false keeps it open.
    virtual bool QUERYCLOSE() { return true; }

    // Menu commands of the window library.
    Q_INVOKABLE virtual KV_COMMAND void VIEWTABLE();
    Q_INVOKABLE virtual KV_COMMAND void VIEWFORM();
    Q_INVOKABLE KV_COMMAND void GOTOP();
    Q_INVOKABLE KV_COMMAND void SKIPPREVIOUS();
    Q_INVOKABLE KV_COMMAND void SKIPNEXT();
    Q_INVOKABLE KV_COMMAND void GOBOTTOM();

    // Closes the window (its MDI frame as well), after QUERYCLOSE.
    Q_INVOKABLE KV_COMMAND void ENDWINDOW();

signals:
    // The window got another menu.
    void menuChanged(frame::CommandMenu *menu);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Shows both views afresh after changes they were not told of.
    void refreshViews();

    // Called before a command or the browse view moves the handle off its
    // record, whose pending edit the move writes; the base leaves that to the
    // table layer.
    virtual void leaveRecord() {}

private:
    void fitViews();
    void navigate(void (*move)(xbase::Table &));
    void showBrowser(bool browse);

    View mView = View::Form;
    QPointer<CommandMenu> mMenu;
    QPointer<RecordBrowser> mBrowser;
    QPointer<RecordForm> mForm;
    QList<QPointer<QWidget>> mHiddenByBrowser; // form controls the browse view covers
};

} // namespace frame
