/*
 * Supplies the field values of a new designation and the rules by which a key number is looked up
 * and classed. lookupKey gives the trimmed, upper-cased form that the order UPPER(CODE_NR) holds,
 * so seekKey matches whatever the key's case or surrounding blanks.
 */
#include "catalogue/services/designationtable.h"

#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"
#include "xbase/orderset.h"

namespace catalogue {

QList<QPair<QStringView, QVariant>> newRecordDefaults()
{
    using namespace field;
    const QString one = QStringLiteral("1");
    const QString zero = QStringLiteral("0");
    const QString continuous = QStringLiteral("continuous");
    const QString seven = kv::xbaseStr(7, 3, 0); // STR(7,3,0): "  7"
    // The three ST_ widths go in as numbers; every other default is text.
    return {
        {L_N_NAM, QStringLiteral("bn-")}, {L_S_NAM, QStringLiteral("bs-")},
        {L_F_NAM, QStringLiteral("bf-")}, {L_G_NAM, QStringLiteral("bg-")},
        {L_N_LTP, continuous}, {L_S_LTP, continuous}, {L_F_LTP, continuous}, {L_G_LTP, continuous},
        {LTSCALE, one}, {LTSCALE_S, one}, {LTSCALE_F, one}, {LTSCALE_N, one},
        {L_N_FAR, seven}, {L_S_FAR, seven}, {L_F_FAR, seven}, {L_G_FAR, seven},
        {S_X_FACT, one}, {S_Y_FACT, one}, {S_WIN, zero},
        {RS_EINH, QStringLiteral("2")}, {RS_MIN, one}, {RS_VSZ, one},
        {RS_EINH_F, QStringLiteral("2")}, {RS_MIN_F, one}, {RS_VSZ_F, one},
        {HPANG, zero}, {HPANG_F, zero},
        {HPSCALE, QStringLiteral("1.0")}, {HPSCALE_F, QStringLiteral("1.0")},
        {MODE, QStringLiteral("MARKI")},
        {ST_MINBR, 2.3}, {ST_MAXBR, 2.5}, {ST_IDLBR, 2.5},
        {ST_ANPASS, one},
    };
}

void putNewRecordDefaults(xbase::Table &table)
{
    for (const auto &[name, value] : newRecordDefaults())
        table.setValue(name, value);
}

QString lookupKey(const QString &key)
{
    return kv::upper(key.trimmed());
}

bool seekKey(xbase::Table &table, const QString &key)
{
    // When the order cannot be set, the answer is false without a seek.
    if (!table.orders().setOrder(kCodeOrder.toString()))
        return false;
    return table.orders().seek(lookupKey(key), xbase::SeekMode::Exact);
}

bool isGroupKey(const QString &key)
{
    // Takes three characters from index 2 of the trimmed key: "01000" gives "000" and is a group,
    // "01110" gives "110". A key of four or fewer characters yields fewer than three and is never
    // a group.
    return QStringView(key).trimmed().mid(2, 3) == u"000";
}

} // namespace catalogue
