#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>

// A tab control that remembers its pages: every APPENDTAB adds the page to
// ATABS and its name symbol to ANAMESYM, also when the tab itself could not be
// added, so that position i of both lists belongs to the i-th call.
class MYTABCONTROL : public QTabWidget
{
    Q_OBJECT

public:
    // The control in its owner, named by its control or resource id, at a
    // position and size (an empty size: the owner lays it out).
    MYTABCONTROL(QWidget *owner, const QString &id, QPoint position = {}, QSize size = {});

    // The pictures the tabs take by image index (1-based; 0 none).
    void SetImageList(const QList<QIcon> &images) { mImages = images; }

    // Adds a tab named by its symbol with its caption, page and picture. False,
    // and no tab, when the page is missing or a tab of that name exists.
    bool APPENDTAB(const QString &nameSym, const QString &caption, QWidget *page, int image);

    // Shows the tab of that name symbol (without case); false when there is none.
    bool SELECTTAB(const QString &nameSym);

    // Sets the tooltip of the tab of that name symbol; false when there is none.
    bool ADDTIPTEXT(const QString &nameSym, const QString &text);

    // Gives the tab of that name symbol the picture of an image index (1-based;
    // 0 none); false when there is none.
    bool SETTABIMAGE(const QString &nameSym, int image);

    // The image index the tab of that name symbol shows; 0 for none or no such tab.
    int tabImage(const QString &nameSym) const;

    // The page in front; null when there is none.
    QWidget *CURRENTPAGE() const { return currentWidget(); }

    // The pages appended, in append order.
    const QList<QPointer<QWidget>> &ATABS() const { return mTabs; }

    // The name symbols appended, in append order.
    const QStringList &ANAMESYM() const { return mNames; }

private:
    // The tab index of a name symbol; -1 when there is none.
    int indexOfName(const QString &nameSym) const;

    QList<QIcon> mImages;
    QHash<QWidget *, int> mImageOf; // page -> image index
    QList<QPointer<QWidget>> mTabs;
    QStringList mNames;
};
