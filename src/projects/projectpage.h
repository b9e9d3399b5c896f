#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QWidget;

namespace projects {

// A page of the project window that lists the files of one project folder:
// the drawings page (TAB_ZEICHN) and the five file pages (PM_TAB). The window
// builds each page once, right after its own construction, and calls in this
// order (the two kinds differ in the first two calls and in NAME):
//
//   drawings page: PFAD, TYP, IMAGELIST, ICONINDEX, CREATELISTVIEWCOLUMNS, CREATELISTVIEWITEMS
//   file page:     TYP, PFAD, IMAGELIST, ICONINDEX, CREATELISTVIEWCOLUMNS, CREATELISTVIEWITEMS, NAME
//
// Then the window appends the page's widget() as a tab. When the window was
// opened on this page with a start file, STARTDATEI and PB_BEARBEITEN follow,
// once, after every page is built.
//
// A page is a widget (a data window of its own) that also derives from this
// class. Its file list carries the context menu PM_MENU, whose commands reach
// the page by name through the dispatcher: the page declares every command it
// handles as a menu command, this interface's PB_BEARBEITEN included:
//
//     Q_INVOKABLE virtual KV_COMMAND void PB_BEARBEITEN() override;
//
// A command of PM_MENU that the page does not declare does nothing. The window
// gets its pages from projectpages.h.
class ProjectPage
{
public:
    virtual ~ProjectPage() = default;

    // The page as the tab control shows it.
    virtual QWidget *widget() = 0;

    // The folder listed: the project record's folder field, trailing blanks removed.
    virtual void PFAD(const QString &folder) = 0;

    // The file mask listed ("*.DWG").
    virtual void TYP(const QString &mask) = 0;

    // The window's image list of six icons, shared by the tabs and the pages.
    virtual void IMAGELIST(const QList<QIcon> &images) = 0;

    // The image (1-based, in IMAGELIST) of every file item of the list.
    virtual void ICONINDEX(int index) = 0;

    // Creates the columns of the file list.
    virtual void CREATELISTVIEWCOLUMNS() = 0;

    // Lists the folder by the mask.
    virtual void CREATELISTVIEWITEMS() = 0;

    // The page's name, under which it keeps its settings; the file pages only.
    virtual void NAME(const QString &name) = 0;

    // A file of the page to open once, when nothing is selected.
    virtual void STARTDATEI(const QString &file) = 0;

    // Opens the selected file, or the start file.
    virtual void PB_BEARBEITEN() = 0;

    // Lists the folder anew (the drawings page also brings its drawing
    // records up to date): what the page does whenever a Windows repaint of it
    // would follow. The page runs it when it is shown and after its own
    // commands; the window runs it on its current page when the window or the
    // program is activated again. Never inside a paint event.
    virtual void refresh() {}
};

} // namespace projects
