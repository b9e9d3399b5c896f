#include "catalogue/plainview/wdtafestsetz.h"

#include "frame/recorddatawindow.h"
#include "frame/windowclasses.h"

#include "acad/commandstrings.h"
#include "acad/sendcommand.h"
#include "catalogue/services/cataloguetrace.h"
#include "tables/server/serveropen.h"
#include "xbase/table.h"

#include <memory>

namespace {

const QString kTable = QStringLiteral("ZANT");

xbase::Table *openTemplateTable()
{
    auto table = std::make_unique<xbase::Table>();
    tables::openServerTable(*table, kTable, true, false, tables::TableDriver::Cdx, {});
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

bool WDTAFESTSETZ::QUERYCLOSE()
{
    frame::saveRecordUnderLock(*this);
    return true;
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
