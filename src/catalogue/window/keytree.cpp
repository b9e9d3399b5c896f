/*
 * Builds the key tree in one pass over records read in key order. keyImage picks an icon from a
 * key's leading digits, and keyLevel classes five-character keys as group, sub-group or
 * designation. KeyTree appends items and finds each parent in three slots: the current sub-group,
 * the current group and the root. Keys longer than five characters look up their longest prefix
 * that is already placed.
 */
#include "catalogue/window/keytree.h"

#include "platform/text/lettercase.h"

namespace catalogue {

namespace {

constexpr int kDefaultImage = 25;
constexpr int kLongestGroupedKey = 5;

} // namespace

const QStringList &keyTreeImages()
{
    // Image 1 is ICOFS2; ICOPLANZV01 to ICOPLANZV15 become images 2 to 16; the ten named icons
    // follow as 17 to 26.
    static const QStringList images = [] {
        QStringList names{QStringLiteral("ICOFS2")};
        for (int i = 1; i <= 15; ++i)
            names.append(QStringLiteral("ICOPLANZV%1").arg(i, 2, 10, QLatin1Char('0')));
        names << QStringLiteral("ICOKORVA") << QStringLiteral("ICOHAUS") << QStringLiteral("ICOBAUM")
              << QStringLiteral("ICOAUTO") << QStringLiteral("ICOLEUCHTE") << QStringLiteral("ICOMOEBEL")
              << QStringLiteral("ICOMENSCH") << QStringLiteral("ICOSCHLEPPKURVE") << QStringLiteral("ICOWENDEANLAGE")
              << QStringLiteral("ICOPLANZVUDEF");
        return names;
    }();
    return images;
}

int keyImage(const QString &key)
{
    int number = 0;
    // At most two leading digits are read: "7A" gives 7, "123" gives 12, "A7" gives 0.
    for (int i = 0; i < 2 && i < key.size() && key.at(i).isDigit(); ++i)
        number = number * 10 + key.at(i).digitValue();
    // A plan-sign number n maps to image n + 1, for example "07..." to image 8, which is
    // ICOPLANZV07.
    if (number >= 1 && number <= 15)
        return number + 1;
    if (number == 20)
        return 17;
    if (number == 30)
        return 18;
    // 40 to 47 have pictures of their own; from 48 on the rule runs past the list.
    if (number >= 40 && number <= 47)
        return number - 21;
    return kDefaultImage;
}

int keyLevel(const QString &key)
{
    // The group test has to come before the sub-group test, because "21000" also ends in "00":
    // "21000" is level 2, "21300" level 1, "21310" level 0.
    if (key.size() != kLongestGroupedKey)
        return 0;
    if (QStringView(key).mid(2) == u"000")
        return 2;
    if (QStringView(key).mid(3) == u"00")
        return 1;
    return 0;
}

KeyTree::KeyTree()
{
    // The root is bold, uses image 1 and sits at the top level with parent -1.
    mItems.append({kKeyTreeRoot.toString(), QStringLiteral("Festsetzungen"), 1, true, -1});
    mBySymbol.insert(kKeyTreeRoot.toString(), 0);
}

int KeyTree::add(const QString &key, const QString &name)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return -1;
    const QString symbol = kv::upper(trimmed);
    const int level = keyLevel(trimmed);
    const int index = int(mItems.size());
    // parentOf runs before the slots are updated, so a group starts its search at the root slot
    // and a sub-group at the group slot.
    mItems.append({symbol, trimmed + u' ' + name.trimmed(), keyImage(trimmed), false, parentOf(symbol, level)});
    // When a symbol repeats, the first item's index is kept, so find keeps returning the earliest
    // item.
    mBySymbol.insert(symbol, mBySymbol.value(symbol, index));
    if (trimmed.size() <= kLongestGroupedKey) {
        if (level == 2) {
            mSlots[1] = index;
            // A new group clears the sub-group slot, so later keys do not hang under the previous
            // group's sub-group.
            mSlots[0] = -1;
        } else if (level == 1) {
            mSlots[0] = index;
        }
    }
    return index;
}

int KeyTree::parentOf(const QString &symbol, int level) const
{
    if (symbol.size() > kLongestGroupedKey) {
        // The prefixes are tried longest first: "21310AB" tries "21310A", then "21310", and so on,
        // and takes the first item found.
        for (qsizetype length = symbol.size() - 1; length > 0; --length) {
            if (const int found = find(symbol.left(length)); found >= 0)
                return found;
        }
        return -1; // beside the root
    }
    for (int slot = level; slot < 3; ++slot) {
        if (mSlots[slot] >= 0)
            return mSlots[slot];
    }
    return 0;
}

} // namespace catalogue
