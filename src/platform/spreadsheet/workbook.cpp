#include "platform/spreadsheet/workbook.h"

#include "platform/text/lettercase.h"

#include <algorithm>

namespace spreadsheet {

namespace {

const QString kSheetPrefix = QStringLiteral("Tabelle");

} // namespace

void Worksheet::setValue(int row, int column, const QVariant &value)
{
    if (value.isValid())
        cells.insert({row, column}, value);
    else
        cells.remove({row, column});
}

void Worksheet::fitColumn(int column)
{
    qsizetype longest = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (it.key().second == column)
            longest = std::max(longest, cellText(it.value()).size());
    }
    // A little room beside the text, as the spreadsheet leaves it.
    columnWidths.insert(column, longest == 0 ? kStandardColumnWidth
                                             : std::min(kMaxColumnWidth, double(longest) + 1.0));
}

Workbook newWorkbook()
{
    Workbook workbook;
    for (int number = 1; number <= 3; ++number)
        workbook.sheets.append({kSheetPrefix + QString::number(number), {}, {}});
    return workbook;
}

QString nextSheetName(const Workbook &workbook)
{
    int highest = 0;
    for (const Worksheet &sheet : workbook.sheets) {
        if (!sheet.name.startsWith(kSheetPrefix))
            continue;
        bool ok = false;
        const int number = QStringView(sheet.name).sliced(kSheetPrefix.size()).toInt(&ok);
        if (ok && number > highest)
            highest = number;
    }
    return kSheetPrefix + QString::number(highest + 1);
}

QString sheetNameFault(const Workbook &workbook, int self, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Ein Blattname darf nicht leer sein.");
    if (name.size() > 31)
        return QStringLiteral("Ein Blattname darf höchstens 31 Zeichen lang sein.");
    for (const QChar character : name) {
        if (QStringView(u":\\/?*[]").contains(character))
            return QStringLiteral("Ein Blattname darf keines der Zeichen : \\ / ? * [ ] enthalten.");
    }
    const QString upperName = kv::upper(name);
    for (int i = 0; i < workbook.sheets.size(); ++i) {
        if (i != self && kv::upper(workbook.sheets[i].name) == upperName)
            return QStringLiteral("Der Blattname %1 ist schon vergeben.").arg(name);
    }
    return {};
}

QString cellText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace spreadsheet
