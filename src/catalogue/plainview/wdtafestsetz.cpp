#include "catalogue/plainview/wdtafestsetz.h"

#include "frame/recorddatawindow.h"
#include "gui/windowclasses.h"

#include "acad/commandstrings.h"
#include "acad/sendcommand.h"
#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"
#include "tables/server/serveropen.h"
#include "xbase/table.h"

#include <memory>

namespace {

const QString kTable = QStringLiteral("ZANT");

// The key order in the table's own index file, as the designation table
// declares it: an index file erased for a reorganisation is built anew.
xbase::Table *openTemplateTable()
{
    auto table = std::make_unique<xbase::Table>();
    tables::openServerTable(*table, kTable, true, false, tables::TableDriver::Cdx,
                            {{catalogue::kCodeOrder.toString(), kTable, QStringLiteral("UPPER(CODE_NR)")}});
    return table.release();
}

} // namespace

WDTAFESTSETZ::WDTAFESTSETZ(QObject *shell)
    : ZADATAWINDOW(shell, kTable, false, openTemplateTable())
{
    setWindowTitle(QStringLiteral("Zonara Korvanel 5 - Objekte vewalten"));
}

void WDTAFESTSETZ::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDTAFESTSETZ"),
                                         [](QWidget *owner) { return new WDTAFESTSETZ(owner); });
}

void WDTAFESTSETZ::ViewAs(View view)
{
    frame::saveRecordUnderLock(*this);
    ZADATAWINDOW::ViewAs(view);
    if (view == View::Browse)
        refreshViews();
}

// The shell has no DDE update server to ask (it is its own ODDESERVER), so
// nothing more is done before the window closes.
bool WDTAFESTSETZ::QUERYCLOSE()
{
    frame::saveRecordUnderLock(*this, frame::RefusedEdit::Drop);
    return true;
}

void WDTAFESTSETZ::PB_NEU()
{
    frame::saveRecordUnderLock(*this, frame::RefusedEdit::Drop);
    refreshViews();
    if (xbase::Table *table = tableServer(); table && table->isOpen())
        table->append();
}

void WDTAFESTSETZ::PB_ABBRUCH()
{
    ViewAs(View::Browse);
}

void WDTAFESTSETZ::leaveRecord()
{
    // The move would write the edit without asking for the record; another
    // user may hold it.
    if (xbase::Table *table = tableServer(); table && table->isOpen() && table->isChanged())
        frame::saveRecordUnderLock(*this, frame::RefusedEdit::Drop);
}

void WDTAFESTSETZ::DDEOBJZEIG()
{
    xbase::Table *table = tableServer();
    if (!table || table->fieldPos(u"OBJ_ID") <= 0) {
        qCDebug(catalogue::lcCatalogue) << "the table has no field OBJ_ID: no objects to show";
        return;
    }
    acad::sendCommand(acad::cmd::DC5(table->value(u"OBJ_ID").toString()));
}
