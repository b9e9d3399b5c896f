#include "platform/text/germandate.h"

#include <QList>

namespace kv {

QString formatGermanDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formatGermanDateField(const QDate &date)
{
    return date.isValid() ? formatGermanDate(date) : QStringLiteral("  .  .    ");
}

int expandTwoDigitYear(int yy)
{
    return yy < 10 ? 2000 + yy : 1900 + yy;
}

namespace {

bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QDate parseGermanDate(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const QList<QStringView> parts = trimmed.split(u'.');
    if (parts.size() != 3)
        return {};
    const QStringView d = parts[0], m = parts[1], y = parts[2];
    if (d.size() > 2 || m.size() > 2 || !(y.size() == 2 || y.size() == 4))
        return {};
    if (!allDigits(d) || !allDigits(m) || !allDigits(y))
        return {};
    int year = y.toInt();
    if (y.size() == 2)
        year = expandTwoDigitYear(year);
    return QDate(year, m.toInt(), d.toInt()); // invalid day/month gives a null date
}

QString dateToDtos(const QDate &date)
{
    if (!date.isValid())
        return QStringLiteral("        ");
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QDate dateFromDtos(QStringView text)
{
    if (text.size() != 8 || !allDigits(text))
        return {};
    const QDate date(text.first(4).toInt(), text.sliced(4, 2).toInt(), text.sliced(6, 2).toInt());
    return date.isValid() ? date : QDate();
}

} // namespace kv
