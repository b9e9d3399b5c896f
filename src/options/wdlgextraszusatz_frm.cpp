#include "options/wdlgextraszusatz_frm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The sunken line beside a section heading; the text it carries never shows.
QFrame *sunkenLine(QWidget *page, const QString &text)
{
    auto *line = new QFrame(page);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setAccessibleName(text);
    return line;
}

} // namespace

WDLGEXTRASZUSATZ_FRM::WDLGEXTRASZUSATZ_FRM(WDLGEXTRAS *owner)
    : ExtrasPage(owner, QStringLiteral("wdlgExtrasZusatz_FRM"))
{
    SetFormSize(292, 170);

    mTXT3 = place(new QLabel(QStringLiteral("Rasterprogramm"), this), "TXT3", {7, 8, 58, 8});
    mTXT4 = place(sunkenLine(this, QStringLiteral("RahmenRaster")), "TXT4", {66, 12, 219, 1});
    mFT_RASTER = place(new QLabel(QStringLiteral("Hersteller:"), this), "FT_RASTER", {17, 26, 50, 8});
    mCBRASTER = place(new QComboBox(this), "CBRASTER", {70, 24, 150, 14}, "Liste der Rasterpogramme");
    mFTRASTERPFAD = place(new QLabel(QStringLiteral("Verzeichnis:"), this), "FTRASTERPFAD", {17, 45, 50, 8});
    mSLERASTER = place(new QLineEdit(this), "SLERASTER", {70, 42, 190, 14},
                       "Installationsverzeichnis der Rastersoftware");
    mPBRASTER = place(new QPushButton(QStringLiteral("..."), this), "PBRASTER", {264, 42, 18, 14},
                      "Rastersoftware suchen");
    mCHKRASTER = place(new QCheckBox(QStringLiteral("Rastersoftware immer laden"), this), "CHKRASTER", {70, 62, 150, 10},
                       "Anklicken, wenn das gewählte Rasterprogramm bei jedem AutoCAD-Start geladen werden soll");

    mTXT5 = place(new QLabel(QStringLiteral("SICAD-Konvertierung"), this), "TXT5", {7, 88, 74, 8});
    mTXT6 = place(sunkenLine(this, QStringLiteral("Rahmen SICAD")), "TXT6", {82, 92, 203, 1});
    mFT_SICAD = place(new QLabel(QStringLiteral("Verzeichnis:"), this), "FT_SICAD", {17, 107, 50, 8});
    mSLESICAD = place(new QLineEdit(this), "SLESICAD", {70, 104, 190, 14},
                      "Installationsverzeichnis des SICAD-Konviertierungsprogramms");
    mPBSICAD = place(new QPushButton(QStringLiteral("..."), this), "PBSICAD", {264, 104, 18, 14},
                     "SICAD-Konvertierungsprogramm suchen");

    for (QLineEdit *field : {mSLERASTER, mSLESICAD})
        connect(field, &QLineEdit::textChanged, this, [this] { EDITCHANGE(); });
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{mPBRASTER, mCHKRASTER, mPBSICAD})
        connect(button, &QAbstractButton::clicked, this, [this, button] { BUTTONCLICK(button); });
    // A choice of the user; the page's own selection while it loads is none.
    connect(mCBRASTER, &QComboBox::activated, this, [this] { LISTBOXSELECT(); });
}
