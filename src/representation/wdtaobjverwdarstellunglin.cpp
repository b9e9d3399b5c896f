/*
 * Keeps the line page's radio group, the record's MODE field, the current code and a cached
 * preview picture in step, together with the sub-pages. The constructor and loadRecord read MODE
 * into the group and the current code. BUTTONCLICK writes the group's code back to MODE, informs
 * the window and the edge-signature page, then refreshes the sub-pages and the preview. SHOWBMP
 * maps a code to one of seven pictures loaded once in the constructor and redraws only when the
 * picture number changes, which mShown keeps between calls. While mCodes is empty, neither SHOWBMP
 * nor paintEvent draws anything.
 */
#include "representation/wdtaobjverwdarstellunglin.h"

#include "representation/pictureplace.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "frame/resources/pictures.h"
#include "settings/isenabled.h"

#include "platform/text/lettercase.h"
#include "xbase/table.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

namespace field = catalogue::field;

// The kind of designation the page serves.
constexpr int kLine = 2;

// The page's position in the window, and the edge-signature page's.
constexpr int kLineTab = 3;
constexpr int kEdgeSignatureTab = 6;

// The preview pictures, 1 to 7 in this order.
constexpr const char16_t *kPictureNames[] = {u"BMPOVDARSTLINIE",      u"BMPOVDARSTDOPPPOLY", u"BMPOVDARSTDOPPPOLYLI",
                                              u"BMPOVDARSTDREIPOLYLI", u"BMPOVDARSTPOLYBLOCK", u"BMPOVDARSTLINIEBLOCK",
                                              u"BMPOVDARSTLINIESTP"};

// The six codes whose 1-based positions linePosition reports and LINIENTYP receives.
const QStringList &lineCodes()
{
    static const QStringList codes{QStringLiteral("MARKI"),  QStringLiteral("MARKI2"), QStringLiteral("MARKI3"),
                                   QStringLiteral("MARKI6"), QStringLiteral("MARKI9"), QStringLiteral("MARK10")};
    return codes;
}

} // namespace

WDTAOBJVERWDARSTELLUNGLIN::WDTAOBJVERWDARSTELLUNGLIN(QWidget *owner, int id)
    : WDTAOBJVERWDARSTELLUNGLIN_FRM(owner, id)
{
    // As read: a code padded with blanks matches no button and draws nothing
    // until the first record change trims it.
    const QString mode = serverInUse() ? FieldGet(field::MODE).toString() : QString();
    RBGSW(mode);
    mCurrentCode = mode;
    // Filled before the first SHOWBMP below, because SHOWBMP returns without drawing while mCodes
    // is empty.
    mCodes = lineCodes();
    // Appended in kPictureNames order, so picture n of SHOWBMP is mPictures[n - 1]; each is made
    // at the preview place's size.
    for (const char16_t *name : kPictureNames)
        mPictures.append(frame::Pictures::bitmap(name, mBMPSW->size()));
    SHOWBMP(QStringLiteral("SW"), mCurrentCode, doubleSide());
}

QVariant WDTAOBJVERWDARSTELLUNGLIN::NOTIFY(int code, const QVariant &description)
{
    // A state refresh is answered here and never reaches the base; the check is skipped while this
    // page is the current tab, and runs when there is no window state.
    if (code == catalogue::kStateRefresh) {
        const catalogue::ObjectWindowState *window = state();
        if (!window || window->CURRENTTAB() != kLineTab)
            CHKCONTROLS();
        return {};
    }
    const QVariant answer = WDTAOBJVERWDARSTELLUNGLIN_FRM::NOTIFY(code, description);
    // The base handles a record change first, and the sub-pages get the notice only after it;
    // QPointer skips sub-pages already destroyed.
    if (code == catalogue::kRecordChanged) {
        for (const QPointer<MyDataWindow> &sub : mSubPages) {
            if (sub)
                sub->NOTIFY(code);
        }
    }
    return answer;
}

void WDTAOBJVERWDARSTELLUNGLIN::loadRecord()
{
    const xbase::Table *table = serverInUse() ? tableServer() : nullptr;
    const QString mode = table ? table->valueTrimmed(field::MODE).toString() : QString();
    // Any value without "MARK", including an empty one, counts as "MARKI" for the preview and
    // LINIENTYP, while the group still gets the trimmed, upper-cased value and may show no button.
    mCurrentCode = mode.contains(u"MARK") ? mode : QStringLiteral("MARKI");
    // Only MARKI2 needs the double-polyline side; the other codes get an invalid QVariant.
    SHOWBMP(QStringLiteral("SW"), mCurrentCode, mCurrentCode == u"MARKI2" ? doubleSide() : QVariant());
    if (catalogue::ObjectWindowState *window = state(); window && window->NTOPO() == kLine)
        window->LINIENTYP(linePosition(mCurrentCode));
    RBGSW(kv::upper(mode.trimmed()));
}

void WDTAOBJVERWDARSTELLUNGLIN::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWDARSTELLUNGLIN_FRM::BUTTONCLICK(event);
    catalogue::ObjectWindowState *window = state();
    const auto setSwEdgeSignature = [window](bool on) {
        if (window)
            window->LSWRS(on);
    };
    const QString sw = QStringLiteral("SW");
    // Each branch writes MODE, has page 6 re-check and sets LSWRS, in its own order; only
    // mRDBSWPOLYRS sets LSWRS true, and mRDBSWLINIE draws MARKI's picture before writing.
    if (event.is(mRDBSWLINIE)) {
        SHOWBMP(sw, QStringLiteral("MARKI"));
        notifyEdgeSignaturePage();
        setSwEdgeSignature(false);
        writeMode();
    } else if (event.is(mRDBSWDOPPELPOLY) || event.is(mRDBSWDREIPOLY)) {
        writeMode();
        notifyEdgeSignaturePage();
        setSwEdgeSignature(false);
    } else if (event.is(mRDBSWPOLYBLOCK) || event.is(mRDBSWPOLYRS) || event.is(mRDBSWPOLYSTP)) {
        writeMode();
        SHOWBMP(sw, RBGSW());
        notifyEdgeSignaturePage();
        setSwEdgeSignature(event.is(mRDBSWPOLYRS));
    }
    // Runs for every click, including buttons outside the group, taking the group's code as the
    // current one.
    mCurrentCode = RBGSW();
    CHKSUBSTELLPLATZ();
    if (window)
        window->LINIENTYP(linePosition(mCurrentCode));
    // At once, not at the next repaint: Qt repaints only the button clicked.
    SHOWBMP(sw, mCurrentCode, doubleSide());
}

void WDTAOBJVERWDARSTELLUNGLIN::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    // A missing window state is treated like NTOPO 99: everything is disabled, and the sub-pages
    // are disabled but neither shown nor hidden.
    const int kind = window ? window->NTOPO() : 99;
    if (kind == 99) {
        DISABLECONTROLS();
        for (const QPointer<MyDataWindow> &sub : mSubPages) {
            if (sub)
                sub->setEnabled(false);
        }
        return;
    }
    const bool line = kind == kLine;
    // Switched only when the group's enabled state differs from the wanted one, so repeated checks
    // change nothing.
    if (ISENABLED(mRBGSW) != line)
        setControlsEnabled(groupControls(), line);
    CHKSUBSTELLPLATZ();
}

void WDTAOBJVERWDARSTELLUNGLIN::CHKSUBSTELLPLATZ()
{
    const QString code = kv::upper(RBGSW());
    // Sub-page 0 for MARK10, 1 for MARKI3, 2 for MARKI2 and MARKI9, 3 for MARKI9: MARKI9 shows two
    // sub-pages, MARKI and MARKI6 none. Because of the upper-casing, "marki3" shows sub-page 1.
    const bool shown[SubPageCount] = {code == u"MARK10", code == u"MARKI3", code == u"MARKI2" || code == u"MARKI9",
                                      code == u"MARKI9"};
    for (int which = 0; which < SubPageCount; ++which) {
        MyDataWindow *sub = mSubPages[which];
        if (!sub)
            continue;
        if (shown[which]) {
            sub->show();
            sub->setEnabled(true);
        } else {
            // A hidden sub-page keeps its enabled state.
            sub->hide();
        }
    }
}

void WDTAOBJVERWDARSTELLUNGLIN::SHOWBMP(const QString &side, const QString &code, const QVariant &doubleSide)
{
    if (side != u"SW" || mCodes.isEmpty())
        return;
    int picture = 0;
    // Example: MARKI2 with RSFP1VSZ 1 gives picture 2, and with 0 or no record gives 3; MARKI9
    // gives 4. A code matching none exactly, such as "MARKI7", leaves picture 0 and returns.
    if (code == u"MARKI")
        picture = 1;
    else if (code == u"MARKI2")
        picture = doubleSide.isValid() && doubleSide.toDouble() == 1.0 ? 2 : 3;
    else if (code == u"MARKI3")
        picture = 5;
    else if (code == u"MARKI6")
        picture = 6;
    else if (code == u"MARKI9")
        picture = 4;
    else if (code == u"MARK10")
        picture = 7;
    // An unchanged picture is not redrawn, so the call from paintEvent costs nothing on most
    // paints.
    if (picture == 0 || picture == mShown)
        return;
    mShown = picture;
    mBMPSW->showPicture(mPictures.at(picture - 1));
}

QString WDTAOBJVERWDARSTELLUNGLIN::shownPicture() const
{
    // mShown 1 to 7 indexes kPictureNames from 0, the same order as mPictures.
    return mShown > 0 ? QString::fromUtf16(kPictureNames[mShown - 1]) : QString();
}

void WDTAOBJVERWDARSTELLUNGLIN::DESTROY()
{
    mPictures.clear();
    mCodes.clear();
    // Reset so that no picture counts as standing; with mCodes and mPictures empty, SHOWBMP and
    // paintEvent draw nothing afterwards.
    mShown = 0;
    mBMPSW->clear();
    WDTAOBJVERWDARSTELLUNGLIN_FRM::DESTROY();
}

int WDTAOBJVERWDARSTELLUNGLIN::linePosition(const QString &code)
{
    const QStringList &codes = lineCodes();
    for (int i = 0; i < codes.size(); ++i) {
        // Prefix match in list order: "MARKI" matches itself at 1, "MARKI9" gives 5, and "MARK" or
        // an empty code matches the first entry, giving 1.
        if (codes.at(i).startsWith(code))
            return i + 1;
    }
    return 0;
}

void WDTAOBJVERWDARSTELLUNGLIN::paintEvent(QPaintEvent *event)
{
    WDTAOBJVERWDARSTELLUNGLIN_FRM::paintEvent(event);
    // The side is read again whenever the page is exposed, so that a side
    // changed on the sub-page shows; unbound, the picture drawn last stands.
    if (!mCodes.isEmpty() && serverInUse())
        SHOWBMP(QStringLiteral("SW"), mCurrentCode, doubleSide());
}

void WDTAOBJVERWDARSTELLUNGLIN::writeMode()
{
    // Without a bound server the click changes the group but not MODE.
    if (serverInUse())
        FieldPut(field::MODE, RBGSW());
}

void WDTAOBJVERWDARSTELLUNGLIN::notifyEdgeSignaturePage()
{
    if (const catalogue::ObjectWindowState *window = state()) {
        // Does nothing when the window has no page at position 6.
        if (catalogue::CataloguePage *edgeSignatures = window->page(kEdgeSignatureTab))
            edgeSignatures->NOTIFY(catalogue::kRecheck);
    }
}

QVariant WDTAOBJVERWDARSTELLUNGLIN::doubleSide() const
{
    // Without a server, the invalid QVariant makes SHOWBMP pick picture 3 for MARKI2.
    return serverInUse() ? FieldGet(field::RSFP1VSZ) : QVariant();
}
