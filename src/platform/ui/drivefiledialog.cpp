#include "platform/ui/drivefiledialog.h"

#include "platform/ui/filelisttexts.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace kv {

namespace {

QString startFolder(const QString &folder)
{
    winpath::Environment &env = winpath::Environment::instance();
    for (const QString &candidate : {folder, env.currentDir()}) {
        if (candidate.isEmpty())
            continue;
        const std::optional<QString> host = env.tryResolve(candidate);
        if (host && QFileInfo(*host).isDir())
            return *host;
    }
    return {};
}

QList<QChar> mappedDrives()
{
    QList<QChar> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!winpath::Environment::instance().hostFolderOf(QChar(letter)).isEmpty())
            drives << QChar(letter);
    }
    return drives;
}

QString driveRoot(QChar letter)
{
    return QString(letter) + QStringLiteral(":\\");
}

QString outsideDrivesText(const QString &hostPath)
{
    QStringList names;
    for (const QChar letter : mappedDrives())
        names << QString(letter) + u':';
    const QString where = names.size() == 1 ? QStringLiteral("auf Laufwerk ") + names.first()
                                            : QStringLiteral("auf einem der Laufwerke ") + names.join(QStringLiteral(", "));
    return QStringLiteral("%1\r\nliegt auf keinem Laufwerk des Programms.\r\nBitte wählen Sie einen Ort %2.")
        .arg(hostPath, where);
}

} // namespace

DriveFileDialog::DriveFileDialog(QWidget *owner, const QString &title, const QString &folder)
    : QFileDialog(owner, title)
{
    // The desktop's own dialog may hand back paths outside the drives (document
    // portals); Qt's dialog keeps the choice on the host file system we map.
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new FileListTexts(this));
    resize(720, 460);
    // Long plan names get the room, the type its words; the date column takes what is left.
    if (auto *details = findChild<QTreeView *>()) {
        details->header()->resizeSection(0, 300);
        details->header()->resizeSection(2, 130);
        details->header()->setStretchLastSection(true);
    }

    // Qt's look-in list and side bar name host folders; the drives and the
    // folders above the current one, in Windows form, take their place.
    mLookIn = new QComboBox(this);
    mLookIn->setObjectName(QStringLiteral("windowsLookIn"));
    mLookIn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (auto *hostLookIn = findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        layout()->replaceWidget(hostLookIn, mLookIn);
        hostLookIn->hide();
    }
    if (auto *sidebar = findChild<QWidget *>(QStringLiteral("sidebar")))
        sidebar->hide();
    connect(mLookIn, &QComboBox::activated, this, [this](int index) { setDirectory(mLookIn->itemData(index).toString()); });
    // Qt's dialog takes a typed "C:\..." for a name in the current folder and
    // turns its button off; a path on the drives may be chosen.
    if (auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        connect(nameEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (QPushButton *button = acceptButton(); button && winpath::hasDrive(text.trimmed()))
                button->setEnabled(winpath::Environment::instance().tryResolve(text.trimmed()).has_value());
        });
    }
    if (auto *model = findChild<QFileSystemModel *>()) {
        // Queued: the dialog finishes its own change of folder first.
        connect(model, &QFileSystemModel::rootPathChanged, this, &DriveFileDialog::showFolder, Qt::QueuedConnection);
    }

    const QString host = startFolder(folder);
    if (!host.isEmpty())
        setDirectory(host);
    showFolder(directory().absolutePath());
}

QStringList DriveFileDialog::selectedWindowsPaths() const
{
    QStringList paths;
    for (const QString &host : selectedFiles())
        paths << winpath::Environment::instance().toWindows(host);
    return paths;
}

QPushButton *DriveFileDialog::acceptButton() const
{
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    return buttons ? buttons->button(acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open)
                   : nullptr;
}

QString DriveFileDialog::windowsFolder() const
{
    return winpath::Environment::instance().toWindows(directory().absolutePath());
}

void DriveFileDialog::showFolder(const QString &hostFolder)
{
    winpath::Environment &env = winpath::Environment::instance();
    const QString windows = env.toWindows(hostFolder);
    if (windows.isEmpty()) {
        // Up from a drive's root, or a host path typed: back onto the drives.
        const QList<QChar> drives = mappedDrives();
        const QString back = !mLastInside.isEmpty() ? mLastInside
                             : drives.isEmpty()     ? QString()
                                                    : env.hostFolderOf(drives.first());
        if (!back.isEmpty() && back != hostFolder)
            setDirectory(back);
        return;
    }
    mLastInside = hostFolder;

    mLookIn->clear();
    const QChar current = winpath::driveOf(windows).toUpper();
    for (const QChar letter : mappedDrives()) {
        mLookIn->addItem(driveRoot(letter), env.hostFolderOf(letter));
        if (letter != current)
            continue;
        QString path = driveRoot(letter);
        for (const QString &part : windows.mid(3).split(u'\\', Qt::SkipEmptyParts)) {
            path = winpath::join(path, part);
            mLookIn->addItem(path, env.resolve(path));
        }
        mLookIn->setCurrentIndex(mLookIn->count() - 1);
    }
    mLookIn->setToolTip(windows);
    // Above a drive's root lie the host's folders.
    if (auto *up = findChild<QToolButton *>(QStringLiteral("toParentButton")))
        up->setEnabled(windows.size() > 3);
}

void DriveFileDialog::goToWindowsPath(const QString &typed)
{
    winpath::Environment &env = winpath::Environment::instance();
    const std::optional<QString> host = env.tryResolve(typed);
    auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!host || !nameEdit)
        return;
    if (QFileInfo(*host).isDir() && fileMode() != QFileDialog::Directory) {
        setDirectory(*host);
        nameEdit->clear();
        return;
    }
    const QFileInfo info(*host);
    setDirectory(info.absolutePath());
    nameEdit->setText(info.fileName());
    accept();
}

void DriveFileDialog::accept()
{
    // A Windows-form path typed into the name field: the dialog goes there.
    if (auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        const QString typed = nameEdit->text().trimmed();
        if (winpath::hasDrive(typed)) {
            goToWindowsPath(typed);
            return;
        }
    }
    const QStringList hosts = selectedFiles();
    // A folder or a mask typed into the name field makes the dialog move or filter.
    const bool navigates = fileMode() != QFileDialog::Directory && hosts.size() == 1
        && (QFileInfo(hosts.first()).isDir() || hosts.first().contains(u'*') || hosts.first().contains(u'?'));
    if (!navigates) {
        for (const QString &host : hosts) {
            if (!winpath::Environment::instance().toWindows(host).isEmpty())
                continue;
            ui().messages->show({.owner = this,
                                 .text = outsideDrivesText(host),
                                 .caption = windowTitle(),
                                 .icon = MessageIcon::Warning});
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace kv
