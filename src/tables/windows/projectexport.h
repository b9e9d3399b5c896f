#pragma once

#include <QString>

#include <optional>

class PM_DB;
class QWidget;

// The project explorer's exports: every project into a file the user chooses,
// as a ZIP archive of the project table (first filter) or a plain copy of it
// (second filter), or the current project alone as a plain copy. Questions and
// results are message boxes owned by the explorer; the current drive and
// folder are the same afterwards.
class ProjectExport
{
public:
    // What goes into the file.
    enum class Scope { AllProjects, CurrentProject };

    // An export of the records of server, the explorer's project table.
    ProjectExport(QWidget *owner, PM_DB &server, Scope scope);

    // Asks for the file (again after No to the replace question and Yes to
    // the free-space question), writes it under a temporary name that
    // replaces the file only when complete, and tells the user what came of it.
    void run();

private:
    // The file chosen, and whether it is to be the archive.
    struct Target
    {
        QString file;
        bool archive = false;
    };

    std::optional<Target> chooseTarget(std::optional<qint64> tableSize) const;
    bool write(const Target &target, QString *why) const;
    void report(const Target &target, bool written, const QString &why) const;

    QWidget *mOwner;
    PM_DB &mServer;
    Scope mScope;
};
