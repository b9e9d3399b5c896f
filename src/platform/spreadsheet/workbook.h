#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace spreadsheet {

// The size of a worksheet, as the spreadsheet program has it.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// The width of a column nobody fitted, in characters of the standard font.
inline constexpr double kStandardColumnWidth = 8.43;

// The widest a column can be made, in characters.
inline constexpr double kMaxColumnWidth = 255;

// The longest text a cell holds.
inline constexpr int kMaxCellText = 32767;

// One worksheet of a workbook in memory: its name, its cells (a text, a
// number as double, a truth value as bool) and the widths of the columns
// fitted to their content. The cells are kept compactly, row by row: each a
// column and a typed value, the texts together in one buffer, so that a sheet
// of many rows costs little more than its values. Copies share the cells until
// one of them changes.
class Worksheet
{
public:
    // A cell's value as kept.
    struct Cell
    {
        enum class Kind : quint8 { Number, Bool, Text };

        qint32 column = 0; // from 1
        Kind kind = Kind::Number;
        union {
            double number;
            bool truth;
            struct
            {
                qint32 offset; // in the sheet's text buffer, UTF-8
                qint32 size;
            } text;
        };
    };

    // The cells of one row, by column.
    struct Row
    {
        qint32 number = 0; // from 1
        QList<Cell> cells;
    };

    QString name;
    QMap<int, double> columnWidths; // column -> width in characters

    Worksheet() = default;
    explicit Worksheet(const QString &sheetName) : name(sheetName) {}

    // The value of a cell; no value for an empty one.
    QVariant value(int row, int column) const;

    // Sets a cell; no value empties it.
    void setValue(int row, int column, const QVariant &value);

    // Whether no cell holds anything.
    bool isEmpty() const;

    // The rows that hold something, by number, each with its cells by column.
    const QList<Row> &rows() const { return mRows; }

    // A text cell's text, as UTF-8 (what the file holds), followed by a NUL.
    QByteArrayView utf8(const Cell &cell) const { return QByteArrayView(mTexts).sliced(cell.text.offset, cell.text.size); }

    // Makes a column as wide as its longest cell text (the standard width
    // when it holds nothing), as the spreadsheet's AutoFit does once.
    void fitColumn(int column);

private:
    QVariant valueOf(const Cell &cell) const;
    qsizetype rowIndex(int row) const; // where the row is or would go

    QList<Row> mRows;   // by number
    QByteArray mTexts;  // every text cell's text, each followed by a NUL
};

// A workbook in memory: its sheets in index order and the active one.
struct Workbook
{
    QList<Worksheet> sheets;
    int activeSheet = 0; // position in sheets, from 0
};

// A new workbook as the German spreadsheet program makes it: the sheets
// "Tabelle1" to "Tabelle3", the first active.
Workbook newWorkbook();

// The name the spreadsheet gives the next sheet added to the workbook:
// "Tabelle" and the lowest number above those of its "Tabelle<n>" sheets.
QString nextSheetName(const Workbook &workbook);

// Why a name cannot be the name of a sheet of the workbook (the sheet at
// position self may keep its own); empty when it can. The spreadsheet refuses
// an empty name, one of more than 31 characters, the characters : \ / ? * [ ]
// and a name another sheet has, whatever the case.
QString sheetNameFault(const Workbook &workbook, int self, const QString &name);

// A cell's value as the cell shows it: a text as it is, a number in its
// shortest exact form with a point ("2500", "2.5"), a truth value as
// "WAHR" or "FALSCH".
QString cellText(const QVariant &value);

} // namespace spreadsheet
