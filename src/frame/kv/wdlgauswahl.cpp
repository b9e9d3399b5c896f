#include "frame/kv/wdlgauswahl.h"

#include <QListWidget>
#include <QPushButton>

wdlgAuswahl::wdlgAuswahl(QWidget *owner, const QString &title, const QStringList &texts)
    : MyDialogWindow(owner, QStringLiteral("wdlgAuswahl"), true)
    , mList(new QListWidget(this))
    , mOk(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(title);
    SetFormSize(160, 132);
    const kv::DialogUnits &du = units();
    du.place(mList, QStringLiteral("LB_AUSWAHL"), 7, 7, 146, 96);
    mList->addItems(texts);
    mList->setCurrentRow(0);
    du.place(mOk, QStringLiteral("PBOK"), 49, 111, 50, 14);
    mOk->setDefault(true);
    mOk->setEnabled(mList->currentItem() != nullptr);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    du.place(cancel, QStringLiteral("PBABBRUCH"), 103, 111, 50, 14);

    connect(mList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { mOk->setEnabled(current != nullptr); });
    connect(mList, &QListWidget::itemDoubleClicked, this, [this] { PBOK(); });
    connect(mOk, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PBABBRUCH(); });
    connect(this, &QDialog::rejected, this, [this] {
        mResult = 0;
        mChoice.clear();
    });
    Center();
}

void wdlgAuswahl::PBOK()
{
    const QListWidgetItem *item = mList->currentItem();
    if (!item)
        return;
    mChoice = item->text();
    mResult = kConfirmed;
    EndDialog(kConfirmed);
}

void wdlgAuswahl::PBABBRUCH()
{
    reject();
}
