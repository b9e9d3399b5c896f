/*
 * Defines the balance-table field list and the helpers the table benchmarks share. A scratch
 * temporary folder is created once, mapped as drive B: and made the current directory on first
 * use, and each row number gets a hexadecimal object handle.
 */
#include "balancetable.h"

#include "platform/winpath/winpath.h"

#include <QTemporaryDir>

namespace xbasebench {

const QList<xbase::FieldDef> kBalanceFields{
    {"CODE_NR", 'C', 20}, {"BEZEICHN", 'C', 220}, {"FLAECHE", 'N', 12, 2}, {"WERT1", 'N', 3}, {"WERT2", 'N', 3},
    {"WERT3", 'N', 3},    {"OBJ_ID", 'C', 10},    {"LFD_NUM", 'N', 4},     {"LFD_NUM2", 'N', 4}, {"TYPUS", 'C', 30},
    {"ANZAHL", 'N', 10, 2}};

QString scratchFolder()
{
    static QTemporaryDir dir;
    static const bool mapped = [] {
        winpath::Environment::instance().mapDrive(u'B', dir.path());
        return winpath::Environment::instance().setCurrentDir(QStringLiteral("B:\\"));
    }();
    Q_UNUSED(mapped)
    return dir.path();
}

QString handleOf(int i)
{
    return QString::number(0x2A0000 + i, 16).toUpper();
}

} // namespace xbasebench
