/*
 * Builds the widgets and layouts of the reconciliation dialog and wires them to the pure virtual
 * commands that the dialog class implements. All sizes come from the dialog units of
 * MyDialogWindow. A grid in the group box holds the captions, the two lists and the check box. A
 * row below it holds the stretching progress bar and the two fixed-size buttons. Button clicks
 * reach PBOK and PBCANCEL, and a selection change in either list reaches LISTBOXSELECT.
 */
#include "catalogue/profilewindow/wdlgobjprofjoin_frm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Single selection without editing means each list yields at most one profile, and its entries
// cannot be renamed in place.
QListWidget *newList(const QString &name, const QString &tooltip, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setToolTip(tooltip);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace

WDLGOBJPROFJOIN_FRM::WDLGOBJPROFJOIN_FRM(QWidget *owner)
    : MyDialogWindow(owner, QStringLiteral("WDLGOBJPROFJOIN"), true)
{
    setWindowTitle(QStringLiteral("Objektprofile abgleichen"));
    const kv::DialogUnits &du = units();

    mGB1 = new QGroupBox(this);
    mGB1->setObjectName(QStringLiteral("GB1"));
    mFTQUELLE = new QLabel(QStringLiteral("Daten kopieren aus Profil"), mGB1);
    mFTQUELLE->setObjectName(QStringLiteral("FTQUELLE"));
    mFTZIEL = new QLabel(QStringLiteral("Daten einfügen in Profil"), mGB1);
    mFTZIEL->setObjectName(QStringLiteral("FTZIEL"));
    mLSTQUELLPROFIL = newList(QStringLiteral("LSTQUELLPROFIL"), QStringLiteral("Profil, dessen Festsetzungen übernommen werden"), mGB1);
    // The source list keeps a fixed width while the target list only has a minimum. Together with
    // the column stretch, only the target column takes extra width.
    mLSTQUELLPROFIL->setFixedWidth(du.x(120));
    mLSTZIELPROFIL = newList(QStringLiteral("LSTZIELPROFIL"), QStringLiteral("Profil, das die Festsetzungen erhält"), mGB1);
    mLSTZIELPROFIL->setMinimumWidth(du.x(120));
    mFTQUELLE->setBuddy(mLSTQUELLPROFIL);
    mFTZIEL->setBuddy(mLSTZIELPROFIL);
    // The line break puts the caption on two lines, which is why the check box spans both columns
    // below.
    mCHKUSERMOD = new QCheckBox(QStringLiteral("Bei vorhandenen Festsetzungen Benutzeränderungen\naus dem Quellprofil übernehmen"), mGB1);
    mCHKUSERMOD->setObjectName(QStringLiteral("CHKUSERMOD"));

    auto *frame = new QGridLayout(mGB1);
    frame->setHorizontalSpacing(du.x(6));
    frame->setVerticalSpacing(du.y(3));
    frame->addWidget(mFTQUELLE, 0, 0);
    frame->addWidget(mFTZIEL, 0, 1);
    frame->addWidget(mLSTQUELLPROFIL, 1, 0);
    frame->addWidget(mLSTZIELPROFIL, 1, 1);
    // Row 2, column 0, spanning one row and two columns, so the check box sits under both lists.
    frame->addWidget(mCHKUSERMOD, 2, 0, 1, 2);
    frame->setColumnStretch(1, 1);
    // Only the row of the lists takes extra height, so the captions and the check box keep their
    // natural height.
    frame->setRowStretch(1, 1);

    mPROGBJOIN = new QProgressBar(this);
    mPROGBJOIN->setObjectName(QStringLiteral("PROGBJOIN"));
    mPROGBJOIN->setRange(0, 100);
    mPROGBJOIN->setValue(0);
    mPROGBJOIN->setTextVisible(false);
    mPBOK = new QPushButton(QStringLiteral("OK"), this);
    mPBOK->setObjectName(QStringLiteral("PBOK"));
    mPBOK->setToolTip(QStringLiteral("Festsetzungen übernehmen und Dialog beenden"));
    // Cancel is not auto-default, so Enter presses OK even while Abbrechen has the focus.
    mPBOK->setDefault(true);
    mPBCANCEL = new QPushButton(QStringLiteral("Abbrechen"), this);
    mPBCANCEL->setObjectName(QStringLiteral("PBCANCEL"));
    mPBCANCEL->setToolTip(QStringLiteral("Dialog ohne Abgleich beenden (ESC)"));
    mPBCANCEL->setAutoDefault(false);
    // 50 by 14 dialog units, so both buttons have the same size whatever their captions.
    for (QPushButton *button : {mPBOK, mPBCANCEL})
        button->setFixedSize(du.size(50, 14));

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(du.x(4));
    // The stretch factor gives the bar all spare width, which pushes the buttons to the right
    // edge.
    bottom->addWidget(mPROGBJOIN, 1);
    bottom->addSpacing(du.x(10));
    bottom->addWidget(mPBOK);
    bottom->addWidget(mPBCANCEL);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(du.x(7), du.y(7), du.x(7), du.y(7));
    layout->setSpacing(du.y(6));
    layout->addWidget(mGB1, 1);
    layout->addLayout(bottom);
    resize(du.size(280, 170));

    // The lambdas call the virtual commands, so the derived dialog's overrides run when a button
    // is clicked.
    connect(mPBOK, &QPushButton::clicked, this, [this] { PBOK(); });
    connect(mPBCANCEL, &QPushButton::clicked, this, [this] { PBCANCEL(); });
    // Both lists share one handler, because OK depends on the selections of both.
    for (QListWidget *list : {mLSTQUELLPROFIL, mLSTZIELPROFIL})
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { LISTBOXSELECT(); });
}
