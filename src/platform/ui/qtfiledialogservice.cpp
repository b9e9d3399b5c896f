#include "platform/ui/qtfiledialogservice.h"

#include "platform/ui/drivefiledialog.h"
#include "platform/winpath/winpath.h"

namespace kv {

QString QtFileDialogService::nameFilter(const FileFilter &filter)
{
    const QStringList masks = filter.mask.split(u';', Qt::SkipEmptyParts);
    QStringList trimmed;
    for (const QString &mask : masks)
        trimmed << mask.trimmed();
    return QStringLiteral("%1 (%2)").arg(filter.label, trimmed.join(u' '));
}

namespace {

// The 1-based index of the filter in force; the dialog names it by its label alone,
// as its list shows it.
int chosenFilterIndex(const FileRequest &request, const QString &selected)
{
    for (int i = 0; i < request.filters.size(); ++i) {
        if (request.filters[i].label == selected || QtFileDialogService::nameFilter(request.filters[i]) == selected)
            return i + 1;
    }
    return request.filterIndex;
}

} // namespace

FileChoice QtFileDialogService::chooseFiles(const FileRequest &request)
{
    DriveFileDialog dialog(request.owner, request.title, request.initialFolder);
    if (request.mode == FileDialogMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }

    // The list shows the labels alone, as the Windows dialog does; Qt matches the
    // masks without regard to case.
    QStringList filters;
    for (const FileFilter &filter : request.filters)
        filters << nameFilter(filter);
    if (!filters.isEmpty()) {
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);

    if (dialog.exec() != QDialog::Accepted)
        return {{}, request.filterIndex};
    return {dialog.selectedWindowsPaths(), chosenFilterIndex(request, dialog.selectedNameFilter())};
}

namespace {

// The folder a folder chooser starts in: the one asked for or its nearest
// existing parent; else, like the Windows folder browser, the root of the
// current drive.
QString startingFolder(const QString &asked)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    for (QString folder = winpath::withTrailingBackslash(asked.trimmed()); winpath::hasDrive(folder);) {
        if (environment.isDir(folder))
            return folder;
        const QString parent = winpath::folderOf(folder.chopped(1));
        if (parent.isEmpty() || parent.size() >= folder.size())
            break;
        folder = parent;
    }
    const QChar drive = environment.currentDrive();
    return drive.isNull() ? QString() : QString(drive) + QStringLiteral(":\\");
}

} // namespace

QString QtFileDialogService::chooseFolder(const FolderRequest &request)
{
    DriveFileDialog dialog(request.owner, request.title, startingFolder(request.initialFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedWindowsPaths().value(0);
}

} // namespace kv
