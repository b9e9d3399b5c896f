#include "tables/windows/wdlgprojektladen_frm.h"

#include <QEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

WDLGPROJEKTLADEN_FRM::WDLGPROJEKTLADEN_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("wdlgProjektLaden_FRM"), true)
{
    SetFormSize(289, 209);
    setWindowTitle(QStringLiteral("Projekt laden"));
    const kv::DialogUnits &du = units();

    mGB_INFO = new QGroupBox(QStringLiteral("Information"), this);
    du.place(mGB_INFO, QStringLiteral("GB_INFO"), 6, 120, 278, 63);

    mLV_PROJEKTE = new QListWidget(this);
    du.place(mLV_PROJEKTE, QStringLiteral("LV_PROJEKTE"), 6, 4, 278, 110);
    mLV_PROJEKTE->setToolTip(QStringLiteral("Liste aller vorhandenen Projekte"));
    mLV_PROJEKTE->setViewMode(QListView::IconMode);
    mLV_PROJEKTE->setIconSize(QSize(32, 32));
    mLV_PROJEKTE->setMovement(QListView::Static);
    mLV_PROJEKTE->setResizeMode(QListView::Adjust);
    mLV_PROJEKTE->setWrapping(true);
    mLV_PROJEKTE->setWordWrap(true);
    // Cells as the large-icon view spaces them: the icon above up to three lines of its name.
    mLV_PROJEKTE->setGridSize(du.size(52, 46));
    mLV_PROJEKTE->setSelectionMode(QAbstractItemView::SingleSelection);
    mLV_PROJEKTE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mLV_PROJEKTE->viewport()->installEventFilter(this);

    mMLE_INFO = new QPlainTextEdit(this);
    du.place(mMLE_INFO, QStringLiteral("MLE_INFO"), 9, 131, 270, 48);
    mMLE_INFO->setToolTip(QStringLiteral("Projektinformation"));
    mMLE_INFO->setLineWrapMode(QPlainTextEdit::NoWrap);

    mPB_OK = new QPushButton(QStringLiteral("OK"), this);
    du.place(mPB_OK, QStringLiteral("PB_OK"), 164, 192, 53, 12);
    mPB_OK->setDefault(true);
    mPB_ABBRUCH = new QPushButton(QStringLiteral("Abbruch"), this);
    du.place(mPB_ABBRUCH, QStringLiteral("PB_ABBRUCH"), 230, 192, 53, 12);

    connect(mPB_OK, &QPushButton::clicked, this, [this] { PB_OK(); });
    connect(mPB_ABBRUCH, &QPushButton::clicked, this, [this] { PB_ABBRUCH(); });
}

bool WDLGPROJEKTLADEN_FRM::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mLV_PROJEKTE->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            LISTVIEWMOUSEBUTTONDOWN(mouse);
            // A click beside the entries keeps the choice and its selection.
            return !mLV_PROJEKTE->itemAt(mouse->position().toPoint());
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            LISTVIEWMOUSEBUTTONDOUBLECLICK(static_cast<QMouseEvent *>(event));
            return true;
        }
    }
    return MyDialogWindow::eventFilter(watched, event);
}
