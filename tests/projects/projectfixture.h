#pragma once

#include "../frame/start/startfixture.h"

#include <QList>
#include <QStringList>

#include <functional>

class MYSHELLWINDOW;
class QObject;
class WDTAPM;

// A started program with project windows, opened and closed as the user does
// it through the shell. The work folder may hold planning projects whose six
// folders lie under C:\PROJEKTE\; drive D: is mapped to a folder of its own.
class ProjectWindowTest : public StartTest
{
protected:
    ProjectWindowTest();
    ~ProjectWindowTest() override;

    // Adds a project with its six folders C:\PROJEKTE\<folder>\ZEICHNUNGEN\,
    // ...\RASTER\, ...\SACHDATEN\, ...\TEXTE\, ...\TABELLEN\, ...\MULTIMEDIA\,
    // a description and the dates of creation and last change.
    void addPlanningProject(const QString &name, const QString &folder) const;

    // Starts the program and runs the body in its message loop, then closes the shell.
    void run(const std::function<void(MYSHELLWINDOW &)> &body);

    // The project windows in the shell, in the order they were added.
    static QList<WDTAPM *> projectWindows(const MYSHELLWINDOW &shell);

    // The names in the shell's list of open projects.
    static QStringList openNames(const MYSHELLWINDOW &shell);

    // Whether the shell's item "&AutoCAD anzeigen" is enabled.
    static bool autocadItemEnabled(const MYSHELLWINDOW &shell);

    // The window the shell's collection holds under a key.
    static QObject *item(const MYSHELLWINDOW &shell, const QString &key);

    // Closes a project window as its frame's close button does, and lets it go.
    static void closeProjectWindow(WDTAPM *window);

    // The log lines written since the mark.
    QStringList logSince(qsizetype mark) const { return logLines().mid(mark); }

    // The CAD system's calls and property writes since its journal was last cleared.
    QStringList cadCalls() const;

    // A field of the project record of that name as the table holds it now,
    // trailing blanks removed; no value when there is no such project.
    QVariant storedValue(const QString &project, QStringView field) const;
    QString storedField(const QString &project, QStringView field) const
    {
        return storedValue(project, field).toString();
    }

    // The host folder of drive D:.
    QString driveD() const;
};
