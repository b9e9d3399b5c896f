#pragma once

#include "representation/wdtaobjverwdarstellung_frm.h"

#include <QBrush>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The area page "flächenhaft", position 2 of the object-management window:
// for an area it chooses how each version is drawn, from ten variants, stored
// in MODE as the black-and-white code in characters 1 and 2, "_" and the
// colour code in characters 4 and 5 ("HA_FL"). A choice sets the window's
// variant flags of its version at once, so that the other pages follow it
// within one tick, before the record is saved. The neutral boxes write
// DARST_N_SW and DARST_N_F ("1"/"0"). A picture beside each group shows the
// chosen variant.
class WDTAOBJVERWDARSTELLUNG : public WDTAOBJVERWDARSTELLUNG_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server (INIT): the hidden
    // controls put away, the pictures made and drawn for the current MODE.
    explicit WDTAOBJVERWDARSTELLUNG(QWidget *owner, int id = 0);

    // The whole code last loaded or combined, and its two parts.
    QString CMODE() const { return mMode; }
    QString CMODESW() const { return mModeSw; }
    QString CMODEF() const { return mModeColour; }

    // A variant button or a neutral box was clicked; nothing while the window is BUSY.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // Everything off unless the designation is an area; then everything on
    // but the neutral box of a version drawn "UM" or "HF".
    void CHKCONTROLS() override;

    // Draws the picture at a position of the code list (1 to 10) on a side,
    // "SW" or "F"; 0 is taken as 9. The picture places repaint themselves
    // whenever the page is painted.
    void SHOWBMP(QStringView side, int index);

    // The position of the picture a side shows (1 to 10); 0 before the first.
    int shownPicture(QStringView side) const;

    // Lets go of the pictures and the brush (the places then show nothing), then the base.
    void DESTROY() override;

protected:
    // Reads MODE and the neutral fields into the groups, boxes and pictures.
    void loadRecord() override;

private:
    // The position of the first code of the list that begins with the text
    // (an empty text finds "FL" at 1); 0 when none does.
    int codePosition(const QString &code) const;

    // Reads MODE into CMODE, CMODESW and CMODEF.
    void readMode();

    // A text field of the current record without its trailing blanks; empty
    // when the page is not bound or the table lacks the field.
    QString fieldText(QStringView field) const;

    // Puts a value into a field of the current record when the table has that field.
    void putField(QStringView field, const QString &value);

    QString mMode;
    QString mModeSw;
    QString mModeColour;
    QStringList mCodes;      // "FL", "HA", ... "KO": the variants in picture order
    QList<QPixmap> mPictures; // the pictures in code-list order; "keine" has none
    QBrush mGrey;             // the fill of "keine"
    int mShownSw = 0;
    int mShownColour = 0;
};
