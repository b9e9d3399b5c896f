#pragma once

#include "frame/recorddatawindow.h"

#include <QVariant>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidgetItem;
class MyListView;
class dbZeichn;

namespace cadcontrols {
class ControlSite;
class DwgThumbnailWidget;
} // namespace cadcontrols

namespace projects {
class FileList;
}

// The form of the project window's drawings page (dialog resource
// "tab_Zeichnungen", 460 x 205): the file list LV_DATEIEN with its buttons
// below, at the right the group "Zeichnungsinformation" with the selected
// name, the preview box, the preview OCXPREVIEW, the change list LVDATUM, the
// note mode and the note ZINFO, below it the file type and the view group.
// Bound to a drawing-record server: the one given, else a dbZeichn of its own
// (none when the table cannot be opened; the error has been reported).
//
// The controls report to the event methods below, which the behaviour class
// overrides: a radio button or check box to BUTTONCLICK, the file type to
// LISTBOXSELECT, a press and a double click in either list (also on an empty
// area) to the two list events, ZINFO taking or losing the focus to
// EDITFOCUSCHANGE, files dropped on the file list to DROP. A push button runs
// the page's command of its name, as the menu's commands do.
class TAB_ZEICHNUNGEN : public frame::RecordDataWindow
{
    Q_OBJECT

public:
    // The form in its owner (the project window), with an identifier, a
    // server (none: a dbZeichn of its own) and an extra value.
    explicit TAB_ZEICHNUNGEN(QWidget *owner, int id = 0, QObject *server = nullptr, const QVariant &extra = {});
    ~TAB_ZEICHNUNGEN() override;

    // The file type shown in CB_TYP; assigning selects the entry of that text (any case).
    QString CB_TYP() const;
    void CB_TYP(const QString &mask);

    // The view group's value: 1 to 4 (RB_GROSS to RB_DETAIL); 0 while none is pressed.
    int RBG_ANSICHT() const;
    void RBG_ANSICHT(int value);

    // The text of the note ZINFO.
    QString ZINFO() const;
    void ZINFO(const QString &text);

    // Whether the preview box is ticked.
    bool CHKVORANSICHT() const;
    void CHKVORANSICHT(bool ticked);

    // The note mode group's value: 1 Detailinfo, 2 Übersicht, 0 while none is pressed.
    int RBGDETAIL() const;
    void RBGDETAIL(int value);

    // The preview control; null while the site has none.
    cadcontrols::DwgThumbnailWidget *OCXPREVIEW() const;

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    // The events of the controls; the form's own handling does nothing.
    virtual void BUTTONCLICK(QAbstractButton *control);
    virtual void LISTBOXSELECT(QComboBox *control);
    virtual void LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item);
    virtual void LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item);
    virtual void EDITFOCUSCHANGE(QWidget *control, bool gotFocus);
    virtual void DROP(const QStringList &files);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The controls, for the behaviour class.
    projects::FileList *fileList() const { return mFiles; }
    MyListView *changeList() const { return mChanges; }
    QLabel *nameText() const { return mName; }
    QAbstractButton *previewBox() const;
    QPlainTextEdit *noteEdit() const { return mNote; }
    QComboBox *maskBox() const { return mMask; }
    cadcontrols::ControlSite *previewSite() const { return mPreview; }
    QPushButton *pushButton(const char *name) const;

    // The drawing-record server the form made; null when it was given one or could not open it.
    dbZeichn *ownRecords() const { return mOwnRecords; }

private:
    void buildForm();
    void connectControls();

    projects::FileList *mFiles = nullptr;
    MyListView *mChanges = nullptr;
    QLabel *mName = nullptr;
    QPlainTextEdit *mNote = nullptr;
    QComboBox *mMask = nullptr;
    cadcontrols::ControlSite *mPreview = nullptr;
    QButtonGroup *mNoteModes = nullptr;
    QButtonGroup *mViews = nullptr;
    dbZeichn *mOwnRecords = nullptr;
};
