#pragma once

#include <QFileDialog>

namespace kv {

// Qt's own file dialog kept to the program's drives: it starts in a Windows-form
// folder, lists the drives in its side bar and refuses a choice that lies outside
// every mapped drive (such a path has no Windows form the program could keep).
class DriveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // A dialog owned by owner (may be null), titled title, starting in the
    // Windows-form folder (the current folder when empty or not found).
    DriveFileDialog(QWidget *owner, const QString &title, const QString &folder);

    // The selected paths in Windows form.
    QStringList selectedWindowsPaths() const;

public slots:
    // Refuses a choice outside the drives with a warning and stays open; else as QFileDialog.
    void accept() override;
};

} // namespace kv
