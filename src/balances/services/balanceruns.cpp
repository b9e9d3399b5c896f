/*
 * Groups balance rows into runs of equal trimmed key numbers and sums their amounts with
 * saturating addition. withoutBlanks trims spaces only.
 */
#include "balances/services/balanceruns.h"

#include "balances/services/amounttext.h"

namespace balances {

QStringView withoutBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

QList<BalanceRun> balanceRuns(const QList<BalanceRow> &rows)
{
    QList<BalanceRun> runs;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringView code = withoutBlanks(rows[i].code);
        // A new run begins at the first row or wherever the trimmed code differs; its name comes
        // from that row alone.
        if (runs.isEmpty() || runs.last().code != code)
            runs.append({code.toString(), withoutBlanks(rows[i].name).toString(), 0, i, 0});
        BalanceRun &run = runs.last();
        run.amount = addAmounts(run.amount, rows[i].amount);
        ++run.rowCount;
    }
    return runs;
}

} // namespace balances
