#include "representation/wdtasubaeblock.h"

#include "catalogue/services/designationtable.h"

#include "gui/fieldbinding.h"

#include "xbase/fieldvalue.h"
#include "xbase/table.h"

#include <QLineEdit>

namespace field = catalogue::field;

namespace {

// FLAECHE of a line designation.
constexpr int kLine = 2;

} // namespace

WDTASUBAEBLOCK::WDTASUBAEBLOCK(catalogue::CataloguePage *page, int id)
    : WDTASUBAEBLOCK_FRM(page, id)
{
    if (const auto *table = qobject_cast<xbase::Table *>(SERVER()); table && table->isOpen()) {
        kv::FieldBinding::link(mSLESWABLOCK, table->fieldPos(field::SYMB));
        bindControls();
    }
    // Binding shows SYMB; the rule for the kind follows at once.
    connect(this, &MyDataWindow::serverChanged, this, [this](QObject *server) {
        if (server)
            showStartBlock();
    });
    showStartBlock();
}

QVariant WDTASUBAEBLOCK::NOTIFY(int code, const QVariant &description)
{
    Q_UNUSED(description) // the base gets the code alone
    const QVariant answer = WDTASUBAEBLOCK_FRM::NOTIFY(code);
    // The base showed SYMB again, whatever the kind.
    if (showsRecordAgain(code))
        showStartBlock();
    return answer;
}

// Text set here is no input: an empty edit on a point or an area leaves its SYMB alone.
void WDTASUBAEBLOCK::showStartBlock()
{
    const QVariant kind = FieldGet(field::FLAECHE);
    if (!kind.isValid())
        return;
    mSLESWABLOCK->setText(kind.toInt() == kLine ? xbase::withoutTrailingBlanks(FieldGet(field::SYMB).toString())
                                                : QString());
}

void WDTASUBAEBLOCK::PBSWABLOCK()
{
    chooseBlock(mSLESWABLOCK, field::SYMB);
}

void WDTASUBAEBLOCK::PBSWEBLOCK()
{
    chooseBlock(mSYMB2, field::SYMB2);
}

void WDTASUBAEBLOCK::PBNEHMEABLOCK()
{
    const QString start = mSLESWABLOCK->text();
    mSYMB2->setText(start);
    FieldPut(field::SYMB2, start);
}
