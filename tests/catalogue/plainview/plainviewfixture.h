#pragma once

#include "catalogue/plainview/wdtafestsetz.h"

#include "frame/myshellwindow.h"

#include "../../frame/framefixture.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The template table the plain view shows.
extern const QString kZant;

// Writes ZANT with the given fields (C 20 each) and one record per row.
void writeZant(const QStringList &fields, const QList<QStringList> &rows);

// A field of a record (the first: record 1) as another handle reads it from the file.
QString storedZant(QStringView field, qint64 recNo = 1);

// The first record's CODE_NR as another handle reads it from the file.
inline QString storedCode()
{
    return storedZant(u"CODE_NR");
}

// The frame's test environment with the start folder the work folder, the
// window class registered and a shell.
class PlainViewTest : public FrameTest
{
protected:
    PlainViewTest();
    ~PlainViewTest() override;

    // The plain view the shell opened; null when none.
    WDTAFESTSETZ *openedView() const;

    std::unique_ptr<MYSHELLWINDOW> shell;
};
