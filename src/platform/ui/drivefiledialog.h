#pragma once

#include <QFileDialog>

class QComboBox;
class QPushButton;

namespace kv {

// Qt's own file dialog kept to the program's drives and speaking their
// Windows-form paths: it starts in a Windows-form folder, shows where it is as
// "C:\ZONARA\DBK" in a list of the drives and the folders above (in place of
// Qt's list of host folders and its side bar), takes a Windows-form path typed
// into the name field, stays on the drives when the user goes up, and refuses a
// choice that lies outside every mapped drive (such a path has no Windows form
// the program could keep).
class DriveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // A dialog owned by owner (may be null), titled title, starting in the
    // Windows-form folder (the current folder when empty or not found).
    DriveFileDialog(QWidget *owner, const QString &title, const QString &folder);

    // The selected paths in Windows form.
    QStringList selectedWindowsPaths() const;

    // The Windows-form folder the dialog shows.
    QString windowsFolder() const;

    // The button that opens, saves or chooses.
    QPushButton *acceptButton() const;

public slots:
    // Goes to a Windows-form path typed into the name field (choosing it where
    // it is a file, or a folder in a folder chooser); refuses a choice outside
    // the drives with a warning and stays open; else as QFileDialog.
    void accept() override;

private:
    void showFolder(const QString &hostFolder);
    void goToWindowsPath(const QString &typed);

    QComboBox *mLookIn = nullptr;
    QString mLastInside; // the last host folder shown that lies on a drive
};

} // namespace kv
