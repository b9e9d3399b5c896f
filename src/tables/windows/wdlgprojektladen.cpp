#include "tables/windows/wdlgprojektladen.h"

#include "gui/beeps.h"
#include "frame/myshellwindow.h"
#include "gui/windowclasses.h"
#include "frame/resources/resourceclasses.h"
#include "tables/pm_db.h"

#include "platform/error/recover.h"
#include "platform/text/collation.h"
#include "platform/ui/uiservices.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

constexpr int kRecNoRole = Qt::UserRole;

// An entry of the list: the project's name and record, and the icon every
// entry shares; nothing else is kept per entry.
class ProjectEntry : public QListWidgetItem
{
public:
    ProjectEntry(const QString &name, qint64 recNo, const QIcon &icon)
        : mName(name)
        , mRecNo(recNo)
        , mIcon(icon)
    {
    }

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return mName;
        case Qt::DecorationRole:
            return mIcon;
        case kRecNoRole:
            return mRecNo;
        default:
            return QListWidgetItem::data(role);
        }
    }

private:
    QString mName;
    qint64 mRecNo;
    QIcon mIcon;
};

} // namespace

WDLGPROJEKTLADEN::WDLGPROJEKTLADEN(QWidget *owner)
    : WDLGPROJEKTLADEN_FRM(owner)
    , mShell(qobject_cast<MYSHELLWINDOW *>(owner))
{
    Center();
    if (mShell)
        mPreviousChoiceWindow = mShell->NPROJEKTLADEN();
    mServer = std::make_unique<PM_DB>(QStringLiteral("PROJEKTE"), true, false, QStringLiteral("DBFCDX"));
    if (mServer->RECCOUNT() == 0) {
        // The dialog is never shown: the box belongs to its owner.
        kv::ui().messages->show({.owner = owner,
                                 .text = QStringLiteral("Es wurde noch kein Projekt angelegt!\r\n"
                                                        "Bitte wählen Sie im Menü 'Projekt neu'"),
                                 .caption = QStringLiteral("Projekt laden"),
                                 .icon = kv::MessageIcon::Warning});
        mEndedAtOpening = true;
        PB_ABBRUCH();
        return;
    }
    fillList();
    connect(mLV_PROJEKTE, &QListWidget::itemSelectionChanged, this, [this] {
        // Keys move the selection as clicks do; the choice follows it.
        const QList<QListWidgetItem *> selected = mLV_PROJEKTE->selectedItems();
        if (!selected.isEmpty())
            choose(selected.first());
    });
    if (mShell)
        mShell->NPROJEKTLADEN(this);
}

WDLGPROJEKTLADEN::~WDLGPROJEKTLADEN()
{
    closeServer();
}

void WDLGPROJEKTLADEN::registerWindowClass()
{
    frame::WindowClasses::instance().add(QStringLiteral("WDLGPROJEKTLADEN"),
                                         [](QWidget *owner) { return new WDLGPROJEKTLADEN(owner); });
}

void WDLGPROJEKTLADEN::LISTVIEWMOUSEBUTTONDOWN(QMouseEvent *event)
{
    const QListWidgetItem *item = mLV_PROJEKTE->itemAt(event->position().toPoint());
    if (!item) {
        WARNINGBEEP();
        return;
    }
    choose(item);
}

void WDLGPROJEKTLADEN::PB_OK()
{
    const QString name = mLVItem.name;
    closeServer();
    if (mShell && mLVItem.recNo > 0)
        mShell->DATEIPROJEKTBEARBEITEN(name);
    leave();
}

void WDLGPROJEKTLADEN::PB_ABBRUCH()
{
    leave();
}

void WDLGPROJEKTLADEN::LISTVIEWMOUSEBUTTONDOUBLECLICK(QMouseEvent *)
{
    PB_OK();
}

int WDLGPROJEKTLADEN::exec()
{
    return mEndedAtOpening ? result() : WDLGPROJEKTLADEN_FRM::exec();
}

MYSHELLWINDOW *WDLGPROJEKTLADEN::shell() const
{
    return mShell.data();
}

void WDLGPROJEKTLADEN::fillList()
{
    QList<ListEntry> entries;
    entries.reserve(mServer->RECCOUNT());
    const int name = mServer->fieldPosRequired(u"P_NAME");
    for (mServer->goTop(); !mServer->isEof(); mServer->skip()) {
        if (!mServer->isDeleted())
            entries.append({mServer->textAt(name), mServer->recNo()});
    }
    const kv::Collation &collation = kv::Collation::traditional();
    std::stable_sort(entries.begin(), entries.end(), [&](const ListEntry &a, const ListEntry &b) {
        return collation.compare(QStringView(a.name), QStringView(b.name)) < 0;
    });
    const QIcon icon = ICOPROJEKTCLOSED().icon();
    mLV_PROJEKTE->clear();
    // A long register is laid out a part at a time: the dialog shows with the
    // first entries while the rest follow.
    mLV_PROJEKTE->setLayoutMode(QListView::Batched);
    for (const ListEntry &entry : std::as_const(entries))
        mLV_PROJEKTE->addItem(new ProjectEntry(entry.name, entry.recNo, icon));
}

void WDLGPROJEKTLADEN::leave()
{
    closeServer();
    if (mShell)
        mShell->NPROJEKTLADEN(mPreviousChoiceWindow.data());
    EndDialog(0);
}

void WDLGPROJEKTLADEN::reject()
{
    PB_ABBRUCH();
}

void WDLGPROJEKTLADEN::done(int result)
{
    WDLGPROJEKTLADEN_FRM::done(result);
    deleteLater();
}

// The entry's record becomes the server's current one, and its description is shown.
void WDLGPROJEKTLADEN::choose(const QListWidgetItem *item)
{
    const qint64 recNo = item->data(kRecNoRole).toLongLong();
    if (!mServer || recNo == mLVItem.recNo)
        return;
    mLVItem = {item->text(), recNo};
    QString info;
    kv::recover([&] {
        mServer->goTo(recNo);
        info = mServer->FieldGet(u"INFO").toString();
    });
    mMLE_INFO->setPlainText(info);
}

void WDLGPROJEKTLADEN::closeServer()
{
    if (!mServer)
        return;
    kv::recover([this] { mServer->Close(); });
    mServer.reset();
}
