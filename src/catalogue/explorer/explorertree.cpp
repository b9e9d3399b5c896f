#include "catalogue/explorer/explorertree.h"

namespace catalogue {

namespace {

constexpr int kUndefinedImage = 17;

QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

int explorerLevel(const QString &key)
{
    if (QStringView(key).mid(2, 3) == u"000")
        return 2;
    if (QStringView(key).mid(3, 2) == u"00")
        return 1;
    return 0;
}

int explorerImage(const QString &key)
{
    int number = 0;
    for (int i = 0; i < 2 && i < key.size() && key.at(i).isDigit(); ++i)
        number = number * 10 + key.at(i).digitValue();
    return number + 1 <= 16 ? number + 1 : kUndefinedImage;
}

ExplorerTree::ExplorerTree()
{
    mItems.append({QStringLiteral("ZANTROOT"), QStringLiteral("Festsetzungen"), 1, true, -1});
}

int ExplorerTree::add(const QString &key, const QString &type)
{
    const QString code = trimmedRight(key);
    if (code.isEmpty())
        return -1;
    const int level = explorerLevel(code);
    int parent = 0;
    for (int slot = level; slot < 3; ++slot) {
        if (mSlots[slot] >= 0) {
            parent = mSlots[slot];
            break;
        }
    }
    const int index = int(mItems.size());
    mItems.append({code, code + u' ' + trimmedRight(type), explorerImage(code), false, parent});
    if (level == 2) {
        mSlots[1] = index;
        mSlots[0] = -1;
    } else if (level == 1) {
        mSlots[0] = index;
    }
    return index;
}

} // namespace catalogue
