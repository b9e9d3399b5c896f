#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// One table a report reads: its name in the report definition, the table file
// and its index file.
struct RpTable
{
    QString alias;
    QString file;
    QString index;
};

// A report of the report engine: a report definition file (".rpt") over
// tables of a data folder, printed on request. The engine that loads and
// prints definitions is set by the subsystem that has one (setEngine); while
// none is set, no definition is valid and nothing prints.
class RpReport
{
public:
    // What a loaded definition does; the engine makes one per report.
    class Definition
    {
    public:
        virtual ~Definition() = default;

        // Prints with the texts of the print dialog: title, print-file name,
        // caption of the print button, status text.
        virtual void print(const QString &title, const QString &printFile, const QString &buttonCaption,
                           const QString &status) = 0;

        // Shows the print preview with the same texts, from which the user prints.
        virtual void printPreview(const QString &title, const QString &printFile, const QString &buttonCaption,
                                  const QString &status) = 0;

        // What the report is about, printed under its title on every page;
        // empty: the name of the report's table file. An engine that prints
        // no heading lets it pass.
        virtual void setSubject(const QString &subject) { Q_UNUSED(subject); }
    };

    // Loads a definition (Windows-form paths); null when it cannot be loaded.
    // The data location is a folder, a table file or empty, as the caller has it.
    using Engine = std::function<std::unique_ptr<Definition>(QWidget *owner, const QString &definitionFile,
                                                             const QString &dataFolder, const QList<RpTable> &tables)>;

    // Sets the engine for the process; an empty one leaves none.
    static void setEngine(Engine engine);

    // Loads the definition file for its owner window.
    RpReport(QWidget *owner, const QString &definitionFile, const QString &dataFolder, const QList<RpTable> &tables);
    ~RpReport();
    RpReport(const RpReport &) = delete;
    RpReport &operator=(const RpReport &) = delete;

    // Whether the definition was loaded.
    bool ISVALID() const { return mDefinition != nullptr; }

    // What the report is about, in the words its reader knows (the drawing and
    // the project of a balance), printed under the title on every page in
    // place of the name of the report's table file.
    void setSubject(const QString &subject);

    // Prints a valid report; does nothing for another.
    void PRINT(const QString &title, const QString &printFile, const QString &buttonCaption, const QString &status);

    // Shows the print preview of a valid report; does nothing for another.
    void PRINTPREVIEW(const QString &title, const QString &printFile, const QString &buttonCaption,
                      const QString &status);

    // Releases the definition; the report is no longer valid.
    void CLOSE();

private:
    std::unique_ptr<Definition> mDefinition;
};
