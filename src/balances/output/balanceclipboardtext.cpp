/*
 * Turns a balance table into clipboard text. A per-kind set of fixed texts gives the caption word,
 * the counted thing and the two header lines. The table's rows give the detail section, and
 * balanceRuns groups them for the summary section. Areas and lengths add a column converted by a
 * decimal shift; quantities add building type and dwellings instead.
 */
#include "balances/output/balanceclipboardtext.h"

#include "balances/services/amounttext.h"
#include "balances/services/balanceruns.h"

namespace balances {

namespace {

// The fixed texts of a kind's clipboard text.
struct KindTexts
{
    const char16_t *title;         // the caption word: "Flächenbilanz"
    const char16_t *amounts;       // as in "Einzelnachweis der Flächen"
    const char16_t *detailHeader;  // without its "\r\n"
    const char16_t *summaryHeader; // likewise
};

// MENGEN, and any value outside the three cases, gets the quantities texts.
const KindTexts &textsOf(BalanceKind kind)
{
    static const KindTexts areas{u"Flächenbilanz", u"Flächen",
                                 u"SCHLÜSSEL\tBEZEICHNUNG\tGROESSE m²\tGROESSE ha\tNUMMER\tWERT1\tWERT2\tWERT3\t",
                                 u"SCHLÜSSEL\tBEZEICHNUNG\tGROESSE m²\tGROESSE ha\t"};
    static const KindTexts lines{u"Längenbilanz", u"Längen",
                                 u"SCHLÜSSEL\tBEZEICHNUNG\tLÄNGE m\tLÄNGE km\tNUMMER\tWERT1\tWERT2\tWERT3\t",
                                 u"SCHLÜSSEL\tBEZEICHNUNG\tLÄNGE m\tLÄNGE km\t"};
    static const KindTexts quantities{
        u"Mengenbilanz", u"Mengen",
        u"SCHLÜSSEL\tBEZEICHNUNG\tANZAHL\tNUMMER\tWERT1\tWERT2\tWERT3\tGEBÄUDETYP\tWOHNEINHEITEN\t",
        u"SCHLÜSSEL\tBEZEICHNUNG\t"};
    switch (kind) {
    case BalanceKind::FLAECHEN:
        return areas;
    case BalanceKind::LINIEN:
        return lines;
    case BalanceKind::MENGEN:
        break;
    }
    return quantities;
}

// It is only called for areas and lengths, so every kind but areas gets the kilometre shift.
int shiftOf(BalanceKind kind)
{
    return kind == BalanceKind::FLAECHEN ? kHectareShift : kKilometreShift;
}

// Every value, the last included, is followed by a tab, so each detail line ends in a tab before
// its "\r\n".
void appendValue(QString &text, QStringView value)
{
    text += withoutBlanks(value);
    text += u'\t';
}

} // namespace

QString balanceTitle(BalanceKind kind)
{
    return QString::fromUtf16(textsOf(kind).title);
}

QString balanceClipboardText(const BalanceRows &table, BalanceKind kind)
{
    const KindTexts &texts = textsOf(kind);
    const QString word = QString::fromUtf16(texts.amounts);
    QString text = QStringLiteral("Zonara Korvanel 5-") + balanceTitle(kind) + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Einzelnachweis der ") + word + QStringLiteral(" (aufgelistet nach Schlüsselnummer)\r\n")
        + QString::fromUtf16(texts.detailHeader) + QStringLiteral("\r\n");

    const int decimals = table.amountDecimals;
    for (const BalanceRow &row : table.rows) {
        appendValue(text, row.code);
        appendValue(text, row.name);
        appendValue(text, amountText(row.amount, decimals));
        if (kind != BalanceKind::MENGEN)
            appendValue(text, shiftedAmountText(row.amount, decimals, shiftOf(kind)));
        appendValue(text, QString::number(row.runningNumber));
        appendValue(text, QString::number(row.value1));
        appendValue(text, QString::number(row.value2));
        appendValue(text, QString::number(row.value3));
        if (kind == BalanceKind::MENGEN) {
            appendValue(text, row.buildingType);
            // Dwellings use their own field's decimals, not the amount's.
            appendValue(text, amountText(row.dwellings, table.dwellingDecimals));
        }
        text += QStringLiteral("\r\n");
    }

    text += QStringLiteral("\r\n\r\n\r\nKumulierter Nachweis der ") + word
        + QStringLiteral(" (aufgelistet nach Schlüsselnummer)\r\n") + QString::fromUtf16(texts.summaryHeader)
        + QStringLiteral("\r\n");
    for (const BalanceRun &run : balanceRuns(table.rows)) {
        // Run code and name go in as they are, without the trimming of appendValue. A quantities
        // line ends in a tab after the name; an areas or lengths line ends right after the
        // converted amount.
        text += run.code + u'\t' + run.name + u'\t';
        if (kind != BalanceKind::MENGEN) {
            text += amountText(run.amount, decimals) + u'\t'
                + shiftedAmountText(run.amount, decimals, shiftOf(kind));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace balances
