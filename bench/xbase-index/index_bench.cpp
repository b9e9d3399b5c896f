// Orders over the balance-table structure: building the key list of
// UPPER(CODE_NR) and writing it as a CDX tag, and exact seeks on OBJ_ID.
// Prints records per second and the ratio of the time for 2n records to the
// time for n records (linear when it stays near 2).

#include "xbase/expr/expression.h"
#include "xbase/expr/recordsource.h"
#include "xbase/index/cdxfile.h"
#include "xbase/index/keycodec.h"
#include "xbase/index/keylist.h"

#include "platform/text/lettercase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace {

// Generated balance rows: CODE_NR C20 in random key order, OBJ_ID C10 unique handles.
class BalanceRows : public xbase::RecordSource
{
public:
    explicit BalanceRows(int count)
    {
        // Seeded with a fixed value, so every run draws the same sequence and the first n rows of
        // a 2n-row source equal those of an n-row source.
        std::mt19937 random(11);
        for (int i = 0; i < count; ++i) {
            // A code from 1000 to 9999, with "a" appended when i is a multiple of 3, padded to 20
            // characters.
            mCodes.push_back(QString("%1%2").arg(random() % 9000 + 1000).arg(i % 3 ? "" : "a").leftJustified(20));
            // The id is 0x1A0000 + i in upper-case hexadecimal, padded to 10, so every id is
            // distinct.
            mIds.push_back(QString::number(0x1A0000 + i, 16).toUpper().leftJustified(10));
        }
    }

    // Case-insensitive, 1-based: CODE_NR is 1, OBJ_ID is 2, and any other name gives 0.
    int fieldPos(QStringView name) const override
    {
        return kv::equalsNoCase(name, u"CODE_NR") ? 1 : (kv::equalsNoCase(name, u"OBJ_ID") ? 2 : 0);
    }
    // Both fields are character fields with no decimals, 20 wide at position 1 and 10 wide at any
    // other position.
    xbase::FieldShape fieldShape(int pos) const override { return {'C', pos == 1 ? 20 : 10, 0}; }
    // Reads the row last selected by go(); every position other than 1 reads the id.
    xbase::Value fieldValue(int pos) const override { return pos == 1 ? mCodes[mCurrent] : mIds[mCurrent]; }

    void go(size_t row) { mCurrent = row; }
    size_t count() const { return mCodes.size(); }
    const QString &id(size_t row) const { return mIds[row]; }

private:
    std::vector<QString> mCodes;
    std::vector<QString> mIds;
    size_t mCurrent = 0;
};

// Moves the cursor with go() before each evaluation and appends each encoded key to one flat
// buffer of fixed-length keys, with 1-based record numbers in a parallel vector, then hands both
// to the key list.
xbase::KeyList buildOrder(BalanceRows &rows, const QString &expressionText)
{
    const xbase::Expression expression = xbase::Expression::parse(expressionText, rows);
    const xbase::KeyShape shape = xbase::keyShape(expression, xbase::IndexFormat::Cdx);
    QByteArray keys;
    std::vector<quint32> recNos;
    // Room for every key up front, so the buffer does not grow while keys are appended.
    keys.reserve(qsizetype(rows.count()) * shape.length);
    for (size_t row = 0; row < rows.count(); ++row) {
        rows.go(row);
        keys.append(xbase::encodeKey(expression.evaluate(rows), shape, xbase::IndexFormat::Cdx));
        recNos.push_back(quint32(row + 1));
    }
    // The list takes its key length and ordering from the shape computed for the expression.
    xbase::KeyList list(shape.length, shape.ordering());
    list.assign(keys, recNos);
    return list;
}

// Rows are generated before the clock starts; the returned time covers building the list,
// exporting it and writing the tag.
double buildAndWrite(int count, const QString &file)
{
    BalanceRows rows(count);
    const auto start = std::chrono::steady_clock::now();
    const xbase::KeyList list = buildOrder(rows, "UPPER(CODE_NR)");
    xbase::TagKeys tag;
    tag.info = {"CODE_NR", "UPPER(CODE_NR)", {}, list.keyLength()};
    list.exportTo(tag.keys, tag.recNos);
    xbase::CdxFile::write(file, {tag});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only the seek loop is timed. Each id counts as found when the key at its lower bound equals it
// byte for byte.
double exactSeeks(int count)
{
    BalanceRows rows(count);
    const xbase::KeyList list = buildOrder(rows, "UPPER(OBJ_ID)");
    const auto start = std::chrono::steady_clock::now();
    size_t found = 0;
    for (size_t row = 0; row < rows.count(); ++row) {
        const QByteArray key = kv::upper(rows.id(row)).toLatin1();
        const xbase::KeyList::Position pos = list.lowerBound(key);
        found += pos.isValid() && list.key(pos) == key;
    }
    // Keeps the count alive so the loop is not dropped as unused.
    benchmark::DoNotOptimize(found);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The framework times the whole loop body, row generation included, and the seconds returned are
// discarded; the same file is overwritten on each iteration.
void BM_BuildCodeOrder(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        buildAndWrite(int(state.range(0)), dir.filePath("FL_BENCH.CDX"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildCodeOrder)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExactSeeksOnObjId(benchmark::State &state)
{
    for (auto _ : state)
        exactSeeks(int(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExactSeeksOnObjId)->Arg(100000)->Unit(benchmark::kMillisecond);

// The best of three runs, so that a busy machine disturbs the ratio less.
double best(double (*run)(int), int count)
{
    double result = run(count);
    for (int i = 0; i < 2; ++i)
        result = std::min(result, run(count));
    return result;
}

// Example: 0.5 s at 100,000 and 1.1 s at 200,000 print 200000 and about 181818 records/s and a
// ratio of 2.20.
void printDoubling(const char *what, double (*run)(int))
{
    const double n = best(run, 100000);
    const double twice = best(run, 200000);
    std::printf("%s: %.0f records/s at 100000, %.0f records/s at 200000, doubling ratio %.2f\n", what,
                100000 / n, 200000 / twice, twice / n);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    QTemporaryDir dir;
    // Static, so the captureless lambda below can reach it and still convert to the plain function
    // pointer printDoubling takes.
    static QString file = dir.filePath("FL_DOUBLE.CDX");
    printDoubling("build UPPER(CODE_NR) + write CDX", [](int n) { return buildAndWrite(n, file); });
    printDoubling("exact seeks on UPPER(OBJ_ID)", exactSeeks);
    benchmark::Shutdown();
    return 0;
}
