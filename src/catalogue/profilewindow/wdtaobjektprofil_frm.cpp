/*
 * Builds the profile window's form at fixed dialog-unit positions and routes its buttons through
 * frame::dispatchMenuCommand by control name. The list reports selection changes and double clicks
 * to LISTBOXSELECT and LISTBOXCLICK, which the window class implements. Each button click sends
 * the button's object name as the command. The list accessors read and set the table name kept
 * under Qt::UserRole. Return or Enter presses OK while it is enabled.
 */
#include "catalogue/profilewindow/wdtaobjektprofil_frm.h"

#include "gui/menudispatch.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The column of buttons.
constexpr int kButtonX = 185;
// Every button is 58 by 14 dialog units at x 185; only its y differs.
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 14;

} // namespace

WDTAOBJEKTPROFIL_FRM::WDTAOBJEKTPROFIL_FRM(QWidget *owner)
    : frame::DataWindow(owner, QStringLiteral("wdtaObjektProfil_FRM"))
{
    const kv::DialogUnits &du = units();
    mFTAKTPROFIL = new QLabel(QStringLiteral("Aktuelles Profil:"), this);
    du.place(mFTAKTPROFIL, QStringLiteral("FTAKTPROFIL"), 7, 6, 170, 18);
    mFTAKTPROFIL->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    mLSTPROFILE = new QListWidget(this);
    // Arguments after the name are x, y, width and height in dialog units, so the list runs from y
    // 28 to 116, above the description at 121.
    du.place(mLSTPROFILE, QStringLiteral("LSTPROFILE"), 7, 28, 170, 88);
    mLSTPROFILE->setToolTip(QStringLiteral("Liste der vorhandenen Objektprofile"));
    mLSTPROFILE->setSelectionMode(QAbstractItemView::SingleSelection);
    mLSTPROFILE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both signals go to pure virtual handlers, so the window class decides what marking and
    // double clicking do.
    connect(mLSTPROFILE, &QListWidget::itemSelectionChanged, this, [this] { LISTBOXSELECT(); });
    connect(mLSTPROFILE, &QListWidget::itemDoubleClicked, this, [this] { LISTBOXCLICK(); });

    mFTINFO = new QLabel(QStringLiteral("Info"), this);
    du.place(mFTINFO, QStringLiteral("FTINFO"), 7, 121, 170, 48);
    mFTINFO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mFTINFO->setWordWrap(true);
    // Plain text, so a description containing markup characters is shown literally.
    mFTINFO->setTextFormat(Qt::PlainText);
    mFTINFO->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    mFTINFO->setMargin(du.x(2));

    // Steps of 17 units down to 79, then gaps before Exportieren at 100 and Beenden at 155,
    // separate the groups of buttons.
    mPBAKTUELL = button(QStringLiteral("PBAKTUELL"), QStringLiteral("&Aktuell"), 28,
                        QStringLiteral("Markiertes Profil als aktuelles Profil setzen"));
    mPBNEU = button(QStringLiteral("PBNEU"), QStringLiteral("&Kopieren..."), 45,
                    QStringLiteral("Neues Profil auf Basis des markierten Profils erstellen"));
    mPBEINSTELL = button(QStringLiteral("PBEINSTELL"), QStringLiteral("&Einstellungen.."), 62,
                         QStringLiteral("Einstellungen des markierten Profils ändern"));
    mPBLOESCHEN = button(QStringLiteral("PBLOESCHEN"), QStringLiteral("&Löschen"), 79,
                         QStringLiteral("markiertes Profil löschen"));
    mPBEXPORT = button(QStringLiteral("PBEXPORT"), QStringLiteral("E&xportieren..."), 100,
                       QStringLiteral("Markiertes Profil exportieren"));
    mPBIMPORT = button(QStringLiteral("PBIMPORT"), QStringLiteral("&Importieren..."), 117,
                       QStringLiteral("Neues Profil importieren"));
    mPBJOIN = button(QStringLiteral("PBJOIN"), QStringLiteral("Ab&gleichen..."), 134,
                     QStringLiteral("Daten aus zwei Objektprofilen abgleichen"));
    mPBOK = button(QStringLiteral("PBOK"), QStringLiteral("Beenden"), 155,
                   QStringLiteral("Verwaltung der Objektprofile beenden"));
    mPBOK->setDefault(true);

    // The list comes first in the tab order, then the buttons from the top.
    setTabOrder(mLSTPROFILE, mPBAKTUELL);
    setWindowTitle(QStringLiteral("Objektprofile"));
}

QPushButton *WDTAOBJEKTPROFIL_FRM::button(const QString &name, const QString &caption, int y, const QString &tooltip)
{
    auto *control = new QPushButton(caption, this);
    units().place(control, name, kButtonX, y, kButtonWidth, kButtonHeight);
    control->setToolTip(tooltip);
    // No button becomes the Enter target when it gets the focus. keyPressEvent sends Enter to OK
    // instead.
    control->setAutoDefault(false);
    // The name is captured by value, so each lambda sends its own button's name even after this
    // call returns.
    connect(control, &QPushButton::clicked, this, [this, name] { frame::dispatchMenuCommand(this, {0, name, nullptr}); });
    return control;
}

void WDTAOBJEKTPROFIL_FRM::keyPressEvent(QKeyEvent *event)
{
    // While OK is disabled, as during PBAKTUELL, Enter goes on to DataWindow's handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mPBOK->isEnabled()) {
        mPBOK->click();
        return;
    }
    frame::DataWindow::keyPressEvent(event);
}

QString WDTAOBJEKTPROFIL_FRM::LSTPROFILE() const
{
    const QListWidgetItem *item = mLSTPROFILE->currentItem();
    // Returns the item's table name (DATEI), not the shown profile name.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void WDTAOBJEKTPROFIL_FRM::LSTPROFILE(const QString &value)
{
    for (int row = 0; row < mLSTPROFILE->count(); ++row) {
        QListWidgetItem *item = mLSTPROFILE->item(row);
        // A value that no item holds leaves the selection as it is. Signals are not blocked here,
        // so marking runs LISTBOXSELECT.
        if (item->data(Qt::UserRole).toString() == value) {
            mLSTPROFILE->setCurrentItem(item);
            return;
        }
    }
}

QSize WDTAOBJEKTPROFIL_FRM::sizeHint() const
{
    // 250 by 176 dialog units.
    return units().size(250, 176);
}
