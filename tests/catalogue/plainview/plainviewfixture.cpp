/*
 * Shared setup for the plain view tests. writeZant creates ZANT anew with 20-wide character fields
 * and saves one record per row, and storedZant reads a field back through its own read-only
 * handle. The fixture sets the start folder to C:\ZONARA\DBK, registers the view's window class
 * and builds the shell, then clears these again on teardown.
 */
#include "plainviewfixture.h"

#include "acad/acadconnection.h"
#include "settings/globals.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include <QMdiArea>
#include <QMdiSubWindow>

const QString kZant = QStringLiteral("C:\\ZONARA\\DBK\\ZANT.DBF");

void writeZant(const QStringList &fields, const QList<QStringList> &rows)
{
    QList<xbase::FieldDef> structure;
    for (const QString &field : fields)
        structure.append({field, 'C', 20, 0});
    xbase::createTable(kZant, structure);
    xbase::Table table;
    table.open(kZant);
    for (const QStringList &row : rows) {
        table.append();
        // Values go by position, and fields are numbered from 1; a row shorter than the field list
        // leaves the remaining fields unset.
        for (qsizetype i = 0; i < row.size(); ++i)
            table.setValue(int(i) + 1, row.at(i));
        table.save();
    }
    table.close();
}

QString storedZant(QStringView field, qint64 recNo)
{
    xbase::Table table;
    table.open(kZant, xbase::OpenOptions().setReadOnly(true));
    table.goTo(recNo);
    return table.valueTrimmed(field).toString();
}

PlainViewTest::PlainViewTest()
{
    globals().gcStartDrive = QStringLiteral("C:\\");
    globals().gcStartDir = QStringLiteral("\\ZONARA\\DBK");
    WDTAFESTSETZ::registerWindowClass();
    shell = std::make_unique<MYSHELLWINDOW>();
}

PlainViewTest::~PlainViewTest()
{
    shell.reset();
    acad::connection() = {};
    globals().gcStartDrive.clear();
    globals().gcStartDir.clear();
}

WDTAFESTSETZ *PlainViewTest::openedView() const
{
    const QList<QMdiSubWindow *> children = shell->mdiArea()->subWindowList();
    return children.isEmpty() ? nullptr : qobject_cast<WDTAFESTSETZ *>(children.first()->widget());
}
