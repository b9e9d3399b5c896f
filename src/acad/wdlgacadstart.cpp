#include "acad/wdlgacadstart.h"

#include "acad/getacadprototyp.h"
#include "acad/newdrawingowner.h"
#include "acad/programsettings.h"

#include "options/extrasoptions.h"

#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"
#include "xbase/fieldvalue.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

WDLGACADSTART::WDLGACADSTART(acad::NewDrawingOwner &owner)
    : WDLGACADSTART_FRM(owner.ownerWindow())
    , mOwner(owner)
{
    mSLE_PROTOTYP->setText(acad::extrasString(options::kCadTemplate));
    if (mSLE_PROTOTYP->text().isEmpty())
        mSLE_PROTOTYP->setText(acad::programIniString(QStringLiteral("ACAD"), QStringLiteral("Prototyp")));
    if (mSLE_PROTOTYP->text().isEmpty())
        mCHKB_PROTOTYP->setEnabled(false);
    Center();
}

QString WDLGACADSTART::ZEICHNUNGSNAME() const
{
    return mSLE_ZEICHNUNGSNAME->text();
}

void WDLGACADSTART::ZEICHNUNGSNAME(const QString &name)
{
    mSLE_ZEICHNUNGSNAME->setText(name);
}

QString WDLGACADSTART::PROTOTYP() const
{
    return mSLE_PROTOTYP->text();
}

QString WDLGACADSTART::PROTOTYP(const QString &file)
{
    mSLE_PROTOTYP->setText(file);
    return file;
}

void WDLGACADSTART::EDITCHANGE(QLineEdit *control)
{
    // A name of blanks counts: only the empty name cannot be confirmed.
    if (control == mSLE_ZEICHNUNGSNAME)
        mPB_OK->setEnabled(!control->text().isEmpty());
    else if (control == mSLE_PROTOTYP)
        mCHKB_PROTOTYP->setEnabled(!control->text().isEmpty());
}

void WDLGACADSTART::BUTTONCLICK(QCheckBox *control)
{
    if (control != mCHKB_PROTOTYP)
        return;
    const bool ignored = control->isChecked();
    mSLE_PROTOTYP->setEnabled(!ignored);
    mPB_PROTOTYP->setEnabled(!ignored);
}

void WDLGACADSTART::PB_PROTOTYP()
{
    // Cancelling the chooser empties the field too.
    PROTOTYP(GETACADPROTOTYP(this));
}

void WDLGACADSTART::PB_OK()
{
    const bool ignored = mCHKB_PROTOTYP->isChecked();
    mOwner.CZEICHNUNG(ZEICHNUNGSNAME());
    mOwner.LPROTOTYP(!ignored);
    if (!ignored) {
        const QString file = xbase::withoutTrailingBlanks(PROTOTYP());
        if (!file.isEmpty() && !winpath::Environment::instance().isFile(file)) {
            kv::ui().messages->show({.owner = this,
                                     .text = QStringLiteral("Die eingestellte Zeichnungsvorlagendatei\r\n") + file
                                             + QStringLiteral("\r\nexistiert nicht!\r\n"
                                                              "Ich starte die neue Zeichnung ohne Zeichnungsvorlagendatei!"),
                                     .caption = QStringLiteral("Zeichnungsvorlagendatei"),
                                     .icon = kv::MessageIcon::Warning});
            PROTOTYP(QString());
        }
    }
    EndDialog(1);
}

void WDLGACADSTART::PB_ABBRUCH()
{
    mOwner.CZEICHNUNG(QString());
    EndDialog(0);
}
