#pragma once

#include <QIcon>
#include <QString>
#include <QStringView>
#include <QTreeWidgetItem>

#include <array>

// An entry of the project explorer's list: a project of the list of all
// projects (with its project-table record) or a file of a data folder (record
// 0), with its texts by column (name, size, date, time) and its image number
// in the list's image list. Its icon is shared with every entry of the same
// image, and the alignment of its columns is the list's: an entry holds its
// texts and nothing more. Entries sort by the column the list sorts by, as its
// kind of value: names in the traditional collation, sizes as numbers, dates
// and times in time order.
class ProjektListItem : public QTreeWidgetItem
{
public:
    // The item type, for telling explorer entries from others.
    static constexpr int kType = QTreeWidgetItem::UserType + 2;

    // The role of the column name in the list's header item.
    static constexpr int kColumnNameRole = Qt::UserRole;

    // The texts of the columns name, size, date and time.
    using Texts = std::array<QString, 4>;

    ProjektListItem(Texts texts, int image, const QIcon &icon, qint64 recNo = 0);

    // The explorer entry of a list item; null for none or another kind.
    static ProjektListItem *of(QTreeWidgetItem *item);

    qint64 recNo() const { return mRecNo; }
    int Image() const { return mImage; }

    // Whether a column of the list is right-aligned: size, date and time.
    static bool isRightAligned(int column) { return column >= 1 && column <= 3; }

    QVariant data(int column, int role) const override;
    bool operator<(const QTreeWidgetItem &other) const override;

private:
    Texts mTexts;
    QIcon mIcon;
    qint64 mRecNo;
    int mImage;
};

// Whether text a sorts before text b in the column of that name (P_NAME,
// GROESSE, DATUM, UHRZEIT, any other: as names).
bool explorerColumnLess(QStringView column, const QString &a, const QString &b);
