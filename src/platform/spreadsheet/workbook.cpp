/*
 * Implements worksheet storage and the workbook helpers. A sheet keeps its rows sorted by number
 * and each row's cells sorted by column. Text bytes are appended to one buffer that text cells
 * point into by offset and size. rowIndex finds a row by binary search, and both setValue and
 * value rely on it. fitColumn measures cell texts to set a width, and the free functions apply the
 * spreadsheet's naming and display rules.
 */
#include "platform/spreadsheet/workbook.h"

#include "platform/text/lettercase.h"

#include <algorithm>

namespace spreadsheet {

namespace {

const QString kSheetPrefix = QStringLiteral("Tabelle");

// The length in UTF-16 units, as a QString counts it, of a text in UTF-8.
qsizetype utf16Length(QByteArrayView utf8)
{
    qsizetype units = 0;
    for (const char byte : utf8) {
        const auto b = quint8(byte);
        // Every byte that is not a continuation byte is counted: a one-, two- or three-byte
        // character counts 1 unit, a four-byte one counts 2.
        if ((b & 0xC0) != 0x80)
            units += b >= 0xF0 ? 2 : 1; // a four-byte character is a surrogate pair
    }
    return units;
}

} // namespace

qsizetype Worksheet::rowIndex(int row) const
{
    // Sheets are written row after row: the end is where a row mostly goes.
    if (mRows.isEmpty() || mRows.last().number < row)
        return mRows.size();
    return std::lower_bound(mRows.cbegin(), mRows.cend(), row,
                            [](const Row &a, int number) { return a.number < number; })
           - mRows.cbegin();
}

QVariant Worksheet::valueOf(const Cell &cell) const
{
    switch (cell.kind) {
    case Cell::Kind::Number:
        return cell.number;
    case Cell::Kind::Bool:
        return cell.truth;
    case Cell::Kind::Text:
        break;
    }
    // Text falls out of the switch and is decoded from the buffer here.
    return QString::fromUtf8(utf8(cell));
}

QVariant Worksheet::value(int row, int column) const
{
    const qsizetype at = rowIndex(row);
    // If no row has that number, the cell is empty.
    if (at >= mRows.size() || mRows[at].number != row)
        return {};
    for (const Cell &cell : mRows[at].cells) {
        if (cell.column == column)
            return valueOf(cell);
    }
    return {};
}

void Worksheet::setValue(int row, int column, const QVariant &value)
{
    Cell cell;
    cell.column = column;
    switch (value.metaType().id()) {
    // An empty value removes the cell, and a row left without cells is removed too, so rows() and
    // isEmpty only see rows that hold something.
    case QMetaType::UnknownType: {
        const qsizetype at = rowIndex(row);
        if (at >= mRows.size() || mRows[at].number != row)
            return;
        QList<Cell> &cells = mRows[at].cells;
        cells.removeIf([column](const Cell &kept) { return kept.column == column; });
        if (cells.isEmpty())
            mRows.removeAt(at);
        return;
    }
    case QMetaType::Double:
        cell.kind = Cell::Kind::Number;
        cell.number = value.toDouble();
        break;
    case QMetaType::Bool:
        cell.kind = Cell::Kind::Bool;
        cell.truth = value.toBool();
        break;
    default: {
        // The cell's text is at most kMaxCellText characters: its offset and size fit.
        const QByteArray text = value.toString().toUtf8();
        cell.kind = Cell::Kind::Text;
        // The offset is the buffer size before the append, so the cell points at the text that is
        // appended next.
        cell.text = {qint32(mTexts.size()), qint32(text.size())};
        mTexts.append(text);
        mTexts.append('\0'); // so that the file writer takes the text where it lies
        break;
    }
    }
    const qsizetype at = rowIndex(row);
    if (at >= mRows.size() || mRows[at].number != row) {
        // The row goes in at the index rowIndex found, so rows stay sorted by number.
        mRows.insert(at, Row{row, {}});
        // A row mostly has as many cells as the one before: room for them at once.
        if (at > 0)
            mRows[at].cells.reserve(mRows[at - 1].cells.size());
    }
    QList<Cell> &cells = mRows[at].cells;
    const auto place = std::lower_bound(cells.begin(), cells.end(), column,
                                        [](const Cell &a, int number) { return a.column < number; });
    // Cells stay sorted by column: with columns 1 and 3 present, column 2 is inserted between
    // them, while column 3 is overwritten.
    if (place != cells.end() && place->column == column)
        *place = cell;
    else
        cells.insert(place, cell);
}

bool Worksheet::isEmpty() const
{
    // Rows are removed along with their last cell, so no rows means no cells.
    return mRows.isEmpty();
}

void Worksheet::fitColumn(int column)
{
    qsizetype longest = 0;
    for (const Row &row : std::as_const(mRows)) {
        for (const Cell &cell : row.cells) {
            if (cell.column != column)
                continue;
            const qsizetype length =
                cell.kind == Cell::Kind::Text ? utf16Length(utf8(cell)) : cellText(valueOf(cell)).size();
            longest = std::max(longest, length);
        }
    }
    // A little room beside the text, as the spreadsheet leaves it.
    columnWidths.insert(column, longest == 0 ? kStandardColumnWidth
                                             : std::min(kMaxColumnWidth, double(longest) + 1.0));
}

Workbook newWorkbook()
{
    Workbook workbook;
    // Three sheets are made, numbered from 1, and activeSheet stays 0, the first sheet.
    for (int number = 1; number <= 3; ++number)
        workbook.sheets.append(Worksheet(kSheetPrefix + QString::number(number)));
    return workbook;
}

QString nextSheetName(const Workbook &workbook)
{
    int highest = 0;
    for (const Worksheet &sheet : workbook.sheets) {
        // The prefix match is case-sensitive, and a name such as "Daten" is skipped.
        if (!sheet.name.startsWith(kSheetPrefix))
            continue;
        bool ok = false;
        // A suffix that is not a number, as in "Tabelle" or "TabelleX", fails toInt and is
        // ignored. Tabelle1, Tabelle3 and Daten together give Tabelle4.
        const int number = QStringView(sheet.name).sliced(kSheetPrefix.size()).toInt(&ok);
        if (ok && number > highest)
            highest = number;
    }
    return kSheetPrefix + QString::number(highest + 1);
}

QString sheetNameFault(const Workbook &workbook, int self, const QString &name)
{
    // The checks run in this order: empty, more than 31 UTF-16 units, forbidden characters, then a
    // name another sheet has in any case. Only the first failure is reported.
    if (name.isEmpty())
        return QStringLiteral("Ein Blattname darf nicht leer sein.");
    if (name.size() > 31)
        return QStringLiteral("Ein Blattname darf höchstens 31 Zeichen lang sein.");
    for (const QChar character : name) {
        if (QStringView(u":\\/?*[]").contains(character))
            return QStringLiteral("Ein Blattname darf keines der Zeichen : \\ / ? * [ ] enthalten.");
    }
    const QString upperName = kv::upper(name);
    // Sheet self is skipped, so it may keep its name or change only its case.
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
        // Up to 15 significant digits are shown, so 2500.0 gives "2500" and 0.1 gives "0.1".
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace spreadsheet
