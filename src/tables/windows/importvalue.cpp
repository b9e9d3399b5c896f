#include "tables/windows/importvalue.h"

#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"

#include <QDateTime>

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> fittingNumber(const xbase::FieldDef &field, const QVariant &value)
{
    const std::optional<double> number =
        isNumber(value) ? std::optional<double>(value.toDouble()) : kv::parseNumber(textForm(value).trimmed());
    if (!number || kv::xbaseStr(*number, field.length, field.decimals).startsWith(u'*'))
        return std::nullopt;
    return *number;
}

std::optional<QVariant> fittingDate(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QDate date = kv::parseGermanDate(textForm(value).trimmed());
    return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
}

std::optional<QVariant> fittingLogical(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    const QString letters = kv::upper(textForm(value)).remove(u'.').trimmed();
    if (letters == u"T" || letters == u"Y" || letters == u"J")
        return true;
    if (letters == u"F" || letters == u"N")
        return false;
    return std::nullopt;
}

} // namespace

QString textForm(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDate:
        return kv::formatGermanDate(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return kv::formatGermanDate(moment.date()) + u' ' + moment.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    default:
        // Numbers: QVariant writes them with "." whatever the locale.
        return isNumber(value) ? value.toString() : QString();
    }
}

std::optional<QVariant> fittingValue(const xbase::FieldDef &field, const QVariant &value)
{
    switch (field.type) {
    case 'C':
    case 'M':
        if (value.typeId() == QMetaType::QString)
            return value;
        if (value.typeId() == QMetaType::QByteArray)
            return std::nullopt;
        return textForm(value);
    case 'N':
    case 'F':
        return fittingNumber(field, value);
    case 'D':
        return fittingDate(value);
    case 'L':
        return fittingLogical(value);
    default:
        return std::nullopt;
    }
}
