/*
 * Reads and writes the hatch-style suffix of a pattern name. A table of suffix forms, the three
 * older ones first, is searched in order. Black-and-white names accept every form, while colour
 * names start the search past the older three. Writing always uses the underscored form.
 */
#include "representation/hatchstyle.h"

#include <QStringList>

namespace representation {

namespace {

struct Form
{
    QStringView text;
    HatchStyle style;
};

constexpr Form kForms[] = {{u",I", HatchStyle::Ignore},  {u",A", HatchStyle::Outer},   {u",N", HatchStyle::Normal},
                           {u",_I", HatchStyle::Ignore}, {u",_O", HatchStyle::Outer}, {u",_N", HatchStyle::Normal}};
// Colour names skip the first three entries, so ",A" or ",N" in a colour name yields no style.
constexpr int kOlderForms = 3;

HatchStyle firstFound(QStringView name, int from)
{
    // Table order decides for a name holding two forms: "X,N,_I" gives Normal, because ",N" comes
    // before ",_I".
    for (int i = from; i < int(std::size(kForms)); ++i) {
        if (name.contains(kForms[i].text, Qt::CaseInsensitive))
            return kForms[i].style;
    }
    return HatchStyle::None;
}

} // namespace

HatchStyle blackWhiteStyle(QStringView name)
{
    return firstFound(name, 0);
}

HatchStyle colourStyle(QStringView name)
{
    return firstFound(name, kOlderForms);
}

QString styleSuffix(HatchStyle style)
{
    switch (style) {
    case HatchStyle::Ignore:
        return QStringLiteral(",_I");
    case HatchStyle::Outer:
        return QStringLiteral(",_O");
    case HatchStyle::Normal:
        return QStringLiteral(",_N");
    case HatchStyle::None:
        break;
    }
    return {};
}

QString withStyle(const QString &name, HatchStyle style)
{
    // indexOf gives -1 without a comma, and left(-1) keeps the whole name. Example: "BRICK ,I"
    // becomes "BRICK", and then "BRICK,_O" for Outer.
    QString bare = name.left(name.indexOf(u','));
    while (bare.endsWith(u' '))
        bare.chop(1);
    return bare + styleSuffix(style);
}

} // namespace representation
