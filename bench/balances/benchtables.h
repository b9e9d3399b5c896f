#pragma once

#include <QString>

#include <span>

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

} // namespace balancebench
