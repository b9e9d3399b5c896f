#pragma once

#include "cadsim/cadobject.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace cadsim {

class AcadDocument;

// The open drawings of an instance, counted from 0.
class AcadDocuments : public CadObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("cadsim/acaddocument.h")

public:
    explicit AcadDocuments(AcadApplication *application);

    // The number of open drawings.
    Q_INVOKABLE KV_AUTOMATION QVariant Count() const { return int(mDocuments.size()); }

    // The drawing at a position from 0; fails outside the range.
    Q_INVOKABLE KV_AUTOMATION AcadDocument *Item(const QVariant &index) const;

    // Opens a drawing file in a further window and makes it active; a drawing of
    // that full path that is open already becomes active instead.
    Q_INVOKABLE KV_AUTOMATION AcadDocument *Open(const QString &file);

    // A new drawing from a template (none when empty or missing) in a further
    // window; fails in single-document mode (system variable SDI above 0).
    Q_INVOKABLE KV_AUTOMATION AcadDocument *Add(const QVariant &templateFile = QVariant());

    // Adds a drawing of the given name to the list.
    AcadDocument *addDocument(const QString &name);

    // Whether the drawing is one of the list.
    bool contains(const AcadDocument *document) const { return mDocuments.contains(document); }

    // The drawings in order.
    const QList<AcadDocument *> &list() const { return mDocuments; }

private:
    // A further drawing, filled by fill (which may fail: then nothing is added), made active.
    AcadDocument *addActive(const std::function<void(AcadDocument &)> &fill);

    QList<AcadDocument *> mDocuments;
};

} // namespace cadsim
