/*
 * Runs the hatch page's pattern picking and keeps the two halves' names in step with their style
 * buttons. A file chosen in LSTFILES fills LSTMUSTER and is kept in mMusterdatei. A later pattern
 * pick joins that file into the preview's pattern reference, so a file must be chosen before a
 * pattern for the preview to show. Which half receives a pick depends on the RBGMUSTER target.
 * CHKCONTROLS switches each half on only when it is the target and its hatch flag is set. Style
 * clicks and pattern picks write the half's name field at once, while opening and record loads
 * only show values.
 */
#include "representation/wdtaobjverwschraff.h"

#include "representation/winkelcombo.h"

#include "catalogue/pages/objectwindowstate.h"
#include "catalogue/services/designationtable.h"

#include "gui/strarr.h"
#include "settings/normalizedirpath.h"

#include "acad/acadcmd.h"
#include "acad/acadgetprop.h"
#include "acad/acadsetprop.h"
#include "acad/acadshow.h"
#include "acad/commandstrings.h"
#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/hatchpatternfile.h"
#include "platform/cadcontrols/hatchpatternfolders.h"
#include "platform/cadcontrols/hatchpatternwidget.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/uiservices.h"
#include "xbase/fieldvalue.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Failures in reading the support path or a pattern file are reported only as debug traces in this
// category.
Q_LOGGING_CATEGORY(lcHatchPage, "korvanel.representation")

namespace field = catalogue::field;
using representation::HatchStyle;

// The kind of designation the page serves.
constexpr int kArea = 1;

// Each list item keeps its value under this role: in LSTFILES the folder that LISTBOXSELECT joins
// to the item text to form the path, and in LSTMUSTER the pattern name.
constexpr int kValueRole = Qt::UserRole;

// Replaces a list's entries at once, in the order given, nothing selected:
// the refill is no choice of the user's.
void fillList(QListWidget *list, const QList<cadcontrols::ListBoxEntry> &entries)
{
    // Signals stay blocked while the list is cleared and refilled, so the refill raises no
    // selection-change signals along the way.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const cadcontrols::ListBoxEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(kValueRole, entry.value);
    }
    list->setCurrentRow(-1);
}

// Returns the hatch widget hosted in a half's site; every caller tests the result before using it.
cadcontrols::HatchPatternWidget *hatchPreview(const cadcontrols::ControlSite *site)
{
    return site->control<cadcontrols::HatchPatternWidget>();
}

} // namespace

WDTAOBJVERWSCHRAFF::WDTAOBJVERWSCHRAFF(QWidget *owner, int id)
    : WDTAOBJVERWSCHRAFF_FRM(owner, id)
{
    // The folders the window read from the CAD system moments ago: asking
    // again would keep a busy CAD system's wait twice in the opening.
    FILLFILELIST(supportPath());
    // Picks start out going to the black-and-white half, which is also the half CHKCONTROLS leaves
    // on.
    RBGMUSTER(QStringLiteral("1"));
    // A name without style shows the style a pick would give; the record stays
    // as it is until the user picks or clicks.
    const HatchStyle style = representation::blackWhiteStyle(FieldGet(field::HPNAME).toString());
    // The constructor shows only the black-and-white half's style; a name whose style is None
    // shows Outer pressed, though the field is not changed.
    showStyle(mSw, style == HatchStyle::None ? HatchStyle::Outer : style);

    // The colour preview and both finer angle lists are set up only when the black-and-white
    // control is created; the colour control's own result is not checked, and the null test in
    // hatchPreview covers it.
    if (mSw.preview->CreateControl(cadcontrols::kHatchPatternProgId)) {
        mColour.preview->CreateControl(cadcontrols::kHatchPatternProgId);
        for (const Half *half : {&mSw, &mColour}) {
            if (cadcontrols::HatchPatternWidget *preview = hatchPreview(half->preview))
                preview->Metric(true);
            half->angle->FILLWINKEL(15);
        }
    }
    // The angles are shown after the lists are filled, so findText can match one of the new items.
    showAngle(mSw.angle, field::HPANG);
    showAngle(mColour.angle, field::HPANG_F);
}

void WDTAOBJVERWSCHRAFF::showAngle(WINKELCOMBO *angle, QStringView field) const
{
    // The binding shows the angle; the list goes on from it where it is one
    // of the items (" 30").
    const QString text = xbase::withoutTrailingBlanks(FieldGet(field).toString());
    const int item = angle->findText(text);
    if (item >= 0)
        angle->setCurrentIndex(item);
    // The edit text is set after the index because setCurrentIndex puts the item's text into an
    // editable combo; an angle not in the list still shows as stored.
    angle->setEditText(text);
}

void WDTAOBJVERWSCHRAFF::loadRecord()
{
    mSw.name->setText(xbase::withoutTrailingBlanks(FieldGet(field::HPNAME).toString()));
    mColour.name->setText(xbase::withoutTrailingBlanks(FieldGet(field::HPNAME_F).toString()));
    showAngle(mSw.angle, field::HPANG);
    showAngle(mColour.angle, field::HPANG_F);
    // The styles are read from the names just placed in the edits, each half by its own rule;
    // unlike the constructor, a name without a style leaves no button pressed.
    showStyle(mSw, representation::blackWhiteStyle(mSw.name->text()));
    showStyle(mColour, representation::colourStyle(mColour.name->text()));
}

void WDTAOBJVERWSCHRAFF::CHKCONTROLS()
{
    const catalogue::ObjectWindowState *window = state();
    const bool sw = window && window->LSWSCHRAFF();
    const bool colour = window && window->LFARBSCHRAFF();
    // The whole page is switched off when there is no window, when the designation is not an area,
    // or when neither hatch flag is set.
    if (!window || window->NTOPO() != kArea || (!sw && !colour)) {
        DISABLECONTROLS();
        return;
    }
    // Everything is enabled first, then parts are switched off again: with both flags set and
    // RBGMUSTER "2", both target buttons stay on but only the colour half's controls do.
    ENABLECONTROLS();
    if (!sw)
        mRDBSW->setEnabled(false);
    if (!sw || RBGMUSTER() != u"1")
        setControlsEnabled(mSw.controls(), false);
    if (!colour)
        mRDBFARBE->setEnabled(false);
    if (!colour || RBGMUSTER() != u"2")
        setControlsEnabled(mColour.controls(), false);
}

void WDTAOBJVERWSCHRAFF::DESTROY()
{
    for (const Half *half : {&mSw, &mColour})
        delete half->preview->control();
    WDTAOBJVERWSCHRAFF_FRM::DESTROY();
}

void WDTAOBJVERWSCHRAFF::BUTTONCLICK(const catalogue::ControlEvent &event)
{
    WDTAOBJVERWSCHRAFF_FRM::BUTTONCLICK(event);
    const auto *button = event.control<QAbstractButton>();
    for (const Half *half : {&mSw, &mColour}) {
        // Only a click on one of a half's style buttons acts here; other buttons are handled only
        // by the base handler.
        if (!button || button->group() != half->styles)
            continue;
        const QString name = representation::withStyle(half->name->text(), pressedStyle(*half));
        half->name->setText(name);
        // The styled name goes to both the edit and the half's field, so the record follows each
        // style click.
        FieldPut(half == &mSw ? field::HPNAME : field::HPNAME_F, name);
    }
}

void WDTAOBJVERWSCHRAFF::LISTBOXSELECT(const catalogue::ControlEvent &event)
{
    const QListWidgetItem *file = mLSTFILES->currentItem();
    // Events from other controls, and a selection with no current item (as after fillList), do
    // nothing.
    if (!event.is(mLSTFILES) || !file)
        return;
    const QString path = file->data(kValueRole).toString() + file->text();
    READSCHRAFFMUSTER(path);
    // The path is stored even if reading failed; LISTBOXCLICK builds the preview reference from
    // it.
    mMusterdatei = path;
}

void WDTAOBJVERWSCHRAFF::LISTBOXCLICK(const catalogue::ControlEvent &event)
{
    const QListWidgetItem *pattern = mLSTMUSTER->currentItem();
    if (!event.is(mLSTMUSTER) || !pattern)
        return;
    // With RBGMUSTER "2" the colour half and its _F fields receive the pick; any other value,
    // including no choice, sends it to the black-and-white half.
    const bool colour = pickingColour();
    const Half &half = colour ? mColour : mSw;
    const QStringView nameField = colour ? field::HPNAME_F : field::HPNAME;
    const QString name = pattern->data(kValueRole).toString();
    const HatchStyle pressed = pressedStyle(half);
    // When no style is pressed, Outer is used, and the Outer button is pressed further down to
    // match.
    const HatchStyle style = pressed == HatchStyle::None ? HatchStyle::Outer : pressed;
    const QString named = name + representation::styleSuffix(style);
    // A name cut by the table would lose its style, which the drawing side reads.
    if (refusesName(nameField, named,
                    {QStringLiteral("Muster"), QStringLiteral("Der Mustername"),
                     QStringLiteral("Das Muster bleibt, wie es ist.")}))
        return;
    // Nothing changes if refusesName stops the pick; otherwise the edit briefly holds the bare
    // name, and the preview receives file F and pattern P as "F(P)".
    half.name->setText(name);
    if (cadcontrols::HatchPatternWidget *preview = hatchPreview(half.preview))
        preview->Pattern(mMusterdatei + u'(' + name + u')');
    if (pressed == HatchStyle::None)
        half.outer->setChecked(true);
    half.name->setText(named);
    FieldPut(nameField, named);
    const QStringView colourField = colour ? field::HPCOLOR_F : field::HPCOLOR;
    // "255" is written to the colour only when the half's colour field is blank; a colour already
    // set is kept.
    if (FieldGet(colourField).toString().trimmed().isEmpty()) {
        half.colour->setText(QStringLiteral("255"));
        FieldPut(colourField, QStringLiteral("255"));
    }
}

void WDTAOBJVERWSCHRAFF::PBLISTE()
{
    QStringList folders;
    try {
        // With the error handler silenced, a failed read leaves folders empty, so FILLFILELIST
        // clears the list rather than keeping the old one.
        const kv::ErrorHandlerScope quiet(nullptr);
        const StrArr parts(ACADGETPROP(QStringLiteral("SUPPORTPATH")).toString(), QStringLiteral(";"));
        folders = parts.AStrings();
    } catch (const kv::Error &error) {
        qCDebug(lcHatchPage).noquote() << "PBLISTE: no support path:" << error.toString();
    }
    // Empty parts name no folder, as in the window's own reading of the path.
    folders.removeAll(QString());
    FILLFILELIST(folders);
}

void WDTAOBJVERWSCHRAFF::PBZAGEN()
{
    // A throw at any step skips the remaining steps.
    try {
        // Only the page's own warning tells of a failure.
        const kv::ErrorHandlerScope quiet(nullptr);
        ACADSETPROP(QStringLiteral("VISIBLE"), true);
        ACADSHOW();
        ACADCMD(acad::cmd::HG1());
    } catch (const kv::Error &error) {
        // The warning joins its lines with CR LF, and the error description appears in parentheses
        // on the second line.
        const QStringList lines{QStringLiteral("Beim Start des Schraffurgenerators ist ein Fehler aufgetreten."),
                                u'(' + error.description() + u')',
                                QStringLiteral("Bitte überprüfen Sie, ob AutoCAD Map"),
                                QStringLiteral("noch eine Eingabe erwartet und "),
                                QStringLiteral("starten Sie dann den Schraffurgenerator erneut!")};
        kv::ui().messages->show({.owner = this,
                                 .text = lines.join(QStringLiteral("\r\n")),
                                 .caption = QStringLiteral("Schraffurgeneratorvorschau"),
                                 .icon = kv::MessageIcon::Warning});
    }
}

void WDTAOBJVERWSCHRAFF::PBCOLOR()
{
    chooseColour(mSw.colour, field::HPCOLOR, true, false);
}

void WDTAOBJVERWSCHRAFF::PBCOLOR_F()
{
    chooseColour(mColour.colour, field::HPCOLOR_F, true, false);
}

void WDTAOBJVERWSCHRAFF::FILLFILELIST(const QStringList &supportPath)
{
    QStringList folders;
    // Each support folder is normalized before its pattern files are listed, so the folder values
    // on the entries can be joined directly to a file name.
    for (const QString &part : supportPath)
        folders.append(NORMALIZEDIRPATH(part));
    fillList(mLSTFILES, cadcontrols::patternFileEntries(folders));
}

void WDTAOBJVERWSCHRAFF::READSCHRAFFMUSTER(const QString &path)
{
    QList<cadcontrols::HatchPattern> patterns;
    try {
        // A failed read leaves patterns empty, so the list is cleared rather than keeping the
        // previous file's patterns.
        patterns = cadcontrols::readHatchPatternFile(path);
    } catch (const kv::Error &error) {
        qCDebug(lcHatchPage).noquote() << "READSCHRAFFMUSTER: no patterns:" << error.toString();
    }
    fillList(mLSTMUSTER, cadcontrols::sortedLikeListBox(cadcontrols::hatchPatternEntries(patterns)));
}

void WDTAOBJVERWSCHRAFF::showStyle(const Half &half, HatchStyle style)
{
    // Unexclusive for a moment, so that none may be pressed.
    half.styles->setExclusive(false);
    for (QAbstractButton *button : half.styles->buttons())
        button->setChecked(false);
    half.styles->setExclusive(true);
    // With None, no button is pressed afterwards, and pressedStyle then reports None.
    switch (style) {
    case HatchStyle::Ignore:
        half.ignore->setChecked(true);
        break;
    case HatchStyle::Outer:
        half.outer->setChecked(true);
        break;
    case HatchStyle::Normal:
        half.normal->setChecked(true);
        break;
    case HatchStyle::None:
        break;
    }
}

HatchStyle WDTAOBJVERWSCHRAFF::pressedStyle(const Half &half)
{
    // The buttons are tested in the order ignore, outer, normal; since the group is exclusive
    // outside showStyle, at most one is checked.
    if (half.ignore->isChecked())
        return HatchStyle::Ignore;
    if (half.outer->isChecked())
        return HatchStyle::Outer;
    if (half.normal->isChecked())
        return HatchStyle::Normal;
    return HatchStyle::None;
}
