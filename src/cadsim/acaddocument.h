#pragma once

#include "cadsim/cadobject.h"

#include <QString>
#include <QVariant>

namespace cadsim {

class AcadViewport;

// One open drawing.
class AcadDocument : public CadObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("cadsim/acadviewport.h")

public:
    AcadDocument(AcadApplication *application, QObject *parent, const QString &name);

    // The file name ("PLAN.DWG", "Zeichnung1.dwg" while unsaved).
    Q_INVOKABLE KV_AUTOMATION QString Name() const { return mName; }

    // The full path; empty while the drawing was never saved.
    Q_INVOKABLE KV_AUTOMATION QString FullName() const { return mFullName; }

    // Hands a command string to the command line, as typed.
    Q_INVOKABLE KV_AUTOMATION void SendCommand(const QString &command);

    // The value of a system variable (name without case); fails for an unknown one.
    Q_INVOKABLE KV_AUTOMATION QVariant GetVariable(const QString &name) const;

    // Replaces the drawing with a new one from a template (none when empty).
    Q_INVOKABLE KV_AUTOMATION void New(const QString &templateFile);

    // Replaces the drawing with the one in a file.
    Q_INVOKABLE KV_AUTOMATION void Open(const QString &file);

    // Saves under the drawing's path (the current folder while it has none).
    Q_INVOKABLE KV_AUTOMATION void Save();

    // Saves under a new path, which the drawing keeps.
    Q_INVOKABLE KV_AUTOMATION void SaveAs(const QString &file);

    // The view of the drawing.
    Q_INVOKABLE KV_AUTOMATION AcadViewport *ActiveViewport() const { return mViewport; }

    // The name (for C++).
    const QString &name() const { return mName; }

    // The full path (for C++).
    const QString &fullName() const { return mFullName; }

    // The full path, or the name while the drawing was never saved.
    const QString &shownPath() const { return mFullName.isEmpty() ? mName : mFullName; }

    // Takes the content of a file: checks that it is a drawing and takes its path.
    void load(const QString &file);

    // Starts over as a new drawing from a template.
    void renew(const QVariant &templateFile);

private:
    void writeTo(const QString &windowsPath);

    QString mName;
    QString mFullName;
    AcadViewport *mViewport;
};

} // namespace cadsim
