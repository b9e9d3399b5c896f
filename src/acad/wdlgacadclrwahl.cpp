#include "acad/wdlgacadclrwahl.h"

#include "platform/cadcontrols/acicolorpicker.h"
#include "platform/cadcontrols/acipalette.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/ui/uiservices.h"

#include <QLabel>

namespace {

// What a refused logical colour becomes.
constexpr int kReplacement = 7;

} // namespace

WDLGACADCLRWAHL::WDLGACADCLRWAHL(QWidget *owner, int colour, bool byLayer, bool byBlock)
    : WDLGACADCLRWAHL_FRM(owner)
    , mFarbe(colour)
    , mByLayer(byLayer)
    , mByBlock(byBlock)
{
    if (mOCXACADCOLOR->CreateControl(cadcontrols::kColorPickerProgId))
        mPicker = mOCXACADCOLOR->control<cadcontrols::AciColorPicker>();
    if (mPicker) {
        mPicker->AllowMetaColor(byLayer || byBlock);
        mPicker->AddColorIndex(mFarbe);
        mPicker->SetSelColorIndex(mFarbe);
        connect(mPicker, &cadcontrols::AciColorPicker::OnSelChange, this, [this] { OCXACADCOLORONSELCHANGE(); });
    } else {
        kv::ui().messages->show({.text = QStringLiteral("Ich konnte das Modul für die Farbauswahl nicht initialisieren!"),
                                 .caption = QStringLiteral("Fehler")});
        mEndedAtStart = true;
        EndDialog(2);
    }
    showColour();
}

void WDLGACADCLRWAHL::showColour()
{
    mFTFARBNR->setText(QString::number(mFarbe));
}

int WDLGACADCLRWAHL::CHKCOLORINDEX(std::optional<int> colour)
{
    if (!colour)
        return 0;
    QString refused;
    if (*colour == cadcontrols::kByLayer && !mByLayer)
        refused = QStringLiteral("VonLayer");
    else if (*colour == cadcontrols::kByBlock && !mByBlock)
        refused = QStringLiteral("VonBlock");
    if (refused.isEmpty())
        return *colour;
    kv::ui().messages->show({.owner = this,
                             .text = refused + QStringLiteral(" ist keine gültige Auswahl!\r\n"
                                                              "Ich setze den Farbwert statt dessen auf ")
                                     + QString::number(kReplacement),
                             .caption = QStringLiteral("Farbauswahl"),
                             .icon = kv::MessageIcon::Warning});
    return kReplacement;
}

void WDLGACADCLRWAHL::OCXACADCOLORONSELCHANGE()
{
    const int colour = CHKCOLORINDEX(mPicker->GetSelColorIndex());
    mPicker->SetSelColorIndex(colour);
    mFarbe = colour;
    showColour();
}

void WDLGACADCLRWAHL::PBOK()
{
    EndDialog(1);
}

void WDLGACADCLRWAHL::PBCANCEL()
{
    EndDialog(2);
}

void WDLGACADCLRWAHL::reject()
{
    PBCANCEL();
}

int WDLGACADCLRWAHL::exec()
{
    return mEndedAtStart ? result() : WDLGACADCLRWAHL_FRM::exec();
}
