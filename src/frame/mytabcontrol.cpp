#include "frame/mytabcontrol.h"

#include "platform/text/lettercase.h"

MYTABCONTROL::MYTABCONTROL(QWidget *owner, const QString &id, QPoint position, QSize size)
    : QTabWidget(owner)
{
    setObjectName(id);
    if (size.isValid() && !size.isEmpty())
        setGeometry(QRect(position, size));
}

bool MYTABCONTROL::APPENDTAB(const QString &nameSym, const QString &caption, QWidget *page, int image)
{
    bool known = false;
    for (qsizetype i = 0; i < mNames.size() && !known; ++i)
        known = kv::equalsNoCase(mNames.at(i), nameSym) && mTabs.at(i) && indexOf(mTabs.at(i)) >= 0;
    bool added = false;
    if (page && !known) {
        const QIcon picture = image >= 1 && image <= mImages.size() ? mImages.at(image - 1) : QIcon();
        added = addTab(page, picture, caption) >= 0;
    }
    mTabs.append(page);
    mNames.append(nameSym);
    return added;
}
