// The window's state from the current record, selecting a key from outside,
// the defaults of a new record and the user's edits.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/pages/cataloguepage.h"
#include "catalogue/services/designationtable.h"

#include "frame/mytabcontrol.h"
#include "frame/kv/debug.h"

#include <QLineEdit>
#include <QPushButton>

QVariant WDTAOBJVERW::NOTIFY(int code, const QVariant &description)
{
    const QVariant answer = WDTAOBJVERW_FRM::NOTIFY(code, description);
    if (code == catalogue::kRecordChanged)
        derive();
    enableDraw();
    if (code == catalogue::kRecheck)
        CHKPBSAVE();
    return answer;
}

// Code 3: the state from the record, then the page in front follows it.
void WDTAOBJVERW::derive()
{
    if (xbase::Table *table = boundTable())
        deriveFromRecord(*table);
    else
        NTOPO(99);
    if (catalogue::CataloguePage *current = page(CURRENTTAB()))
        current->NOTIFY(catalogue::kRecordChanged);
}

// A group cannot be drawn.
void WDTAOBJVERW::enableDraw()
{
    mPBDRAW->setEnabled(!catalogue::isGroupKey(CODE_NR()));
}

QWidget *WDTAOBJVERW::SELECTOBJECT(const QString &code)
{
    if (code.trimmed().isEmpty())
        return this;
    LOPENEDFORCODE(true);
    xbase::Table *table = boundTable();
    if (!table || !table->isOpen()) {
        debug(QStringLiteral("server not used"));
        return this;
    }
    table->goTop();
    if (catalogue::seekKey(*table, code)) {
        NOTIFY(catalogue::kRecordChanged);
        if (auto *current = qobject_cast<MyDataWindow *>(TABCONTROL()->CURRENTPAGE()))
            current->NOTIFY(catalogue::kRecordChanged);
    }
    return this;
}

void WDTAOBJVERW::SETDEFAULTS()
{
    if (xbase::Table *table = boundTable(); table && table->isOpen())
        catalogue::putNewRecordDefaults(*table);
}

void WDTAOBJVERW::EDITCHANGE(QObject *control)
{
    if (control == mTYPUS)
        LTYPUSCHANGED(true);
}
