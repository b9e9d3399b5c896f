#pragma once

#include "balancefixture.h"

#include "frame/start/kor2000.h"

#include "cadsim/cadsystem.h"

#include "../frame/framefixture.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QWidget;
class WDTAFLBIL;
class WEXPLOBJTOP;

// The balance windows as the project window opens them: by class name, with
// the application object there (not started), the activity log on, the
// simulated CAD system running and attached, and the balance tables in the
// project folder balancestest::kFolder.
class ViewerTest : public FrameTest
{
protected:
    ViewerTest();
    ~ViewerTest() override;

    // The schema of the worked example (number 7, "Flächennutzung"), whose sum
    // node totals 2800 m² over the example's areas table (exampleRows).
    static void addExampleSchema();
    static QList<balancestest::Row> exampleRows();

    // Writes a balance table "<prefix><name>" in the project folder, two
    // decimals, without its index file.
    static void writeTable(const QString &prefixAndName, const QList<balancestest::Row> &rows, int decimals = 2);

    // The path of a balance table in the project folder, with ".DBF".
    static QString tablePath(const QString &prefixAndName);

    // The viewer opened by its class name; null when it gave none.
    WDTAFLBIL *openViewer(const QString &path, const QVariant &onTop = {}, QWidget *owner = nullptr);

    // The explorer opened by its class name, on the project folder.
    WEXPLOBJTOP *openExplorer(const QString &name);

    // The captions of the viewer's tabs, in order.
    static QStringList tabCaptions(const WDTAFLBIL &viewer);

    // The command strings the CAD system received, and the window operations
    // ("maximiert: ...", "im Vordergrund: ..."), since the last clear.
    QStringList cadCommands() const;
    QStringList cadWindowOperations() const;

    // Forgets what the CAD system received.
    void clearCad() const;

    // The lines of the activity log, after the date, the time and the computer's name.
    QStringList logLines() const;

    // The application object's LFLBILOPEN.
    bool balanceOpen() const { return application->LFLBILOPEN().toBool(); }

    QTemporaryDir activation;
    std::unique_ptr<KOR2000> application;
    std::unique_ptr<cadsim::CadSystem> cad;
    QList<QPointer<QWidget>> windows; // opened here, ended at the end of the test
};
