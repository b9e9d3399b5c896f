#include "registerwindowsfixture.h"

#include "app/windowclassesabove.h"
#include "gui/closewindow.h"
#include "frame/myshellwindow.h"
#include "tables/chkprojektdb.h"
#include "tables/pm_db.h"

#include "platform/winpath/winpath.h"
#include "xbase/table.h"

#include <QPushButton>
#include <QTest>

RegisterWindowsTest::RegisterWindowsTest()
{
    app::registerWindowClassesAboveFrame();
}

void RegisterWindowsTest::run(const std::function<void(MYSHELLWINDOW &)> &body, bool keepExplorer)
{
    KOR2000 &app = makeApplication();
    app.setMessageLoop([&] {
        MYSHELLWINDOW *shell = app.APPLICATIONWINDOW();
        ASSERT_TRUE(shell);
        if (!keepExplorer)
            frame::closeWindow(shell->NPROJEKTLADEN());
        QApplication::setActiveWindow(shell);
        body(*shell);
        shell->close();
    });
    app.START();
}

qint64 RegisterWindowsTest::addRecord(const QString &name, const QString &info) const
{
    CHKPROJEKTDB();
    const QString folder = QStringLiteral("C:\\ZONARA\\PROJEKTE\\") + name + QStringLiteral("\\CAD\\");
    prefix.writeFile(folder + QStringLiteral("PLAN.DWG"), "DWG");
    PM_DB table;
    table.Append();
    table.FieldPut(u"P_NR", kOlderNumber);
    table.FieldPut(u"P_NAME", name);
    table.FieldPut(u"INFO", info);
    table.FieldPut(u"Z_PFAD", folder);
    table.Commit();
    const qint64 recNo = table.recNo();
    table.Close();
    return recNo;
}

QList<RegisterWindowsTest::Record> RegisterWindowsTest::records()
{
    xbase::Table table;
    table.open(QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"));
    table.setHideDeleted(false);
    table.orders().setOrder(0);
    QList<Record> records;
    for (table.goTop(); !table.isEof(); table.skip()) {
        Record record{table.recNo(), table.isDeleted(), {}};
        for (int pos = 1; pos <= table.fieldCount(); ++pos)
            record.values.insert(table.fieldName(pos), table.valueTrimmed(pos));
        records.append(record);
    }
    return records;
}

bool RegisterWindowsTest::folderExists(const QString &folder)
{
    return winpath::Environment::instance().isDir(folder);
}

void RegisterWindowsTest::click(QWidget *window, const QString &button)
{
    auto *pushButton = window->findChild<QPushButton *>(button);
    ASSERT_TRUE(pushButton) << qPrintable(button);
    ASSERT_TRUE(pushButton->isVisible()) << qPrintable(button);
    ASSERT_TRUE(pushButton->isEnabled()) << qPrintable(button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}
