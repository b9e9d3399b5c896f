/*
 * Serves RpReport as its report engine. load finds the definition file, with a bare name taken
 * from the work folder, reads it within the size limit and parses it. It then picks each table's
 * file and index from the caller's aliases or the definition, places them in the data folder,
 * opens them, and checks the first table for the fields the report needs. Any failure is written
 * to the lcReport trace and yields no report. The LoadedReport that results owns the definition
 * and the open tables. Print and preview both go through run, which reads the rows at that moment,
 * builds a ReportDocument and hands it to the PrintOutput, showing the status text until it
 * returns.
 */
#include "report/reportengine.h"

#include "report/printoutput.h"
#include "report/reportdefinition.h"
#include "report/reportdocument.h"
#include "report/reportlines.h"
#include "report/reporttrace.h"

#include "platform/clock/clock.h"
#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace report {

namespace {

// The definition file's bytes, at most one byte more than a definition may hold.
std::optional<QByteArray> definitionBytes(const QString &path)
{
    // The path must both resolve to a host path and be an existing file; otherwise, or when the
    // file won't open, there are no bytes.
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(path);
    if (!host || !winpath::Environment::instance().isFile(path))
        return std::nullopt;
    QFile file(*host);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the limit lets readReportDefinition tell an oversized file from one of
    // exactly the maximum size.
    return file.read(kMaxDefinitionBytes + 1);
}

// The folder that table files without a folder lie in.
QString dataFolderOf(const QString &dataLocation, const QString &definitionPath)
{
    // Without a data location, tables lie beside the definition file.
    if (dataLocation.isEmpty())
        return winpath::folderOf(definitionPath);
    const QString absolute = winpath::Environment::instance().absolute(dataLocation);
    // A location ending in a backslash, or naming an existing folder, is the folder itself;
    // anything else is taken as a file, and its folder is used.
    if (absolute.endsWith(u'\\') || winpath::Environment::instance().isDir(absolute))
        return winpath::withTrailingBackslash(absolute);
    return winpath::folderOf(absolute);
}

QString inFolder(const QString &folder, const QString &file)
{
    // A file with a drive letter or an absolute path is kept as it stands; only bare and relative
    // names go into the folder.
    return winpath::isAbsolute(file) || winpath::hasDrive(file) ? file : winpath::join(folder, file);
}

// A loaded report: its definition and its open tables.
class LoadedReport : public RpReport::Definition
{
public:
    // Takes ownership of the opened tables, so they stay open as long as the report exists.
    LoadedReport(QWidget *owner, ReportDefinition definition, std::vector<std::unique_ptr<xbase::Table>> tables,
                 EngineSettings settings)
        : mOwner(owner)
        , mDefinition(std::move(definition))
        , mTables(std::move(tables))
        , mSettings(std::move(settings))
    {
    }

    void print(const QString &title, const QString &printFile, const QString &buttonCaption,
               const QString &status) override
    {
        // Print and preview differ only in which PrintOutput member run calls.
        run(title, printFile, buttonCaption, status, &PrintOutput::print);
    }

    void printPreview(const QString &title, const QString &printFile, const QString &buttonCaption,
                      const QString &status) override
    {
        run(title, printFile, buttonCaption, status, &PrintOutput::preview);
    }

    // Kept for later runs; an empty subject falls back to the table's file name.
    void setSubject(const QString &subject) override { mSubject = subject; }

private:
    void run(const QString &title, const QString &printFile, const QString &buttonCaption, const QString &status,
             void (PrintOutput::*show)(const PrintJob &))
    {
        // Without an output in the settings, printing does nothing.
        if (!mSettings.output)
            return;
        xbase::Table &table = *mTables.front();
        QList<ReportLine> lines;
        try {
            // Rows are read at each print, not at load, so the report shows the table as it stands
            // now; a read error logs and prints nothing.
            lines = readReportLines(mDefinition, table);
        } catch (const kv::Error &error) {
            qCDebug(lcReport) << "report not printed, its table cannot be read:" << table.filePath()
                              << error.description();
            return;
        }
        // The document is a local, and the job carries its address, so it lasts only while the
        // output call runs.
        const ReportDocument document(mDefinition, lines,
                                      {mDefinition.title,
                                       mSubject.isEmpty() ? winpath::fileName(table.filePath()) : mSubject,
                                       kv::Clock::instance().currentDateTime().date()});
        const auto showStatus = [this](const QString &text) {
            if (mSettings.showStatus)
                mSettings.showStatus(text);
        };
        showStatus(status);
        // The guard clears the status bar when run leaves, also if the output throws.
        const auto clear = qScopeGuard([&showStatus] { showStatus(QString()); });
        (mSettings.output->*show)({mOwner.data(), title, printFile, buttonCaption, &document});
    }

    // A QPointer, so a destroyed owner widget reaches the output as null rather than as a dangling
    // pointer.
    QPointer<QWidget> mOwner;
    ReportDefinition mDefinition;
    std::vector<std::unique_ptr<xbase::Table>> mTables;
    EngineSettings mSettings;
    QString mSubject;
};

// Opens a table of the report shared and read only, in the definition's order.
std::unique_ptr<xbase::Table> openTable(const ReportTable &table, const QString &file, const QString &index)
{
    auto opened = std::make_unique<xbase::Table>();
    // Shared and read-only, so other users of the table can keep working on it while the report
    // reads.
    xbase::OpenOptions options = xbase::OpenOptions().setShared(true).setReadOnly();
    if (!table.order.isEmpty()) {
        // An order needs the CDX index driver and the order's definition: its name, the index file
        // (possibly empty) and its key.
        options.setIndexDriver(xbase::IndexFormat::Cdx);
        options.setOrders({{table.order, index, table.orderKey}});
    }
    opened->open(file, options);
    // A table that reports damage is refused with a raised error, which load catches and traces.
    if (!opened->damage().isEmpty())
        kv::raise({QStringLiteral("BASE"), 0, opened->damage(), file});
    // Opening with the order declared is not enough: setting it can still fail, and that also
    // raises an error.
    if (!table.order.isEmpty() && !opened->orders().setOrder(table.order))
        kv::raise({QStringLiteral("BASE"), 0, QStringLiteral("Die Sortierung %1 fehlt.").arg(table.order), file});
    return opened;
}

std::unique_ptr<RpReport::Definition> load(const EngineSettings &settings, QWidget *owner, const QString &definitionFile,
                                           const QString &dataLocation, const QList<RpTable> &given)
{
    // With no work folder callback, the work folder is empty and bare names are used as given.
    const QString workFolder = settings.workFolder ? settings.workFolder() : QString();
    // Only a bare file name such as "umsatz.rpt" goes into the work folder; a name with any folder
    // part is made absolute as it is.
    const QString path = winpath::Environment::instance().absolute(
        winpath::fileName(definitionFile) == definitionFile && !workFolder.isEmpty()
            ? winpath::join(workFolder, definitionFile)
            : definitionFile);
    const std::optional<QByteArray> bytes = definitionBytes(path);
    if (!bytes) {
        qCDebug(lcReport) << "report file not found or not readable:" << path;
        return nullptr;
    }
    QString why;
    std::optional<ReportDefinition> definition = readReportDefinition(*bytes, &why);
    if (!definition) {
        qCDebug(lcReport) << "report file" << path << "is no report definition:" << why;
        return nullptr;
    }

    // Computed once for every table and index file of this report.
    const QString dataFolder = dataFolderOf(dataLocation, path);
    std::vector<std::unique_ptr<xbase::Table>> tables;
    // Nothing of a failed open reaches the user: the trace says why.
    kv::ErrorHandlerScope quiet([](const kv::Error &) {});
    for (const ReportTable &table : std::as_const(definition->tables)) {
        QString file = table.file;
        QString index;
        // Aliases compare without regard to case; with several matching entries, the last one
        // wins.
        for (const RpTable &entry : given) {
            if (entry.alias.compare(table.alias, Qt::CaseInsensitive) == 0) {
                // A caller's entry with an empty file keeps the definition's file, but its index
                // is taken either way.
                if (!entry.file.isEmpty())
                    file = entry.file;
                index = entry.index;
            }
        }
        if (file.isEmpty()) {
            qCDebug(lcReport) << "report" << path << "names no file for its table" << table.alias;
            return nullptr;
        }
        file = inFolder(dataFolder, file);
        try {
            // An index file, when given, lies in the same data folder as the tables.
            tables.push_back(openTable(table, file, index.isEmpty() ? QString() : inFolder(dataFolder, index)));
        } catch (const kv::Error &error) {
            qCDebug(lcReport) << "report" << path << "cannot open its table" << file << ":" << error.description();
            // Returning drops the vector, which closes every table opened so far.
            return nullptr;
        }
    }
    // Only the first table's fields are checked, because only its rows are printed.
    const QStringList missing = missingFields(*definition, *tables.front());
    if (!missing.isEmpty()) {
        qCDebug(lcReport) << "report" << path << "needs fields its table lacks:" << missing;
        return nullptr;
    }
    return std::make_unique<LoadedReport>(owner, std::move(*definition), std::move(tables), settings);
}

} // namespace

RpReport::Engine reportEngine(const EngineSettings &settings)
{
    // The settings are copied into the engine, so the caller's struct need not outlive it.
    return [settings](QWidget *owner, const QString &definitionFile, const QString &dataLocation,
                      const QList<RpTable> &tables) { return load(settings, owner, definitionFile, dataLocation, tables); };
}

void installReportEngine(const EngineSettings &settings)
{
    RpReport::setEngine(reportEngine(settings));
}

} // namespace report
