#pragma once

#include "platform/report/rpreport.h"

#include <QString>

#include <functional>

namespace report {

class PrintOutput;

// What the report engine needs of the program.
struct EngineSettings
{
    PrintOutput *output = nullptr;                   // the dialogs (not owned)
    std::function<QString()> workFolder;             // where report files named without a folder lie
    std::function<void(const QString &)> showStatus; // the shell's status bar; an empty text clears it
};

// The report engine behind RpReport. A report file (".rpt", our JSON layout,
// reportdefinition.h) named without a folder is looked for in the work
// folder, without regard to case. Its tables are found by alias in the
// caller's list (table file and index file), else by the file the definition
// names; a table file without a folder lies in the data location (a folder,
// or the folder of a table file), or without one beside the report file. The
// tables open shared and read only, each in the order the definition gives.
//
// A report is valid when its file reads and each of its tables opens with the
// fields it needs; otherwise nothing is shown and a debug trace says why.
// Printing reads the rows at that moment, breaks them into pages
// (reportdocument.h) and hands them to the output, the status text in the
// status bar meanwhile.
RpReport::Engine reportEngine(const EngineSettings &settings);

// Sets the report engine of the process (RpReport::setEngine).
void installReportEngine(const EngineSettings &settings);

// The engine with these settings for the lifetime of the scope; none after it.
class ReportEngineScope
{
public:
    explicit ReportEngineScope(const EngineSettings &settings) { installReportEngine(settings); }
    ~ReportEngineScope() { RpReport::setEngine({}); }
    ReportEngineScope(const ReportEngineScope &) = delete;
    ReportEngineScope &operator=(const ReportEngineScope &) = delete;
};

} // namespace report
