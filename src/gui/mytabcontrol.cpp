/*
 * Wraps QTabWidget so that tabs are addressed by a name symbol, compared without case, instead of
 * by index. Lookups walk the parallel name and page lists, take the first matching entry whose
 * page still exists, and map that page to its current tab index. mImageOf remembers each page's
 * image index, so SETTABIMAGE can skip unchanged pictures.
 */
#include "gui/mytabcontrol.h"

#include "platform/text/lettercase.h"

MYTABCONTROL::MYTABCONTROL(QWidget *owner, const QString &id, QPoint position, QSize size)
    : QTabWidget(owner)
{
    setObjectName(id);
    // A default or empty size leaves the geometry to the owner's layout.
    if (size.isValid() && !size.isEmpty())
        setGeometry(QRect(position, size));
}

bool MYTABCONTROL::APPENDTAB(const QString &nameSym, const QString &caption, QWidget *page, int image)
{
    bool known = false;
    // A name counts as taken only while its page is alive and still a tab, so the name of a
    // deleted or removed page can be added again.
    for (qsizetype i = 0; i < mNames.size() && !known; ++i)
        known = kv::equalsNoCase(mNames.at(i), nameSym) && mTabs.at(i) && indexOf(mTabs.at(i)) >= 0;
    bool added = false;
    if (page && !known) {
        // Image 1 is mImages[0]. An index of 0, or one past the list (such as 3 with two
        // pictures), gives an empty icon.
        const QIcon picture = image >= 1 && image <= mImages.size() ? mImages.at(image - 1) : QIcon();
        added = addTab(page, picture, caption) >= 0;
        if (added)
            mImageOf.insert(page, image);
    }
    mTabs.append(page);
    mNames.append(nameSym);
    return added;
}

int MYTABCONTROL::indexOfName(const QString &nameSym) const
{
    for (qsizetype i = 0; i < mNames.size(); ++i) {
        // The first matching entry with a live page wins; if that page is no longer a tab, indexOf
        // gives -1 even when a later entry would match.
        if (kv::equalsNoCase(mNames.at(i), nameSym) && mTabs.at(i))
            return indexOf(mTabs.at(i));
    }
    return -1;
}

bool MYTABCONTROL::SELECTTAB(const QString &nameSym)
{
    const int index = indexOfName(nameSym);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

bool MYTABCONTROL::ADDTIPTEXT(const QString &nameSym, const QString &text)
{
    const int index = indexOfName(nameSym);
    if (index < 0)
        return false;
    setTabToolTip(index, text);
    return true;
}

bool MYTABCONTROL::SETTABIMAGE(const QString &nameSym, int image)
{
    const int index = indexOfName(nameSym);
    if (index < 0)
        return false;
    // Only a change is drawn: the object management sets every tab each second.
    if (mImageOf.value(widget(index), -1) != image) {
        setTabIcon(index, image >= 1 && image <= mImages.size() ? mImages.at(image - 1) : QIcon());
        mImageOf.insert(widget(index), image);
    }
    return true;
}

int MYTABCONTROL::tabImage(const QString &nameSym) const
{
    const int index = indexOfName(nameSym);
    // Reports the stored index, and gives 0 for a page that was never given an image.
    return index < 0 ? 0 : mImageOf.value(widget(index), 0);
}
