/*
 * Reads a report definition from JSON bytes into a ReportDefinition. readReportDefinition checks
 * the size, parses the JSON and requires an object, and gives those errors back directly.
 * definitionOf then reads the title, orientation, tables, columns, optional group and total
 * caption through small readers. Each reader throws a Refusal at the first bad value. The catch
 * turns that Refusal into nullopt and writes its reason to error when error is non-null. The
 * limits bound the number of tables and columns, text lengths and number ranges.
 */
#include "report/reportdefinition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace report {

namespace {

constexpr qsizetype kMaxTables = 8;
constexpr qsizetype kMaxColumns = 32;
constexpr qsizetype kMaxText = 250;
constexpr int kMaxDivisor = 1000000000;
constexpr int kMaxDecimals = 8;

// Thrown inside the reader only: the reason a definition is refused.
struct Refusal
{
    QString reason;
};

[[noreturn]] void refuse(const QString &reason)
{
    throw Refusal{reason};
}

// An absent optional key gives an empty string. A present value that is not a string is refused
// even when the key is optional, and so is any text over 250 characters.
QString text(const QJsonObject &object, const char *key, bool required = false)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) {
        if (required)
            refuse(QStringLiteral("\"%1\" fehlt").arg(QLatin1String(key)));
        return {};
    }
    if (!value.isString())
        refuse(QStringLiteral("\"%1\" ist kein Text").arg(QLatin1String(key)));
    const QString result = value.toString();
    if (result.size() > kMaxText)
        refuse(QStringLiteral("\"%1\" ist zu lang").arg(QLatin1String(key)));
    return result;
}

int number(const QJsonObject &object, const char *key, int fallback, int low, int high)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    // JSON numbers are doubles; a non-number reads as -1 here, but isDouble refuses it in the next
    // check anyway.
    const double n = value.toDouble(-1.0);
    // The cast test rejects fractions: 2.5 becomes qint64 2, 2.0 differs from 2.5, and the value
    // is refused.
    if (!value.isDouble() || n != double(qint64(n)) || n < low || n > high)
        refuse(QStringLiteral("\"%1\" ist keine ganze Zahl von %2 bis %3").arg(QLatin1String(key)).arg(low).arg(high));
    return int(n);
}

bool flag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return false;
    if (!value.isBool())
        refuse(QStringLiteral("\"%1\" ist kein Wahrheitswert").arg(QLatin1String(key)));
    return value.toBool();
}

// The key is required in effect: absent, not a list or empty are all refused, as is a list longer
// than most.
QJsonArray array(const QJsonObject &object, const char *key, qsizetype most)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray() || value.toArray().isEmpty())
        refuse(QStringLiteral("\"%1\" ist keine Liste mit Einträgen").arg(QLatin1String(key)));
    const QJsonArray result = value.toArray();
    if (result.size() > most)
        refuse(QStringLiteral("\"%1\" hat mehr als %2 Einträge").arg(QLatin1String(key)).arg(most));
    return result;
}

QJsonObject object(const QJsonValue &value, const char *what)
{
    if (!value.isObject())
        refuse(QStringLiteral("ein Eintrag von \"%1\" ist kein Objekt").arg(QLatin1String(what)));
    return value.toObject();
}

// A missing or empty "align" means left.
ColumnAlignment alignment(const QJsonObject &column)
{
    const QString name = text(column, "align");
    if (name.isEmpty() || name == QLatin1String("left"))
        return ColumnAlignment::Left;
    if (name == QLatin1String("right"))
        return ColumnAlignment::Right;
    if (name == QLatin1String("center"))
        return ColumnAlignment::Center;
    // refuse never returns, so no value follows.
    refuse(QStringLiteral("\"align\" ist \"%1\", nicht left, right oder center").arg(name));
}

ReportDefinition definitionOf(const QJsonObject &root)
{
    ReportDefinition definition;
    definition.title = text(root, "title", true);
    const QString orientation = text(root, "orientation");
    if (!orientation.isEmpty() && orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
        refuse(QStringLiteral("\"orientation\" ist \"%1\", nicht portrait oder landscape").arg(orientation));
    // A missing orientation gives portrait.
    definition.landscape = orientation == QLatin1String("landscape");
    for (const QJsonValue &entry : array(root, "tables", kMaxTables)) {
        const QJsonObject table = object(entry, "tables");
        definition.tables.append({text(table, "alias", true), text(table, "file"), text(table, "order"),
                                  text(table, "key")});
        // The alias key must exist, and it must also not be empty.
        if (definition.tables.last().alias.isEmpty())
            refuse(QStringLiteral("eine Tabelle hat keinen Namen"));
        // A sort order without a key is refused; a key without an order is accepted.
        if (!definition.tables.last().order.isEmpty() && definition.tables.last().orderKey.isEmpty())
            refuse(QStringLiteral("die Sortierung %1 hat keinen Schlüssel").arg(definition.tables.last().order));
    }
    for (const QJsonValue &entry : array(root, "columns", kMaxColumns)) {
        const QJsonObject column = object(entry, "columns");
        ReportColumn c;
        c.field = text(column, "field", true);
        if (c.field.isEmpty())
            refuse(QStringLiteral("eine Spalte nennt kein Feld"));
        c.caption = text(column, "caption");
        c.divisor = number(column, "divisor", 1, 1, kMaxDivisor);
        c.width = number(column, "width", 10, 1, 100);
        c.alignment = alignment(column);
        // The fallback -1 lies outside 0..8, so decimals is -1 only when the key is absent.
        c.decimals = number(column, "decimals", -1, 0, kMaxDecimals);
        c.sum = flag(column, "sum");
        c.indent = flag(column, "indent");
        definition.columns.append(c);
    }
    // The group is optional, but when present it must be an object that names a field.
    const QJsonValue group = root.value(QLatin1String("group"));
    if (!group.isUndefined()) {
        const QJsonObject g = object(group, "group");
        definition.group = ReportGroup{text(g, "field", true), text(g, "heading"), text(g, "sum")};
        if (definition.group->field.isEmpty())
            refuse(QStringLiteral("die Gruppe nennt kein Feld"));
    }
    definition.totalCaption = text(root, "total");
    return definition;
}

} // namespace

std::optional<ReportDefinition> readReportDefinition(const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &reason) -> std::optional<ReportDefinition> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // Size is checked before parsing, so oversized input is never parsed.
    if (bytes.size() > kMaxDefinitionBytes)
        return fail(QStringLiteral("die Datei ist größer als %1 Bytes").arg(kMaxDefinitionBytes));
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return fail(QStringLiteral("kein JSON (%1 bei Zeichen %2)").arg(parse.errorString()).arg(parse.offset));
    if (!document.isObject())
        return fail(QStringLiteral("kein JSON-Objekt"));
    try {
        // Only Refusal is caught; anything else thrown propagates to the caller.
        return definitionOf(document.object());
    } catch (const Refusal &refusal) {
        return fail(refusal.reason);
    }
}

} // namespace report
