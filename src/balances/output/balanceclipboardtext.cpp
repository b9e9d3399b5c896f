#include "balances/output/balanceclipboardtext.h"

#include "balances/services/amounttext.h"
#include "balances/services/balanceruns.h"

namespace balances {

namespace {

// What the text of a kind calls its amounts, as in "Einzelnachweis der Flächen".
QString amountsWord(BalanceKind kind)
{
    switch (kind) {
    case BalanceKind::FLAECHEN:
        return QStringLiteral("Flächen");
    case BalanceKind::LINIEN:
        return QStringLiteral("Längen");
    case BalanceKind::MENGEN:
        break;
    }
    return QStringLiteral("Mengen");
}

QString detailHeader(BalanceKind kind)
{
    switch (kind) {
    case BalanceKind::FLAECHEN:
        return QStringLiteral("SCHLÜSSEL\tBEZEICHNUNG\tGROESSE m²\tGROESSE ha\tNUMMER\tWERT1\tWERT2\tWERT3\t\r\n");
    case BalanceKind::LINIEN:
        return QStringLiteral("SCHLÜSSEL\tBEZEICHNUNG\tLÄNGE m\tLÄNGE km\tNUMMER\tWERT1\tWERT2\tWERT3\t\r\n");
    case BalanceKind::MENGEN:
        break;
    }
    return QStringLiteral("SCHLÜSSEL\tBEZEICHNUNG\tANZAHL\tNUMMER\tWERT1\tWERT2\tWERT3\tGEBÄUDETYP\tWOHNEINHEITEN\t\r\n");
}

QString summaryHeader(BalanceKind kind)
{
    switch (kind) {
    case BalanceKind::FLAECHEN:
        return QStringLiteral("SCHLÜSSEL\tBEZEICHNUNG\tGROESSE m²\tGROESSE ha\t\r\n");
    case BalanceKind::LINIEN:
        return QStringLiteral("SCHLÜSSEL\tBEZEICHNUNG\tLÄNGE m\tLÄNGE km\t\r\n");
    case BalanceKind::MENGEN:
        break;
    }
    return QStringLiteral("SCHLÜSSEL\tBEZEICHNUNG\t\r\n");
}

int shiftOf(BalanceKind kind)
{
    return kind == BalanceKind::FLAECHEN ? kHectareShift : kKilometreShift;
}

void appendValue(QString &text, QStringView value)
{
    text += withoutBlanks(value);
    text += u'\t';
}

} // namespace

QString balanceTitle(BalanceKind kind)
{
    switch (kind) {
    case BalanceKind::FLAECHEN:
        return QStringLiteral("Flächenbilanz");
    case BalanceKind::LINIEN:
        return QStringLiteral("Längenbilanz");
    case BalanceKind::MENGEN:
        break;
    }
    return QStringLiteral("Mengenbilanz");
}

QString balanceClipboardText(const BalanceRows &table, BalanceKind kind)
{
    const QString word = amountsWord(kind);
    QString text = QStringLiteral("Zonara Korvanel 5-") + balanceTitle(kind) + QStringLiteral("\r\n\r\n")
        + QStringLiteral("Einzelnachweis der ") + word + QStringLiteral(" (aufgelistet nach Schlüsselnummer)\r\n")
        + detailHeader(kind);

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
            appendValue(text, amountText(row.dwellings, table.dwellingDecimals));
        }
        text += QStringLiteral("\r\n");
    }

    text += QStringLiteral("\r\n\r\n\r\nKumulierter Nachweis der ") + word
        + QStringLiteral(" (aufgelistet nach Schlüsselnummer)\r\n") + summaryHeader(kind);
    for (const BalanceRun &run : balanceRuns(table.rows)) {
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
