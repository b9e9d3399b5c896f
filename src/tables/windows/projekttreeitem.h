#pragma once

#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

class ExplorerImageList;

// An item of the project explorer's tree: the root, a project or one of its
// six data folders. Its name symbol ("PROJEKT", "P_1000", "ZEICHNUNGEN7"), its
// value (the root's text; the project's name) and its icon are made from what
// it is, so that an item holds its text, its record and a shared icon and
// nothing more: a register of thousands of projects fills the tree without a
// cost per item beyond the item.
class ProjektTreeItem : public QTreeWidgetItem
{
public:
    // The item type, for telling explorer items from others.
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    // The root's text and value.
    static inline const QString kRootText = QStringLiteral("Zonara Korvanel 5-Projekte");

    // The root.
    ProjektTreeItem();

    // A project: its trimmed name, its number P_NR and its record.
    ProjektTreeItem(const QString &name, qint64 number, qint64 recNo);

    // A data folder of the project of that record: its index in projektFolders().
    ProjektTreeItem(int folder, qint64 recNo);

    // The explorer item of a tree item; null for none or another kind.
    static ProjektTreeItem *of(QTreeWidgetItem *item);

    // Upper case, as the window library keeps symbols.
    QString NameSym() const;
    QString TextValue() const { return text(0); }
    // The root's text for the root, else the project's name.
    QString Value() const;
    // The record of the item's project; 0 for the root.
    qint64 recNo() const { return mRecNo; }

    bool isProject() const { return mKind == kProject; }
    bool isRoot() const { return mKind == kRoot; }

    // The images by number; the item shows them from the list.
    int Image() const { return mImage; }
    int SelectedImage() const { return mSelectedImage; }
    void setImages(int image, int selectedImage, const ExplorerImageList &list);

    QVariant data(int column, int role) const override;

private:
    static constexpr qint8 kRoot = -2;
    static constexpr qint8 kProject = -1;

    QString mText;      // the name of a project; empty for the root and the folders, whose texts are fixed
    qint64 mRecNo = 0;
    qint64 mNumber = 0; // a project's P_NR
    QIcon mIcon;        // shared with every item of the same images
    qint8 mKind;        // kRoot, kProject or the folder's index
    qint8 mImage = 0;
    qint8 mSelectedImage = 0;
};
