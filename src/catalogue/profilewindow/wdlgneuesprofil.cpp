/*
 * Runs the profile name and description dialog on top of its form. The constructor sets the
 * caption by mode, ties OK's enabled state to the name field and centres the dialog. PBOK checks
 * that both texts can be stored before ending with kOk. The description is converted between the
 * editor's LF line ends and CR LF.
 */
#include "catalogue/profilewindow/wdlgneuesprofil.h"

#include "catalogue/services/currentprofile.h"

#include "gui/storabletext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

WDLGNEUESPROFIL::WDLGNEUESPROFIL(QWidget *owner, int mode)
    : WDLGNEUESPROFIL_FRM(owner)
{
    // Any other mode keeps the form's caption "Profil".
    if (mode == 1)
        setWindowTitle(QStringLiteral("Profil erstellen"));
    else if (mode == 2)
        setWindowTitle(QStringLiteral("Profil ändern"));
    connect(mSLENAME, &QLineEdit::textChanged, this, &WDLGNEUESPROFIL::enableOk);
    enableOk();
    Center();
}

QString WDLGNEUESPROFIL::PROFILNAME() const
{
    return mSLENAME->text();
}

void WDLGNEUESPROFIL::PROFILNAME(const QString &name)
{
    mSLENAME->setText(name);
    if (name == catalogue::kStandardProfile)
        mSLENAME->setEnabled(false);
}

void WDLGNEUESPROFIL::setNameLength(int length)
{
    mSLENAME->setMaxLength(length);
}

QString WDLGNEUESPROFIL::PROFILINFO() const
{
    // For example, "a\nb" becomes "a\r\nb"; the setter below reverses this, so text keeps its line
    // ends across a round trip.
    return mMLEINFO->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void WDLGNEUESPROFIL::PROFILINFO(const QString &info)
{
    mMLEINFO->setPlainText(QString(info).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void WDLGNEUESPROFIL::PBOK()
{
    // PBOK can be called without a click; while the name is blank it ends nothing.
    if (!mPBOK->isEnabled())
        return;
    // The name is checked before the description; either refusal leaves the dialog open.
    if (!kv::acceptStorableText(this, windowTitle(), QStringLiteral("Name"), PROFILNAME())
        || !kv::acceptStorableText(this, windowTitle(), QStringLiteral("Beschreibung"), PROFILINFO()))
        return;
    EndDialog(kOk);
}

void WDLGNEUESPROFIL::PBABBRUCH()
{
    EndDialog(kCancel);
}

void WDLGNEUESPROFIL::reject()
{
    PBABBRUCH();
}

// A profile without a name could not be told apart in the list.
void WDLGNEUESPROFIL::enableOk()
{
    const bool named = !mSLENAME->text().trimmed().isEmpty();
    // The button is touched only when its state actually changes.
    if (mPBOK->isEnabled() != named)
        mPBOK->setEnabled(named);
}
