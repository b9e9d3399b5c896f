#pragma once

#include "frame/recorddatawindow.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The first page of the project window, "&Projektinformationen": the
// project record of its window with name, description, the dates of creation
// and last change and the six data folders. It shares the window's project
// server (the one given, else its owner's), whose current record is the
// project. The user edits the name and the description, changes a folder
// through the folder dialog, moves all folders to another drive or under
// another base folder; the two "Speichern" buttons write the record.
//
// Each edit carries its field's name and is bound to that field. Any change
// of an edit's text, also one the page writes, enables the save button of its
// group: "Sp&eichern" for the description, "S&peichern" for the rest. Folder
// and name changes act at the next opening of the project, so "S&peichern"
// offers to close it.
class TAB_INFO : public frame::RecordDataWindow
{
    Q_OBJECT

public:
    // The page in its owner, the project window, with a control number, a
    // server (none: the owner's) and an extra value; both save buttons disabled.
    explicit TAB_INFO(QWidget *owner, int controlId = 0, QObject *server = nullptr, const QVariant &extra = {});

    // The twelve fields of the project record: reading reads the page's
    // server, writing writes the field there and remembers the value.
#define TAB_INFO_FIELD(NAME)                                                                                           \
    QVariant NAME() const { return fieldValue(u"" #NAME); }                                                            \
    void NAME(const QVariant &value) { setFieldValue(u"" #NAME, value); }
    TAB_INFO_FIELD(P_NAME)
    TAB_INFO_FIELD(INFO)
    TAB_INFO_FIELD(FIRSTTIME)
    TAB_INFO_FIELD(FIRSTWRITE)
    TAB_INFO_FIELD(LASTTIME)
    TAB_INFO_FIELD(LASTWRITE)
    TAB_INFO_FIELD(Z_PFAD)
    TAB_INFO_FIELD(R_PFAD)
    TAB_INFO_FIELD(S_PFAD)
    TAB_INFO_FIELD(T_PFAD)
    TAB_INFO_FIELD(K_PFAD)
    TAB_INFO_FIELD(M_PFAD)
#undef TAB_INFO_FIELD

    // "Sp&eichern" of the description: writes the record, no question.
    void PB_CHANGEINFO();

    // "S&peichern" of the folders: asks, then writes the record or drops the
    // changes; after writing offers to close the project.
    void PB_CHANGE();

    // "Laufwerk": moves all six folders to a drive the user picks, and writes.
    void PBCHANGEDRIVE();

    // "Verzeichnis": moves all six folders under a base folder the user picks, and writes.
    void PBCHANGEDIR();

    // "..." of one folder: the folder chosen goes into the record, unsaved.
    void PBSUCHEZ_PFAD() { chooseFolder(u"Z_PFAD"); }
    void PBSUCHER_PFAD() { chooseFolder(u"R_PFAD"); }
    void PBSUCHES_PFAD() { chooseFolder(u"S_PFAD"); }
    void PBSUCHET_PFAD() { chooseFolder(u"T_PFAD"); }
    void PBSUCHEK_PFAD() { chooseFolder(u"K_PFAD"); }
    void PBSUCHEM_PFAD() { chooseFolder(u"M_PFAD"); }

    // An edit's text changed: enables the save button of its group.
    void EDITCHANGE(QWidget *control);

    // The page is shown: the name is not shown selected.
    void SHOW();

    // The six "..." buttons show DIRSEL.BMP of the work folder, "..." without it.
    void EXPOSE();

    // Disables both save buttons.
    void POSTINIT();

    // The size of the form resource.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The six folder fields, in the order the drive and base-folder changes take them.
    static const QList<QStringView> &folderFields();

    void buildForm();
    QLineEdit *edit(QStringView field) const;
    QVariant fieldValue(QStringView field) const;
    void setFieldValue(QStringView field, const QVariant &value);
    void chooseFolder(QStringView field);
    bool refusesLongFolder(QStringView field, const QString &folder);
    void moveFolders(const std::function<QString(const QString &folder)> &move);
    bool saveRecord();
    bool hasUnsavedChanges() const;
    void closeProject();

    QHash<QString, QLineEdit *> mEdits; // field name -> its single-line edit
    QPlainTextEdit *mInfo = nullptr;
    QList<QPushButton *> mFolderButtons;
    QPushButton *mSaveInfo = nullptr;
    QPushButton *mSave = nullptr;
    QHash<QString, QVariant> mAssigned; // the values written through the field properties
};
