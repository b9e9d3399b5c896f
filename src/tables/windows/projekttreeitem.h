#pragma once

#include <QString>
#include <QTreeWidgetItem>

class ExplorerImageList;

// An item of the project explorer's tree: its name symbol ("P_1000",
// "ZEICHNUNGEN7", "PROJEKT" for the root), the text it shows and its value
// (the project's name; the root's own text), the project-table record of its
// project (0 for the root), and its image and selected image by number in the
// tree's image list (0: none).
class ProjektTreeItem : public QTreeWidgetItem
{
public:
    // The item type, for telling explorer items from others.
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    // The root's text and value.
    static inline const QString kRootText = QStringLiteral("Zonara Korvanel 5-Projekte");

    ProjektTreeItem(const QString &nameSym, const QString &textValue, const QString &value, qint64 recNo = 0);

    // The explorer item of a tree item; null for none or another kind.
    static ProjektTreeItem *of(QTreeWidgetItem *item);

    const QString &NameSym() const { return mNameSym; }
    QString TextValue() const { return text(0); }
    const QString &Value() const { return mValue; }
    qint64 recNo() const { return mRecNo; }

    // A project item: its upper-cased name contains "P_".
    bool isProject() const;

    // The root: its value is the root's text.
    bool isRoot() const { return mValue == kRootText; }

    // The images by number; the item shows them from the list.
    int Image() const { return mImage; }
    int SelectedImage() const { return mSelectedImage; }
    void setImages(int image, int selectedImage, const ExplorerImageList &list);

private:
    QString mNameSym;
    QString mValue;
    qint64 mRecNo;
    int mImage = 0;
    int mSelectedImage = 0;
};
