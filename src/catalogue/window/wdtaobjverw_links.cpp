// What the window hands to programs outside: the Topobase export of the
// profile's table, the help, and the symbol list of the planning program
// "IP Bauleit".

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/cataloguetrace.h"
#include "catalogue/services/designationtable.h"

#include "settings/gettbpasswort.h"
#include "settings/globals.h"
#include "settings/topobaselibrary.h"

#include "platform/error/error.h"
#include "xbase/createtable.h"
#include "xbase/table.h"

#include <QScopeGuard>

namespace {

// The symbol list's path: the root of drive C, where the planning program looks.
const QString kSymbolList = QStringLiteral("c:\\zant_pt.dbf");

// Whether a designation has a symbol: every point, and an area with its
// symbol switched on and named.
bool hasSymbol(const xbase::Table &table)
{
    namespace field = catalogue::field;
    const int kind = table.value(field::FLAECHE).toInt();
    return kind == 3
        || (kind == 1 && table.value(field::MITSYMB).toString().trimmed() == u"1"
            && !table.value(field::SYMB).toString().trimmed().isEmpty());
}

} // namespace

void WDTAOBJVERW::PBTOPOBASE()
{
    WRITETOTB();
}

void WDTAOBJVERW::WRITETOTB()
{
    frame::TopobaseLibrary *library = frame::topobaseLibrary();
    if (!library) {
        // Without the library a password would be asked for nothing.
        frame::informNoTopobase(this);
        return;
    }
    const QString password = GETTBPASSWORT();
    if (password.trimmed().isEmpty())
        return;
    const xbase::Table *table = openTable();
    library->wdlgTBDA(this, table ? table->filePath() : QString(), password);
}

void WDTAOBJVERW::PBHELP()
{
    FRM25HELP help(this);
    help.INIT(this, QStringLiteral("korva5_kv.chm"), globals().gcSYSPath, {}, QStringLiteral("MainHTML"),
              QStringLiteral("SmallWin"));
    help.DISPLAYTOPIC(QStringLiteral("3D_Auto"));
    help.DISPLAYTOPIC(QStringLiteral("3D_Auto.htm"));
}

void WDTAOBJVERW::CREATEIPDBF()
{
    try {
        xbase::createTable(kSymbolList,
                           {{QStringLiteral("SCHLUESSEL"), 'C', 50}, {QStringLiteral("BLOCKNAME"), 'C', 30},
                            {QStringLiteral("TYPUS"), 'C', 100}, {QStringLiteral("SYMB"), 'C', 40}},
                           {.replace = true});
    } catch (const kv::Error &error) {
        qCDebug(catalogue::lcCatalogue).noquote() << "CREATEIPDBF: not created:" << error.toString();
        return;
    }
    xbase::Table *designations = openTable();
    xbase::Table symbols;
    symbols.open(kSymbolList);
    if (!designations)
        return;
    const qint64 recNo = designations->recNo();
    UNLINKALLTABS();
    designations->suspendNotification();
    const auto restore = qScopeGuard([this, designations, recNo] {
        designations->goTo(recNo);
        designations->resetNotification();
        LINKCURRENTTAB();
    });
    namespace field = catalogue::field;
    for (designations->goTop(); !designations->isEof(); designations->skip(1)) {
        if (designations->isDeleted() || !hasSymbol(*designations))
            continue;
        symbols.append();
        symbols.setValue(u"SCHLUESSEL", designations->value(field::CODE_NR));
        symbols.setValue(u"SYMB", designations->value(field::SYMB));
        symbols.setValue(u"TYPUS", designations->value(field::TYPUS));
        symbols.save();
    }
}
