/*
 * Derives the window's state from the current record and edits parts of it: deriveFromRecord fills
 * NTOPO, both variant flag sets, LINIENTYP, the neutral flags and LNOSYMBOL from CODE_NR, FLAECHE,
 * MODE and three flag fields, with VariantFlags::of mapping one two-character code to the eight
 * flags.
 */
#include "catalogue/pages/objectwindowstate.h"

#include "catalogue/pages/cataloguepage.h"

#include "catalogue/services/designationtable.h"

#include "platform/text/lettercase.h"
#include "xbase/table.h"

namespace catalogue {

namespace {

// A text field of the current record, as stored; empty when the table lacks it.
QString text(const xbase::Table &table, QStringView name)
{
    return table.fieldPos(name) > 0 ? table.value(name).toString() : QString();
}

} // namespace

void ObjectWindowState::CFASSUNG(const QString &command)
{
    // Starting from "XY", "+S" then "+F" gives "SF"; a following "-S" gives "XF".
    if (mFassung.isEmpty())
        mFassung = QStringLiteral("XY");
    if (command == u"+S")
        mFassung.replace(u'X', u'S');
    else if (command == u"+F")
        mFassung.replace(u'Y', u'F');
    else if (command == u"-S")
        mFassung.replace(u'S', u'X');
    else if (command == u"-F")
        mFassung.replace(u'F', u'Y');
}

CataloguePage *ObjectWindowState::page(int position) const
{
    return position >= 1 && position <= mPages.size() ? mPages.at(position - 1).data() : nullptr;
}

void ObjectWindowState::deriveFromRecord(const xbase::Table &table)
{
    const bool onRecord = table.isOpen() && !table.isEof() && !table.isBof();
    const QString key = text(table, field::CODE_NR).trimmed();
    const int kind = onRecord && table.fieldPos(field::FLAECHE) > 0 ? table.value(field::FLAECHE).toInt() : 0;
    // A closed table, one at its end or beginning, or a key isGroupKey accepts with FLAECHE 0
    // gives 99; otherwise NTOPO is FLAECHE as read.
    mTopo = !onRecord || (kind == 0 && isGroupKey(key)) ? 99 : kind;

    const QString mode = text(table, field::MODE);
    // MODE "RS FL" gives sw "RS" and colour "FL", so LSWRS is set and no colour flag.
    const QString sw = mode.mid(0, 2);
    const QString colour = mode.mid(3, 2);
    const QString variant = kv::upper(mode.trimmed());
    setSwVariant(sw);
    setColourVariant(colour);
    // "MARKI6" sets LSWRS although its first two characters "MA" map to no flag.
    mSw.rs = mSw.rs || variant == u"MARKI6";

    // Exact comparison: an empty MODE names no variant, and "MARK10" is none of the five.
    const QStringList lineVariants{QStringLiteral("MARKI"), QStringLiteral("MARKI2"), QStringLiteral("MARKI3"),
                                   QStringLiteral("MARKI6"), QStringLiteral("MARKI9")};
    // indexOf gives -1 for any other text, so LINIENTYP becomes 0; "MARKI3" gives 3.
    mLineType = int(lineVariants.indexOf(variant)) + 1;

    mSwNeutral = text(table, field::DARST_N_SW).trimmed() == u"1";
    mColourNeutral = text(table, field::DARST_N_F).trimmed() == u"1";
    // Set whenever MITSYMB is anything but "1", a missing field included.
    mNoSymbol = text(table, field::MITSYMB).trimmed() != u"1";
}

ObjectWindowState::VariantFlags ObjectWindowState::VariantFlags::of(QStringView code)
{
    VariantFlags flags;
    flags.hatch = code == u"HA" || code == u"HF";
    flags.rs = code == u"RS";
    flags.po = code == u"PO";
    flags.bs = code == u"BS";
    flags.ps = code == u"PS";
    flags.us = code == u"US";
    flags.ko = code == u"KO";
    flags.um = code == u"UM";
    return flags;
}

} // namespace catalogue
