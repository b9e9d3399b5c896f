#pragma once

#include "representation/hatchstyle.h"
#include "representation/wdtaobjverwschraff_frm.h"

#include "platform/automation/automationtags.h"

// The hatch page "Schraffur", position 5 of the object-management window: the
// hatch pattern of an area drawn hatched (HA, HF), with its style, angle,
// factor and colour, once per half. The user picks a pattern file of the
// support path and a pattern in it, which goes to the half chosen under
// "Schraffurmusterdatei" and shows in that half's preview.
class WDTAOBJVERWSCHRAFF : public WDTAOBJVERWSCHRAFF_FRM
{
    Q_OBJECT

public:
    // INIT: the page of the owner window, bound to its server: the file list
    // of the owner's support folders, picks going to the black-and-white
    // half, that half's style shown from the record (a name without style
    // shows "äußerer" and is left as it is: opening writes nothing), and the
    // previews with the finer angle list when the preview control exists.
    explicit WDTAOBJVERWSCHRAFF(QWidget *owner, int id = 0);

    // The pattern file last chosen in LSTFILES; empty until one is chosen.
    const QString &MUSTERDATEI() const { return mMusterdatei; }

    // Runs the enabling check when the page comes to the front.
    void SHOW() override { CHKCONTROLS(); }

    // Nothing when the designation is no area hatched in either half; else
    // the lists and buttons, and the half chosen under "Schraffurmusterdatei"
    // when the record hatches it.
    void CHKCONTROLS() override;

    // Releases the two previews, then the base.
    void DESTROY() override;

    // A style button writes its suffix to its half's name.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // A file chosen in LSTFILES: its patterns fill LSTMUSTER.
    void LISTBOXSELECT(const catalogue::ControlEvent &event) override;

    // A pattern double-clicked in LSTMUSTER goes to the chosen half.
    void LISTBOXCLICK(const catalogue::ControlEvent &event) override;

    // "Liste aktualisieren": the file list of the support path as the CAD
    // system gives it now.
    Q_INVOKABLE KV_COMMAND void PBLISTE();

    // Starts the CAD system's hatch generator; an error on the way is shown
    // as the warning "Schraffurgeneratorvorschau".
    Q_INVOKABLE KV_COMMAND void PBZAGEN();

    // The colour dialog for each half's colour.
    Q_INVOKABLE KV_COMMAND void PBCOLOR();
    Q_INVOKABLE KV_COMMAND void PBCOLOR_F();

    // Replaces LSTFILES by the pattern files ("*.PAT", any case) of the
    // support folders, each folder with drive and trailing backslash; a file
    // in two folders is listed twice. Nothing is selected afterwards; the
    // pattern list and MUSTERDATEI stay.
    void FILLFILELIST(const QStringList &supportPath);

    // Replaces LSTMUSTER by the patterns of a pattern file, opened for reading
    // only; a file that cannot be read or is refused gives an empty list (the
    // trace says why).
    void READSCHRAFFMUSTER(const QString &path);

protected:
    // Shows the record's names, angles and styles; writes nothing.
    void loadRecord() override;

private:
    // Shows the style of a name on a half's buttons; none for None.
    static void showStyle(const Half &half, representation::HatchStyle style);

    // The style pressed on a half; None when none is.
    static representation::HatchStyle pressedStyle(const Half &half);

    // The half a pick goes to, and its fields.
    bool pickingColour() const { return RBGMUSTER() == u"2"; }

    // Shows a half's angle as stored but for the blanks after it, its item
    // chosen where the list has it.
    void showAngle(WINKELCOMBO *angle, QStringView field) const;

    QString mMusterdatei;
};
