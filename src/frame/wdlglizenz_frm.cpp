#include "frame/wdlglizenz_frm.h"

#include <QPlainTextEdit>
#include <QPushButton>

WDLGLIZENZ_FRM::WDLGLIZENZ_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgLizenz_FRM"), true)
{
    SetFormSize(375, 223);
    setWindowTitle(QStringLiteral("Zonara Korvanel Lizenzbestimmungen"));
    const kv::DialogUnits &du = units();

    // The button comes first, as its control number says: it has the focus, and
    // the text reads as a page.
    mPB_OK = new QPushButton(QStringLiteral("OK"), this);
    du.place(mPB_OK, QStringLiteral("PB_OK"), 160, 204, 53, 12);
    mPB_OK->setDefault(true);

    mMLE_LIZENZ = new QPlainTextEdit(this);
    mMLE_LIZENZ->setReadOnly(true);
    mMLE_LIZENZ->setLineWrapMode(QPlainTextEdit::NoWrap);
    mMLE_LIZENZ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mMLE_LIZENZ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    du.place(mMLE_LIZENZ, QStringLiteral("MLE_LIZENZ"), 6, 8, 362, 187);

    connect(mPB_OK, &QPushButton::clicked, this, [this] { PBOK(); });
}
