#pragma once

#include "gui/mydatawindow.h"

#include <QString>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QTreeWidgetItem;
class MyListView;

namespace projects {
class FileList;
}

// The form of the project window's file pages (dialog resource
// "TAB_PROJEKTE_DATEIEN", 456 x 202): the file list LV_DATEIEN over the whole
// width, below it the buttons PB_NEU and PB_BEARBEITEN, the file type and the
// view group. Its captions are language texts. It has no table server.
//
// The controls report to the event methods below, which the behaviour class
// overrides: a radio button to BUTTONCLICK, the file type to LISTBOXSELECT, a
// press and a double click in the list (also on an empty area) to the two list
// events, files dropped on the list to DROP. A push button runs the page's
// command of its name, as the menu's commands do.
class TAB_PROJEKTE_DATEIEN : public MyDataWindow
{
    Q_OBJECT

public:
    // The form in its owner (the project window), with an identifier, a
    // server (bound only when given) and the language library's name.
    explicit TAB_PROJEKTE_DATEIEN(QWidget *owner, int id = 0, QObject *server = nullptr,
                                  const QString &languageLibrary = {});

    // The file type shown in CB_TYP. Assigning shows the entry of that text
    // (any case); a mask the list lacks is put in front of it, so the box
    // always shows what the page lists.
    QString CB_TYP() const;
    void CB_TYP(const QString &mask);

    // The view group's value: 1 to 4 (RB_GROSS to RB_DETAIL); 0 while none is pressed.
    int RBG_ANSICHT() const;
    void RBG_ANSICHT(int value);

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    // The events of the controls; the form's own handling does nothing.
    virtual void BUTTONCLICK(QAbstractButton *control);
    virtual void LISTBOXSELECT(QComboBox *control);
    virtual void LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item);
    virtual void LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item);
    virtual void DROP(const QStringList &files);

    // The controls, for the behaviour class.
    projects::FileList *fileList() const { return mFiles; }
    QComboBox *maskBox() const { return mMask; }
    QPushButton *pushButton(const char *name) const;

private:
    void buildForm();
    void connectControls();

    projects::FileList *mFiles = nullptr;
    QComboBox *mMask = nullptr;
    QButtonGroup *mViews = nullptr;
};
