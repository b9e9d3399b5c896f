#pragma once

#include "projects/projectpage.h"

#include "platform/automation/automationtags.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace projects {

// Stands in for the drawings page and the file pages until their classes
// come: it shows the folder and the file mask it was given and notes every
// call of the page interface, in order, as one line each ("TYP *.TIF",
// "CREATELISTVIEWITEMS", "PB_BEARBEITEN luft.tif"). Opening tells the user
// that this version opens no file from the project window.
class PlaceholderPage : public QWidget, public ProjectPage
{
    Q_OBJECT

public:
    // The page with the project window as owner.
    explicit PlaceholderPage(QWidget *owner);

    QWidget *widget() override { return this; }
    void PFAD(const QString &folder) override;
    void TYP(const QString &mask) override;
    void IMAGELIST(const QList<QIcon> &images) override;
    void ICONINDEX(int index) override;
    void CREATELISTVIEWCOLUMNS() override;
    void CREATELISTVIEWITEMS() override;
    void NAME(const QString &name) override;
    void STARTDATEI(const QString &file) override;

    // Notes the file it would open, the start file, and says that it cannot open it yet.
    Q_INVOKABLE virtual KV_COMMAND void PB_BEARBEITEN() override;

    // The calls received, in order.
    const QStringList &calls() const { return mCalls; }

private:
    void note(const QString &member, const QString &argument = {});
    void showFolder();

    QLabel *mFolderLine;
    QString mFolder;
    QString mMask;
    QString mStartFile;
    QStringList mCalls;
};

} // namespace projects
