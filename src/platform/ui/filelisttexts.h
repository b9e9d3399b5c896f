#pragma once

#include <QIdentityProxyModel>

namespace kv {

// The file list of Qt's file dialog as a German Windows dialog writes it: the
// size in whole kilobytes ("1.234 KB") and the date as "14.12.2026 09:30".
// Qt's file model writes both in the system's locale, which the environment
// sets; the program's default locale is German whatever it says.
class FileListTexts : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The size of a file of that many bytes: rounded up to whole kilobytes.
    static QString sizeText(qint64 bytes);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace kv
