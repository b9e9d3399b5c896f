#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <span>
#include <vector>

namespace benchsupport {
class MedianReporter;
}

// The balance tables the viewer, spreadsheet and report benchmarks work on:
// an areas table of n rows in the project folder of a prefix, its index made,
// and the schema it is evaluated against.
namespace balancebench {

// The schema's number (200 elements: the sum node, 49 groups up to five deep
// and 150 areas).
inline constexpr int kSchema = 1;

// Writes the schema into the work folder's schema tables.
void writeSchema();

// Writes the areas table "C:\PROJ\SACHDAT\FL_P<rows>.DBF" of that many rows
// (5 % of them with a key number the schema does not know, every field
// filled), with its index; returns its path.
QString writeAreasTable(int rows);

// The path of that table.
QString areasTablePath(int rows);

// A prefix of its own with the schema and an areas table of each size, made
// at the first call and kept until the process ends; its path.
QString tablesPrefix(std::span<const int> sizes);

// One run of a benchmark whose figures a child process takes: the child is
// this program with "--child <what> <prefix> <rows>", over the tables of
// tablesPrefix(sizes) and the benchmark's argument as the rows. note gets
// each run's numbers; a run that fails, or prints fewer than `least`, skips
// the benchmark.
void runChildren(benchmark::State &state, const QString &what, std::span<const int> sizes, size_t least,
                 const std::function<void(const std::vector<double> &)> &note);

// The main of such a benchmark: the child run when the arguments ask for one,
// else the benchmarks, then the summary of their medians.
int benchmarkMain(int argc, char **argv, int (*child)(const QString &what, const QString &prefix, int rows),
                  const std::function<void(const benchsupport::MedianReporter &)> &summary);

} // namespace balancebench
