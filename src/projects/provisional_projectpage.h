#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

namespace projects {

// Stands in for a page of the project window (the information page, the
// drawings page and the file pages) until they come: it is named by its tab
// symbol, shows the folder and the file mask it was given, and records the
// files that its open command PB_BEARBEITEN was asked to open; it tells the
// user that it cannot open them yet.
class ProvisionalProjectPage : public QWidget
{
    Q_OBJECT

public:
    // The page of a tab symbol in its owner.
    ProvisionalProjectPage(QWidget *owner, const QString &symbol);

    // The file mask of the page's list ("*.DWG").
    void TYP(const QString &mask);

    // The page's folder, a Windows-form path.
    void PFAD(const QString &folder);

    // The file that PB_BEARBEITEN opens when nothing is selected.
    QString STARTDATEI() const { return mStartFile; }
    void STARTDATEI(const QString &file) { mStartFile = file; }

    // Opens the page's start file: here it is noted, and the user is told
    // that this version opens no file from the project window.
    void PB_BEARBEITEN();

    // The files PB_BEARBEITEN was asked to open, in order.
    const QStringList &openedFiles() const { return mOpened; }

private:
    void showFolder();

    QLabel *mFolderLine;
    QString mMask;
    QString mFolder;
    QString mStartFile;
    QStringList mOpened;
};

} // namespace projects
