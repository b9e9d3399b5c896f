#pragma once

#include "projectfixture.h"

#include "platform/automation/automationref.h"

#include <QStringList>
#include <QVariantList>

#include <functional>

// The drawing side's view of a project window: the project "Plan" whose
// attribute-data folder is C:\PROJ\SACHDAT\, the current profile's designation
// table ZANT0001 with 10100 (WERT 1, 2, 3) and 10200 (WERT 4, 5, 6), and the
// balance windows known by class name as the program knows them.
class BalanceRequestTest : public ProjectWindowTest
{
protected:
    BalanceRequestTest();
    ~BalanceRequestTest() override;

    static inline const QString kFolder = QStringLiteral("C:\\PROJ\\SACHDAT\\");

    // Starts the program, opens "Plan" and runs the body with the project
    // window as an automation client holds it (APPLICATIONWINDOW.ACTIVEDOCUMENT).
    void runRequests(const std::function<void(MYSHELLWINDOW &, WDTAPM &, const kv::AutomationRef &)> &body,
                     bool serveOnBus = false);

    // The activity log's lines from the mark on that the requests wrote.
    QStringList requestLinesSince(qsizetype mark) const;

    // The host path of a Windows-form path in the prefix.
    QString host(const QString &path) const { return prefix.host(path); }

    // The rows of a balance table in record order: "CODE_NR|OBJ_ID|FLAECHE|WERT1|WERT2|WERT3|TYPUS|ANZAHL|LFD_NUM".
    static QStringList rowsOf(const QString &table);

    // The balance viewers and explorers that are open (not yet deleted).
    static QList<QWidget *> openWindowsOf(const char *className);
};
