/*
 * A project page that takes the window's page commands without acting on them. Each call is
 * recorded as text in mCalls. PFAD and TYP also show the folder and mask in a selectable label.
 * PB_BEARBEITEN tells the user that the start file cannot be opened yet.
 */
#include "projects/placeholderpage.h"

#include "frame/kv/debug.h"
#include "projects/cannotopenyet.h"

#include <QLabel>
#include <QVBoxLayout>

namespace projects {

PlaceholderPage::PlaceholderPage(QWidget *owner)
    : QWidget(owner)
    , mFolderLine(new QLabel(this))
{
    // Plain text keeps a folder name containing "<" from being read as markup.
    mFolderLine->setTextFormat(Qt::PlainText);
    mFolderLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mFolderLine);
    layout->addStretch();
}

void PlaceholderPage::PFAD(const QString &folder)
{
    note(QStringLiteral("PFAD"), folder);
    mFolder = folder;
    showFolder();
}

void PlaceholderPage::TYP(const QString &mask)
{
    note(QStringLiteral("TYP"), mask);
    mMask = mask;
    showFolder();
}

void PlaceholderPage::IMAGELIST(const QList<QIcon> &images)
{
    note(QStringLiteral("IMAGELIST"), QString::number(images.size()));
}

void PlaceholderPage::ICONINDEX(int index)
{
    note(QStringLiteral("ICONINDEX"), QString::number(index));
}

void PlaceholderPage::CREATELISTVIEWCOLUMNS()
{
    note(QStringLiteral("CREATELISTVIEWCOLUMNS"));
}

void PlaceholderPage::CREATELISTVIEWITEMS()
{
    note(QStringLiteral("CREATELISTVIEWITEMS"));
}

void PlaceholderPage::NAME(const QString &name)
{
    note(QStringLiteral("NAME"), name);
}

void PlaceholderPage::STARTDATEI(const QString &file)
{
    note(QStringLiteral("STARTDATEI"), file);
    mStartFile = file;
}

void PlaceholderPage::PB_BEARBEITEN()
{
    note(QStringLiteral("PB_BEARBEITEN"), mStartFile);
    debug(QStringLiteral("PB_BEARBEITEN %1: die Seite öffnet noch nichts").arg(mStartFile));
    // The path joins folder and start file as given, without adding a separator.
    tellCannotOpenYet(window(), mFolder + mStartFile);
}

void PlaceholderPage::note(const QString &member, const QString &argument)
{
    // An empty argument records the member name alone, as in "CREATELISTVIEWITEMS". Otherwise the
    // argument follows after a blank, as in "TYP *.DWG".
    mCalls.append(argument.isEmpty() ? member : member + u' ' + argument);
}

void PlaceholderPage::showFolder()
{
    QStringList lines;
    // An empty folder or mask leaves its line out. With both empty, the label is cleared.
    if (!mFolder.isEmpty())
        lines.append(QStringLiteral("Ordner: ") + mFolder);
    if (!mMask.isEmpty())
        lines.append(QStringLiteral("Dateityp: ") + mMask);
    mFolderLine->setText(lines.join(u'\n'));
}

} // namespace projects
