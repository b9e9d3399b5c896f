#pragma once

#include "representation/wdtaobjverwdarstellunglin_frm.h"

#include <QPixmap>
#include <QStringList>

// The line page "linear", position 3 of the object-management window: for a
// line designation one of six ways of drawing it (the line code, stored in
// MODE), with a preview picture of the chosen way. It tells the window the
// code's position (LINIENTYP) and whether the black-and-white edge signature
// applies (LSWRS), and has the edge-signature page re-check itself after a
// choice. Its sub-pages on the right edit the parameters of some codes; they
// are bound and unbound with the page (MySubDataWindow) and get its
// record-change notice, so they show the current record whenever the page is
// in front, and the window's bulk work moves the table without them.
class WDTAOBJVERWDARSTELLUNGLIN : public WDTAOBJVERWDARSTELLUNGLIN_FRM
{
    Q_OBJECT

public:
    // The page of the owner window, bound to its server: the group shows the
    // record's MODE as read, and the preview follows it.
    explicit WDTAOBJVERWDARSTELLUNGLIN(QWidget *owner, int id = 0);

    // 3: the current code from MODE (no "MARK" counts as "MARKI"), its
    // preview, LINIENTYP for a line, the group from MODE, then the enabling
    // check; the sub-pages get the notice too. 9999 goes not to the base: the
    // check runs only while another page is in front.
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // A code button writes MODE and the window's LSWRS, draws its preview and
    // has the edge-signature page re-check itself, each in the order of its
    // button; then every click takes the group's code as the current one,
    // shows its sub-pages, sets LINIENTYP and redraws the preview.
    void BUTTONCLICK(const catalogue::ControlEvent &event) override;

    // Nothing on a group or without a record (the sub-pages disabled as
    // wholes, their visibility kept); the group and the preview on for a
    // line only, changed only when they differ; then the sub-pages.
    void CHKCONTROLS() override;

    // Shows, and enables, the sub-pages of the group's code; hides the others.
    void CHKSUBSTELLPLATZ();

    // Picks the preview of a code for the side "SW": for "MARKI2" by the side
    // of the double polyline (1 right, else left). Another side, or a code
    // none of the six is exactly, leaves the picture standing.
    void SHOWBMP(const QString &side, const QString &code, const QVariant &doubleSide = {});

    // Releases the pictures, then the base.
    void DESTROY() override;

    // The code the preview and LINIENTYP follow.
    QString currentCode() const { return mCurrentCode; }

    // The name of the picture standing in the preview; empty when none.
    QString shownPicture() const;

    // The position in the six-code list of the first code that begins with a
    // code (its own for each of the six); 0 when none does.
    static int linePosition(const QString &code);

protected:
    void loadRecord() override;

    // The record's side of the double polyline is read again whenever the
    // page is exposed, so a side changed on the sub-page shows in the preview.
    void paintEvent(QPaintEvent *event) override;

private:
    // MODE := the group's value, in the record buffer.
    void writeMode();

    // Has the edge-signature page (position 6) re-check itself.
    void notifyEdgeSignaturePage();

    // The record's side of the double polyline; none without a record.
    QVariant doubleSide() const;

    QString mCurrentCode;
    QStringList mCodes;          // the six codes in list order, once made
    QList<QPixmap> mPictures;    // the seven previews at the size of their place
    int mShown = 0;              // the picture standing, 1 to 7; 0 none
};
