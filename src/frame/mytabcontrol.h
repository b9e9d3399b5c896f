#pragma once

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

    // The pages appended, in append order.
    const QList<QPointer<QWidget>> &ATABS() const { return mTabs; }

    // The name symbols appended, in append order.
    const QStringList &ANAMESYM() const { return mNames; }

private:
    QList<QIcon> mImages;
    QList<QPointer<QWidget>> mTabs;
    QStringList mNames;
};
