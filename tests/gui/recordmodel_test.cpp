// The table adapter of the browse view and the field texts of both views,
// without a window.

#include "gui/fieldtext.h"
#include "gui/recordmodel.h"

#include "xbase/navigator.h"
#include "xbase/table.h"

#include "../frame/framefixture.h"
#include "../frame/sampletable.h"

#include <QFile>
#include <QSignalSpy>

namespace {

using kv::FieldText;

// Maps every model row to its record number with recordAt, so the tests compare row order as
// record numbers.
QList<qint64> rows(const frame::RecordModel &model)
{
    QList<qint64> records;
    for (int row = 0; row < model.rowCount(); ++row)
        records.append(model.recordAt(row));
    return records;
}

// An order given as the sequence of its record numbers, as an index would walk them.
class Sequence : public xbase::Navigator
{
public:
    explicit Sequence(QList<qint64> records) : mRecords(std::move(records)) {}
    // 0 means "no record" in all four methods: QList::value gives 0 for a position past the end,
    // so an empty list yields 0 here.
    qint64 firstRecord() override { return mRecords.value(0); }
    qint64 lastRecord() override { return mRecords.isEmpty() ? 0 : mRecords.last(); }
    qint64 nextRecord(qint64 recNo) override
    {
        const qsizetype at = mRecords.indexOf(recNo);
        // An unknown record gives 0, and so does the last one, because value(at + 1) is then out
        // of range.
        return at < 0 ? 0 : mRecords.value(at + 1);
    }
    qint64 previousRecord(qint64 recNo) override
    {
        const qsizetype at = mRecords.indexOf(recNo);
        // The first record (at == 0) and an unknown one (at == -1) both give 0.
        return at > 0 ? mRecords.at(at - 1) : 0;
    }

private:
    QList<qint64> mRecords;
};

// Two handles on the same sample table: the model follows server, while other stands for a second
// handle of the same process.
class RecordModelTest : public FrameTest
{
protected:
    RecordModelTest()
    {
        server.open(kSample);
        other.open(kSample);
    }

    // pos is the 1-based field number used by the frametest constants; model columns start at 0.
    QString text(int row, int pos) const { return model.data(model.index(row, pos - 1)).toString(); }

    xbase::Table server;
    xbase::Table other;
    frame::RecordModel model{&server};
};

TEST_F(RecordModelTest, RowsAreTheRecordsInTheHandlesOrder)
{
    // Seven columns, one per field; column 1 is headed by the field name NAME.
    EXPECT_EQ(model.columnCount(), 7);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NAME"));
    EXPECT_EQ(rows(model), QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(model.currentRow(), 0);

    Sequence order({3, 1, 4, 2});
    server.setNavigator(&order);
    // The model takes the new order only after reload; rowOf(1) is 1 because record 1 comes second
    // in {3, 1, 4, 2}.
    model.reload();
    EXPECT_EQ(rows(model), QList<qint64>({3, 1, 4, 2}));
    EXPECT_EQ(model.rowOf(1), 1);
    // Cleared because order is a local that would dangle once the test ends.
    server.setNavigator(nullptr);
}

TEST_F(RecordModelTest, DeletedRecordStaysAsLongAsItIsCurrent)
{
    server.goTo(2);
    // The deleted record 2 keeps its row while it is current; after skip moves on it leaves the
    // list, and row 1 is then record 3.
    server.deleteRecord();
    EXPECT_EQ(rows(model), QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(model.currentRow(), 1);
    server.skip(1);
    EXPECT_EQ(rows(model), QList<qint64>({1, 3, 4}));
    EXPECT_EQ(model.currentRow(), 1);
}

TEST_F(RecordModelTest, FollowsMovesAppendsAndOtherHandles)
{
    QSignalSpy current(&model, &frame::RecordModel::currentRowChanged);
    server.goBottom();
    ASSERT_FALSE(current.isEmpty());
    // goBottom makes record 4 current, which is row 3 of four.
    EXPECT_EQ(current.last().first().toInt(), 3);

    // A new record not yet written is the last row, and current.
    server.append();
    // The appended record 5 is row 4 and current before it is saved, and its unsaved value already
    // shows in the cell.
    EXPECT_EQ(rows(model), QList<qint64>({1, 2, 3, 4, 5}));
    EXPECT_EQ(model.currentRow(), 4);
    server.setValue(frametest::kName, QStringLiteral("Neubaugebiet"));
    EXPECT_EQ(text(4, frametest::kName), QStringLiteral("Neubaugebiet"));
    server.save();

    // Another handle of the process appends: the rows grow.
    other.append();
    other.save();
    // A save through the other handle grows the model to 6 rows without reload, and the current
    // row stays 4.
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.currentRow(), 4);
}

TEST_F(RecordModelTest, EditingACellMovesThereAndPutsTheValue)
{
    QSignalSpy refused(&model, &frame::RecordModel::inputRefused);
    const QModelIndex date = model.index(2, frametest::kDate - 1);
    ASSERT_TRUE(model.flags(date) & Qt::ItemIsEditable);
    // Row 2 is record 3, so the edit first moves server there; "1.4.2025" is read as
    // day.month.year and shown back padded.
    EXPECT_TRUE(model.setData(date, QStringLiteral("1.4.2025")));
    EXPECT_EQ(server.recNo(), 3);
    EXPECT_EQ(server.value(frametest::kDate).toDate(), QDate(2025, 4, 1));
    EXPECT_EQ(text(2, frametest::kDate), QStringLiteral("01.04.2025"));

    const QModelIndex valid = model.index(1, frametest::kValid - 1);
    // A logical field is set by check state, not by editing text.
    EXPECT_EQ(model.flags(valid) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable), Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.setData(valid, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(server.recNo(), 2);
    EXPECT_TRUE(server.value(frametest::kValid).toBool());
    EXPECT_TRUE(refused.isEmpty());

    EXPECT_FALSE(model.setData(model.index(1, frametest::kArea - 1), QStringLiteral("3,5")));
    EXPECT_FALSE(model.setData(model.index(1, frametest::kNr - 1), QStringLiteral("1234567")));
    // A character the table's code page cannot hold would be stored as "?".
    const QString before = text(1, frametest::kName);
    EXPECT_FALSE(model.setData(model.index(1, frametest::kName - 1), QStringLiteral("Łódź")));
    EXPECT_EQ(text(1, frametest::kName), before);
    ASSERT_EQ(refused.size(), 3);
    EXPECT_TRUE(refused.last().first().toString().startsWith(
        QStringLiteral("Das Feld \"%1\" enthält das Zeichen \"Ł\" (U+0141)").arg(server.fieldName(frametest::kName))))
        << refused.last().first().toString().toStdString();
    EXPECT_TRUE(handled.isEmpty()); // told to the user by the window, not by the error handler
    // The memo column offers no editing.
    EXPECT_FALSE(model.flags(model.index(1, frametest::kNote - 1)) & Qt::ItemIsEditable);
}

TEST_F(RecordModelTest, ReadOnlyHandleOffersNothingToEdit)
{
    xbase::Table reader;
    reader.open(kSample, xbase::OpenOptions().setReadOnly());
    frame::RecordModel readOnly(&reader);
    for (int column = 0; column < readOnly.columnCount(); ++column)
        EXPECT_FALSE(readOnly.flags(readOnly.index(0, column)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
}

TEST_F(RecordModelTest, CellsShowTheirValuesAndADamagedMemoShowsItsFault)
{
    EXPECT_EQ(text(0, frametest::kName), QStringLiteral("Hafenquartier Süd"));
    EXPECT_EQ(text(0, frametest::kArea), QStringLiteral("12.75"));
    // A numeric cell is shown with a decimal point and right-aligned.
    EXPECT_EQ(model.data(model.index(0, frametest::kArea - 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(text(0, frametest::kNote), QStringLiteral("MEMO"));
    EXPECT_EQ(text(1, frametest::kNote), QStringLiteral("memo"));
    EXPECT_EQ(model.data(model.index(0, frametest::kValid - 1), Qt::CheckStateRole).toInt(), Qt::Checked);

    // Break the memo pointer of records 3 and 4 in the file.
    server.close();
    other.close();
    QFile file(prefix.host(kSample));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The xbase header holds the header length in bytes 8 and 9 and the record length in bytes 10
    // and 11, both little-endian; a field's byte offset is headerLength + (recNo - 1) *
    // recordLength + field offset.
    const QByteArray header = file.read(12);
    const int headerLength = quint8(header[8]) | quint8(header[9]) << 8;
    const int recordLength = quint8(header[10]) | quint8(header[11]) << 8;
    // A separate read-only handle supplies the memo field's offset in the record.
    xbase::Table shape;
    shape.open(kSample, xbase::OpenOptions().setReadOnly());
    const int memoOffset = shape.field(frametest::kNote).offset;
    shape.close();
    for (int recNo : {3, 4}) {
        file.seek(headerLength + (recNo - 1) * recordLength + memoOffset);
        // Text over the memo pointer of records 3 and 4 leaves no valid pointer.
        file.write("  kaputt!!");
    }
    file.close();

    server.open(kSample);
    // Record 4 is current, so row 3 shows "#Fehler" in its cell; row 2 (record 3), not current,
    // still carries a tooltip about its fault.
    server.goTo(4);
    frame::RecordModel damaged(&server);
    const QModelIndex notCurrent = damaged.index(2, frametest::kNote - 1);
    const QModelIndex current = damaged.index(3, frametest::kNote - 1);
    EXPECT_EQ(damaged.data(current).toString(), QStringLiteral("#Fehler"));
    EXPECT_FALSE(damaged.data(current, Qt::ToolTipRole).toString().isEmpty());
    EXPECT_FALSE(damaged.data(notCurrent, Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(damaged.data(damaged.index(3, frametest::kName - 1)).toString(), QStringLiteral("Wohnen am Mühlbach"));
    EXPECT_TRUE(handled.isEmpty());
}

// An invalid value means parse must refuse the text; shown is then never read.
struct TextCase
{
    xbase::FieldDef field;
    const char *typed;
    QVariant value; // invalid: refused
    const char *shown;
};

TEST(FieldTextTest, TypedTextBecomesTheFieldsValueAndIsShownBack)
{
    // Each FieldDef gives name, type letter, length and, for numbers, decimals.
    const xbase::FieldDef area(QStringLiteral("FLAECHE"), 'N', 10, 2);
    const xbase::FieldDef date(QStringLiteral("DATUM"), 'D', 8);
    const xbase::FieldDef flag(QStringLiteral("AKTIV"), 'L', 1);
    const xbase::FieldDef name(QStringLiteral("NAME"), 'C', 10);
    // Trailing spaces stay in a text value but display trims them; an empty number becomes 0.0 and
    // an empty date a null QDate shown as "".
    const TextCase cases[] = {
        {area, " 7.5 ", 7.5, "7.50"},
        {area, "", 0.0, "0.00"},
        {area, "1,234.5", QVariant(), nullptr}, // a comma could be a decimal comma: refused
        {area, "sieben", QVariant(), nullptr},
        {date, "1.2.05", QDate(2005, 2, 1), "01.02.2005"}, // two-digit years count from 1910
        {date, "1.2.24", QDate(1924, 2, 1), "01.02.1924"},
        {date, "", QDate(), ""},
        {date, "31.02.2024", QVariant(), nullptr},
        {flag, "j", true, "J"},
        {flag, "Nein", false, "N"},
        {flag, "vielleicht", QVariant(), nullptr},
        {name, "Süd   ", QStringLiteral("Süd   "), "Süd"},
        {name, "Café – 5 €", QStringLiteral("Café – 5 €"), "Café – 5 €"},
        {name, "Łódź", QVariant(), nullptr}, // Windows-1252 has no "Ł": it would be stored as "?"
    };
    for (const TextCase &c : cases) {
        // parse returns no value to refuse the text; display is checked only for texts it accepts.
        const std::optional<QVariant> value = kv::FieldText::parse(c.field, QString::fromUtf8(c.typed));
        ASSERT_EQ(value.has_value(), c.value.isValid()) << c.typed;
        if (!value)
            continue;
        EXPECT_EQ(*value, c.value) << c.typed;
        EXPECT_EQ(kv::FieldText::display(c.field, *value), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(FieldTextTest, FieldsTheTableLayerOnlyReadsAreShownNotEdited)
{
    const xbase::FieldDef integer(QStringLiteral("ID"), 'I', 4);
    const xbase::FieldDef stamp(QStringLiteral("ZEIT"), 'T', 8);
    const xbase::FieldDef general(QStringLiteral("BILD"), 'G', 10);
    // Types I, T and G can be shown but not edited: parse refuses even "1".
    for (const xbase::FieldDef &field : {integer, stamp, general}) {
        EXPECT_FALSE(kv::FieldText::isEditable(field)) << qPrintable(field.name);
        EXPECT_FALSE(kv::FieldText::parse(field, QStringLiteral("1")).has_value()) << qPrintable(field.name);
    }
    // Integers print plainly, timestamps as day.month.year with seconds, and general bytes as
    // upper-case hex pairs separated by spaces.
    EXPECT_EQ(kv::FieldText::display(integer, 42), QStringLiteral("42"));
    EXPECT_EQ(kv::FieldText::display(stamp, QDateTime(QDate(2024, 3, 12), QTime(10, 5, 0))), QStringLiteral("12.03.2024 10:05:00"));
    EXPECT_EQ(kv::FieldText::display(general, QByteArray("\x01\xab", 2)), QStringLiteral("01 AB"));
}

} // namespace
