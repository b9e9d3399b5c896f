/*
 * Builds the drawings page's form from two row tables, wires each control's signal to the matching
 * virtual event method, and binds the form to a drawing-record server. The constructor builds,
 * then connects, and only then makes a dbZeichn, and only when no server was given. A kv::Error
 * from it is logged and swallowed, so Use may receive null. Push buttons go through
 * frame::sendMenuCommand with their object name, so buttons and menu share one command path.
 * Several accessors find controls by the object names buildForm gives, so those names must stay in
 * step.
 */
#include "projects/tab_zeichnungen.h"

#include "projects/dbzeichn.h"
#include "projects/filelist.h"
#include "projects/projectstrace.h"

#include "gui/buttongroupvalue.h"
#include "gui/menudispatch.h"
#include "frame/resources/resourceclasses.h"

#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/dwgthumbnailwidget.h"
#include "platform/error/error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A push button of the form: symbol, text, tooltip, place.
struct ButtonRow
{
    const char *name;
    const char *text;
    const char *tip;
    int x;
};

// Each name is both the object name pushButton finds and the command a click sends; all sit at y
// 185, 57 units apart (55 wide plus a gap of 2).
constexpr ButtonRow kButtons[] = {
    {"PB_NEU", "&Neu erstellen", "Neue Zeichnung erstellen", 4},
    {"PB_BEARBEITEN", "Ö&ffnen", "markierte Zeichnung öffnen", 61},
    {"PBFLAECHE", "&Bilanz", "Flächen- und Längenbilanz für markierte Zeichnung", 118},
    {"PBZUORDNEN", "&Zuordnen", "markierte Zeichnung dem aktuellen Projekt für eine Abfrage zuordnen", 175},
};

// A radio button of the view group: symbol, text, tooltip, value, place in the form.
struct ViewRow
{
    const char *name;
    const char *text;
    const char *tip;
    int value;
    int x;
    int y;
};

// value becomes the button's id in mViews, so RBG_ANSICHT reads 1 to 4; the places are form
// coordinates that placeIn moves into the group box, giving a two-by-two grid.
constexpr ViewRow kViews[] = {
    {"RB_GROSS", "&Große Symbole", "Große Symbole anzeigen", 1, 324, 166},
    {"RB_KLEIN", "&Kleine Symbole", "Kleine Symbole anzeigen", 2, 390, 166},
    {"RB_LISTE", "&Liste", "Listenform anzeigen", 3, 324, 180},
    {"RB_DETAIL", "&Details", "Detaillierte Informationen anzeigen", 4, 390, 180},
};

} // namespace

TAB_ZEICHNUNGEN::TAB_ZEICHNUNGEN(QWidget *owner, int id, QObject *server, const QVariant &extra)
    : frame::RecordDataWindow(owner, QStringLiteral("tab_Zeichnungen"))
{
    Q_UNUSED(id)
    Q_UNUSED(extra)
    setWindowTitle(QStringLiteral("DataWindow Caption"));
    setWindowIcon(ICOPM_TEXTE().icon());
    buildForm();
    connectControls();
    if (!server) {
        // Every drawings page has a server of its own on the one table. A
        // table that cannot be opened has been reported; the page then lists
        // files without their records.
        try {
            mOwnRecords = new dbZeichn(this);
            server = mOwnRecords;
        } catch (const kv::Error &error) {
            qCDebug(projects::lcProjects).noquote() << "drawing table not opened:" << error.toString();
        }
    }
    // Reached with a null server when the table failed; the form is still built and wired, only
    // without records.
    Use(server);
}

TAB_ZEICHNUNGEN::~TAB_ZEICHNUNGEN()
{
    // The controls go before the server the form owns.
    __UNLINK();
}

QSize TAB_ZEICHNUNGEN::sizeHint() const
{
    // 460 by 205 dialog units, converted to pixels by units().
    return units().size(460, 205);
}

void TAB_ZEICHNUNGEN::buildForm()
{
    const kv::DialogUnits &du = units();
    // A control inside a group box, placed by its position in the form.
    const auto placeIn = [&](QWidget *control, QWidget *group, const char *name, int x, int y, int width, int height) {
        control->setParent(group);
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(du.rect(x, y, width, height).translated(-group->pos()));
    };

    mFiles = new projects::FileList(this);
    du.place(mFiles, QStringLiteral("LV_DATEIEN"), 4, 4, 226, 176);
    for (const ButtonRow &row : kButtons) {
        auto *button = new QPushButton(QString::fromUtf8(row.text), this);
        // All four buttons share the row at y 185 and the size 55 by 14.
        du.place(button, QString::fromLatin1(row.name), row.x, 185, 55, 14);
        button->setToolTip(QString::fromUtf8(row.tip));
    }

    du.place(new QGroupBox(QStringLiteral("Zeichnungsinformation"), this), QStringLiteral("GRB1"), 236, 2, 220, 148);
    // Plain text, so the angle brackets here and any markup in a file name are shown as typed, not
    // read as rich text.
    mName = new QLabel(QStringLiteral("<Zeichnung wählen>"), this);
    mName->setTextFormat(Qt::PlainText);
    du.place(mName, QStringLiteral("FTNAME"), 242, 14, 150, 9);
    auto *previewBox = new QCheckBox(QStringLiteral("Voransicht"), this);
    du.place(previewBox, QStringLiteral("CHKVORANSICHT"), 398, 13, 52, 10);
    previewBox->setToolTip(QStringLiteral("Zeichnungsvoransicht anzeigen/verbergen"));
    mPreview = new cadcontrols::ControlSite(this);
    du.place(mPreview, QStringLiteral("OCXPREVIEW"), 242, 26, 104, 78);
    mChanges = new MyListView(this);
    du.place(mChanges, QStringLiteral("LVDATUM"), 350, 26, 100, 78);
    mChanges->setToolTip(QStringLiteral("Liste der Änderungen"));
    // One date at a time can be chosen, and its text cannot be edited in place.
    mChanges->setSelectionMode(QAbstractItemView::SingleSelection);
    mChanges->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Ids 1 and 2 are the values RBGDETAIL returns; 0 means neither is pressed.
    mNoteModes = new QButtonGroup(this);
    mNoteModes->setObjectName(QStringLiteral("RBGDETAIL"));
    auto *detail = new QRadioButton(QStringLiteral("Detailinfo"), this);
    du.place(detail, QStringLiteral("RDBDETAIL"), 242, 109, 60, 10);
    detail->setToolTip(QStringLiteral("Notiz für jedes Bearbeitungsdatum"));
    auto *overview = new QRadioButton(QStringLiteral("Übersicht"), this);
    du.place(overview, QStringLiteral("RDBGESAMT"), 306, 109, 60, 10);
    overview->setToolTip(QStringLiteral("Notiz für Zeichnung allgemein"));
    mNoteModes->addButton(detail, 1);
    mNoteModes->addButton(overview, 2);
    mNote = new QPlainTextEdit(this);
    du.place(mNote, QStringLiteral("ZINFO"), 242, 121, 208, 24);
    // Tab leaves the note instead of inserting a tab character, so leaving by keyboard also gives
    // the focus-out EDITFOCUSCHANGE sees.
    mNote->setTabChangesFocus(true);
    mNote->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    du.place(new QGroupBox(QStringLiteral("Dateityp"), this), QStringLiteral("GB_TYP"), 236, 154, 80, 44);
    mMask = new QComboBox(this);
    du.place(mMask, QStringLiteral("CB_TYP"), 242, 168, 68, 13);
    mMask->setToolTip(QStringLiteral("Typ der aufzulistenden Dateien"));

    auto *viewGroup = new QGroupBox(QStringLiteral("&Ansicht"), this);
    du.place(viewGroup, QStringLiteral("RBG_ANSICHT"), 320, 154, 136, 44);
    mViews = new QButtonGroup(this);
    for (const ViewRow &row : kViews) {
        auto *button = new QRadioButton(QString::fromUtf8(row.text), this);
        placeIn(button, viewGroup, row.name, row.x, row.y, 62, 10);
        button->setToolTip(QString::fromUtf8(row.tip));
        mViews->addButton(button, row.value);
    }
}

void TAB_ZEICHNUNGEN::connectControls()
{
    for (const ButtonRow &row : kButtons) {
        // Found by the object name buildForm gave it; connectControls must run after buildForm.
        QPushButton *button = pushButton(row.name);
        const QString name = QString::fromLatin1(row.name);
        // The name is captured by value; the command sent is the button's object name, dispatched
        // as a menu choice would be.
        connect(button, &QPushButton::clicked, this, [this, name] { frame::sendMenuCommand(this, {0, name, nullptr}); });
    }
    // clicked comes only from the user, not from CHKVORANSICHT(bool), so setting the box in code
    // calls no BUTTONCLICK.
    connect(previewBox(), &QAbstractButton::clicked, this, [this] { BUTTONCLICK(previewBox()); });
    for (QButtonGroup *group : {mNoteModes, mViews})
        connect(group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) { BUTTONCLICK(button); });
    // activated is emitted only for a user's choice, so CB_TYP(mask) does not reach LISTBOXSELECT.
    connect(mMask, &QComboBox::activated, this, [this] { LISTBOXSELECT(mMask); });
    for (MyListView *list : {static_cast<MyListView *>(mFiles), mChanges}) {
        // The list is captured so that one handler can tell the file list from the change list;
        // item may be null for a press on an empty area.
        connect(list, &MyListView::mouseButtonDown, this,
                [this, list](QTreeWidgetItem *item) { LISTVIEWMOUSEBUTTONDOWN(list, item); });
        connect(list, &MyListView::mouseButtonDoubleClick, this,
                [this, list](QTreeWidgetItem *item) { LISTVIEWMOUSEBUTTONDOUBLECLICK(list, item); });
    }
    connect(mFiles, &MyListView::filesDropped, this, [this](const QStringList &files) { DROP(files); });
    // The note has no focus signals of its own; eventFilter turns its focus events into
    // EDITFOCUSCHANGE.
    mNote->installEventFilter(this);
}

bool TAB_ZEICHNUNGEN::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched; the base filter still decides, so the note keeps its normal focus
    // handling.
    if (watched == mNote && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        EDITFOCUSCHANGE(mNote, event->type() == QEvent::FocusIn);
    return frame::RecordDataWindow::eventFilter(watched, event);
}

QAbstractButton *TAB_ZEICHNUNGEN::previewBox() const
{
    // Looked up by name on each call; no member holds the check box.
    return findChild<QCheckBox *>(QStringLiteral("CHKVORANSICHT"));
}

QPushButton *TAB_ZEICHNUNGEN::pushButton(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

QString TAB_ZEICHNUNGEN::CB_TYP() const
{
    return mMask->currentText();
}

void TAB_ZEICHNUNGEN::CB_TYP(const QString &mask)
{
    // MatchFixedString compares without case, so a mask differing only in case selects its entry;
    // one not listed leaves the current entry as it is.
    const int index = mMask->findText(mask, Qt::MatchFixedString);
    if (index >= 0)
        mMask->setCurrentIndex(index);
}

int TAB_ZEICHNUNGEN::RBG_ANSICHT() const
{
    return kv::buttonGroupValue(mViews);
}

void TAB_ZEICHNUNGEN::RBG_ANSICHT(int value)
{
    kv::setButtonGroupValue(mViews, value);
}

QString TAB_ZEICHNUNGEN::ZINFO() const
{
    return mNote->toPlainText();
}

void TAB_ZEICHNUNGEN::ZINFO(const QString &text)
{
    mNote->setPlainText(text);
}

bool TAB_ZEICHNUNGEN::CHKVORANSICHT() const
{
    return previewBox()->isChecked();
}

void TAB_ZEICHNUNGEN::CHKVORANSICHT(bool ticked)
{
    previewBox()->setChecked(ticked);
}

int TAB_ZEICHNUNGEN::RBGDETAIL() const
{
    return kv::buttonGroupValue(mNoteModes);
}

void TAB_ZEICHNUNGEN::RBGDETAIL(int value)
{
    kv::setButtonGroupValue(mNoteModes, value);
}

cadcontrols::DwgThumbnailWidget *TAB_ZEICHNUNGEN::OCXPREVIEW() const
{
    // Null while the site holds no control of that type.
    return mPreview->control<cadcontrols::DwgThumbnailWidget>();
}

void TAB_ZEICHNUNGEN::BUTTONCLICK(QAbstractButton *control)
{
    // The form itself ignores every event; the behaviour class overrides these.
    Q_UNUSED(control)
}

void TAB_ZEICHNUNGEN::LISTBOXSELECT(QComboBox *control)
{
    Q_UNUSED(control)
}

void TAB_ZEICHNUNGEN::LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item)
{
    Q_UNUSED(list)
    Q_UNUSED(item)
}

void TAB_ZEICHNUNGEN::LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item)
{
    Q_UNUSED(list)
    Q_UNUSED(item)
}

void TAB_ZEICHNUNGEN::EDITFOCUSCHANGE(QWidget *control, bool gotFocus)
{
    Q_UNUSED(control)
    Q_UNUSED(gotFocus)
}

void TAB_ZEICHNUNGEN::DROP(const QStringList &files)
{
    Q_UNUSED(files)
}
