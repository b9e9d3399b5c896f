/*
 * Builds the file-page form from the resource's dialog-unit layout and wires its controls.
 * Captions are fetched as language texts, with their German defaults passed along. Construction
 * runs buildForm first and connectControls second, because the connections look the controls up by
 * object name and through mFiles, mMask and mViews. The property pairs CB_TYP and RBG_ANSICHT read
 * and set the mask box and the view group directly. The event methods here only receive the
 * forwarded signals and leave all behaviour to an override.
 */
#include "projects/tab_projekte_dateien.h"

#include "projects/filelist.h"

#include "gui/buttongroupvalue.h"
#include "gui/menudispatch.h"
#include "settings/loadlangstring.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A control with a language text: symbol, text number, German default, tooltip.
struct TextRow
{
    // The object name the control is placed under; for a push button it is also the name of the
    // menu command its click sends.
    const char *name;
    // The number the language text is looked up by; the German text next to it is what
    // LOADLANGSTRING is given along with it.
    int number;
    const char *text;
    const char *tip;
};

// Placed side by side at y 185, x = 4 + i * 57: PB_NEU at 4 and PB_BEARBEITEN at 61, each 55 units
// wide and 14 high.
constexpr TextRow kButtons[] = {
    {"PB_NEU", 61010, "&Neu erstellen", "neue Datei erstellen"},
    {"PB_BEARBEITEN", 61011, "Ö&ffnen", "markierte Datei öffnen"},
};

// The view group's buttons in the order of their values 1 to 4, laid out two by two.
constexpr TextRow kViews[] = {
    {"RB_GROSS", 61014, "&Große Symbole", "Große Symbole anzeigen"},
    {"RB_KLEIN", 61015, "&Kleine Symbole", "Kleine Symbole anzeigen"},
    {"RB_LISTE", 61017, "&Liste", "Listenform anzeigen"},
    {"RB_DETAIL", 61016, "&Details", "Detaillierte Informationen anzeigen"},
};

// Every caption goes through here, so a language library can replace it by number, e.g. 61012 for
// "Dateityp".
QString languageText(int number, const char *text)
{
    return LOADLANGSTRING(QString::fromUtf8(text), number);
}

} // namespace

// The id and the language library's name are taken but not used; the server is bound with Use only
// when one is given, so a page built without one has none.
TAB_PROJEKTE_DATEIEN::TAB_PROJEKTE_DATEIEN(QWidget *owner, int id, QObject *server, const QString &languageLibrary)
    : MyDataWindow(owner, QStringLiteral("TAB_PROJEKTE_DATEIEN"))
{
    Q_UNUSED(id)
    // The language texts come from the library the program has loaded, which is this one.
    Q_UNUSED(languageLibrary)
    setWindowTitle(QStringLiteral("DataWindow Caption"));
    buildForm();
    connectControls();
    if (server)
        Use(server);
}

QSize TAB_PROJEKTE_DATEIEN::sizeHint() const
{
    return units().size(456, 202);
}

void TAB_PROJEKTE_DATEIEN::buildForm()
{
    const kv::DialogUnits &du = units();
    mFiles = new projects::FileList(this);
    du.place(mFiles, QStringLiteral("LV_DATEIEN"), 4, 4, 448, 146);

    // The bound 2 matches the two entries of kButtons.
    for (int i = 0; i < 2; ++i) {
        const TextRow &row = kButtons[i];
        auto *button = new QPushButton(languageText(row.number, row.text), this);
        du.place(button, QString::fromLatin1(row.name), 4 + i * 57, 185, 55, 14);
        button->setToolTip(QString::fromUtf8(row.tip));
    }

    du.place(new QGroupBox(languageText(61012, "Dateityp"), this), QStringLiteral("GB_TYP"), 236, 154, 80, 44);
    mMask = new QComboBox(this);
    du.place(mMask, QStringLiteral("CB_TYP"), 242, 168, 68, 13);
    mMask->setToolTip(QStringLiteral("angezeigten Dateityp auswählen"));

    auto *viewGroup = new QGroupBox(languageText(61013, "&Ansicht"), this);
    du.place(viewGroup, QStringLiteral("RBG_ANSICHT"), 320, 154, 132, 44);
    mViews = new QButtonGroup(this);
    // A button's id in mViews is i + 1, which is the value RBG_ANSICHT reads. Column i % 2, row i
    // / 2: i 0 at (324,166), 1 at (388,166), 2 at (324,180), 3 at (388,180). The rectangle is in
    // form coordinates, so it is moved by the group box's position, the box being the buttons'
    // parent.
    for (int i = 0; i < 4; ++i) {
        const TextRow &row = kViews[i];
        auto *button = new QRadioButton(languageText(row.number, row.text), viewGroup);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(du.rect(324 + (i % 2) * 64, 166 + (i / 2) * 14, 62, 10).translated(-viewGroup->pos()));
        button->setToolTip(QString::fromUtf8(row.tip));
        mViews->addButton(button, i + 1);
    }
}

void TAB_PROJEKTE_DATEIEN::connectControls()
{
    for (const TextRow &row : kButtons) {
        const QString name = QString::fromLatin1(row.name);
        // Each click sends the command named as the button, e.g. "PB_NEU", so a click is handled
        // as the menu's command of that name.
        connect(pushButton(row.name), &QPushButton::clicked, this,
                [this, name] { frame::sendMenuCommand(this, {0, name, nullptr}); });
    }
    connect(mViews, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) { BUTTONCLICK(button); });
    // activated is emitted only for a choice the user makes, so assigning CB_TYP from code does
    // not reach LISTBOXSELECT.
    connect(mMask, &QComboBox::activated, this, [this] { LISTBOXSELECT(mMask); });
    connect(mFiles, &MyListView::mouseButtonDown, this,
            [this](QTreeWidgetItem *item) { LISTVIEWMOUSEBUTTONDOWN(mFiles, item); });
    connect(mFiles, &MyListView::mouseButtonDoubleClick, this,
            [this](QTreeWidgetItem *item) { LISTVIEWMOUSEBUTTONDOUBLECLICK(mFiles, item); });
    connect(mFiles, &MyListView::filesDropped, this, [this](const QStringList &files) { DROP(files); });
}

QPushButton *TAB_PROJEKTE_DATEIEN::pushButton(const char *name) const
{
    return findChild<QPushButton *>(QString::fromLatin1(name));
}

QString TAB_PROJEKTE_DATEIEN::CB_TYP() const
{
    return mMask->currentText();
}

void TAB_PROJEKTE_DATEIEN::CB_TYP(const QString &mask)
{
    // MatchFixedString compares whole texts without regard to case: "*.dwg" finds "*.DWG". An
    // unlisted mask is inserted as the first entry and shown; an unlisted empty mask changes
    // nothing.
    int index = mMask->findText(mask, Qt::MatchFixedString);
    if (index < 0 && !mask.isEmpty()) {
        mMask->insertItem(0, mask);
        index = 0;
    }
    if (index >= 0)
        mMask->setCurrentIndex(index);
}

int TAB_PROJEKTE_DATEIEN::RBG_ANSICHT() const
{
    return kv::buttonGroupValue(mViews);
}

void TAB_PROJEKTE_DATEIEN::RBG_ANSICHT(int value)
{
    kv::setButtonGroupValue(mViews, value);
}

void TAB_PROJEKTE_DATEIEN::BUTTONCLICK(QAbstractButton *control)
{
    Q_UNUSED(control)
}

void TAB_PROJEKTE_DATEIEN::LISTBOXSELECT(QComboBox *control)
{
    Q_UNUSED(control)
}

void TAB_PROJEKTE_DATEIEN::LISTVIEWMOUSEBUTTONDOWN(MyListView *list, QTreeWidgetItem *item)
{
    Q_UNUSED(list)
    Q_UNUSED(item)
}

void TAB_PROJEKTE_DATEIEN::LISTVIEWMOUSEBUTTONDOUBLECLICK(MyListView *list, QTreeWidgetItem *item)
{
    Q_UNUSED(list)
    Q_UNUSED(item)
}

void TAB_PROJEKTE_DATEIEN::DROP(const QStringList &files)
{
    Q_UNUSED(files)
}
