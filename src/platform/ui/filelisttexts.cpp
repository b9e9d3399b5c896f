#include "platform/ui/filelisttexts.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace kv {

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QString FileListTexts::sizeText(qint64 bytes)
{
    return QLocale().toString((bytes + 1023) / 1024) + QStringLiteral(" KB");
}

QVariant FileListTexts::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kSizeColumn)
        return info.isDir() ? QString() : sizeText(info.size());
    return QLocale().toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace kv
