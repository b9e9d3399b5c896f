/*
 * Ties the parking-space form to its record. A record change refreshes the block preview and sets
 * the width edits' enabling from ST_ANPASS. A variant button writes "1" or "0" into ST_ANPASS and
 * switches the same edits. The two "..." buttons let the user choose a block name into an edit and
 * its field. The preview sits on the form's OCXPREVIEW site and draws the name in ST_BLK's edit.
 */
#include "representation/wdtasubstellplatz.h"

#include "catalogue/services/designationtable.h"

#include "xbase/fieldvalue.h"

#include <QLineEdit>
#include <QRadioButton>

namespace field = catalogue::field;

WDTASUBSTELLPLATZ::WDTASUBSTELLPLATZ(catalogue::CataloguePage *page, int id)
    : WDTASUBSTELLPLATZ_FRM(page, id)
    , mPreview(mOCXPREVIEW)
{
}

QVariant WDTASUBSTELLPLATZ::NOTIFY(int code, const QVariant &description)
{
    const QVariant answer = WDTASUBSTELLPLATZ_FRM::NOTIFY(code, description);
    if (code == NOTIFYRECORDCHANGE) {
        SHOWVORANSICHT();
        // The stored code may carry trailing blanks, and "1 " would match neither variant, so the
        // edits would keep their old enabling.
        switchWidths(xbase::withoutTrailingBlanks(FieldGet(field::ST_ANPASS).toString()));
    }
    return answer;
}

void WDTASUBSTELLPLATZ::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTASUBSTELLPLATZ_FRM::BUTTONCLICK(event);
    // A click on any other control gives the empty text and leaves the field untouched.
    const QString variant = event.is(mRDBOPTIMAL) ? QStringLiteral("1")
                            : event.is(mRDBIDEAL) ? QStringLiteral("0")
                                                  : QString();
    if (variant.isEmpty())
        return;
    FieldPut(field::ST_ANPASS, variant);
    switchWidths(variant);
}

void WDTASUBSTELLPLATZ::switchWidths(const QString &variant)
{
    // An empty or unknown code, as on a record with no variant set, keeps the current enabling.
    if (variant != u"1" && variant != u"0")
        return;
    const bool fitted = variant == u"1";
    mST_MINBR->setEnabled(fitted);
    mST_MAXBR->setEnabled(fitted);
    mST_IDLBR->setEnabled(!fitted);
}

void WDTASUBSTELLPLATZ::PBSUCHEDWG()
{
    if (!chooseBlock(mST_BLK, field::ST_BLK))
        return;
    SHOWVORANSICHT();
    // Only the user's own choice moves the focus: a record load leaves it
    // where it is, so that keys meant for the tree never reach the name.
    mST_BLK->setFocus();
}

void WDTASUBSTELLPLATZ::PBSUCHEDWGBAUM()
{
    // The tree-grating block has no preview, so the chooser's result is not needed.
    chooseBlock(mST_BAUMBLK, field::ST_BAUMBLK);
}

void WDTASUBSTELLPLATZ::SHOWVORANSICHT()
{
    mPreview.showBlock(supportPath(), mST_BLK->text().trimmed());
}

cadcontrols::DwgThumbnailWidget *WDTASUBSTELLPLATZ::thumbnail() const
{
    return mPreview.thumbnail();
}
