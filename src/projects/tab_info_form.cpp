// The controls of the information page, placed in dialog units on its
// 460 x 216 form: the group "&System" with the name and the six folders at the
// upper left, the group "Info" with the dates below it, the group
// "&Beschreibung" with the description at the right.

#include "projects/tab_info.h"

#include "tables/pm_db_frm_fields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// One folder row of the group "&System".
struct FolderRow
{
    // The label's control number, which becomes the label's object name; the edit is named after
    // its field instead.
    int labelId;
    const char *label;
    // The record field the row's edit shows; the edit is named after it and registered in mEdits
    // under it.
    const char16_t *field;
    // Object name of the row's "..." button; buildForm connects the button of this name to the
    // handler of the same name.
    const char *button;
    const char *tip;
};

// Rows from top to bottom: starting at y 31 in steps of 15, the six rows sit at 31, 46, 61, 76, 91
// and 106, above the button row at 122. mFolderButtons gets the buttons in this order.
constexpr FolderRow kFolderRows[] = {
    {111, "&Zeichnungen:", u"Z_PFAD", "PBSUCHEZ_PFAD", "Verzeichnis für Zeichnungen ändern"},
    {113, "&Rasterdaten:", u"R_PFAD", "PBSUCHER_PFAD", "Verzeichnis für Rasterdaten ändern"},
    {115, "&Sachdaten:", u"S_PFAD", "PBSUCHES_PFAD", "Verzeichnis für Sachdaten ändern"},
    {117, "&Texte:", u"T_PFAD", "PBSUCHET_PFAD", "Verzeichnis für Texte ändern"},
    {119, "T&abellen:", u"K_PFAD", "PBSUCHEK_PFAD", "Verzeichnis für Tabellen ändern"},
    {121, "&Multimedia:", u"M_PFAD", "PBSUCHEM_PFAD", "Verzeichnis für Multimedia-Daten ändern"},
};

// One date or time row of the group "Info".
struct DateRow
{
    int labelId;
    const char *label;
    const char16_t *field;
};

// Placed from y 156 in steps of 13 (156, 169, 182, 195), each as a read-only edit 60 units wide
// after an 86-unit label.
constexpr DateRow kDateRows[] = {
    {103, "Erstellt am:", u"FIRSTWRITE"},
    {105, "um:", u"FIRSTTIME"},
    {107, "Zuletzt bearbeitet am:", u"LASTWRITE"},
    {109, "um:", u"LASTTIME"},
};

// The field spec of a single-line edit's field: what the edit takes.
tables::FieldSpec fieldSpec(QStringView field)
{
    // Maps each field that lineEdit is given to its table spec; the last line takes every name not
    // listed above, LASTTIME among them.
    if (field == u"P_NAME") return PM_DB_FRM_P_NAME();
    if (field == u"Z_PFAD") return PM_DB_FRM_Z_PFAD();
    if (field == u"R_PFAD") return PM_DB_FRM_R_PFAD();
    if (field == u"S_PFAD") return PM_DB_FRM_S_PFAD();
    if (field == u"T_PFAD") return PM_DB_FRM_T_PFAD();
    if (field == u"K_PFAD") return PM_DB_FRM_K_PFAD();
    if (field == u"M_PFAD") return PM_DB_FRM_M_PFAD();
    if (field == u"FIRSTWRITE") return PM_DB_FRM_FIRSTWRITE();
    if (field == u"FIRSTTIME") return PM_DB_FRM_FIRSTTIME();
    if (field == u"LASTWRITE") return PM_DB_FRM_LASTWRITE();
    return PM_DB_FRM_LASTTIME();
}

} // namespace

void TAB_INFO::buildForm()
{
    const kv::DialogUnits &du = units();
    const auto label = [&](int id, const char *text, int x, int y, int width, QWidget *buddy) {
        auto *fixedText = new QLabel(QString::fromUtf8(text), this);
        du.place(fixedText, QString::number(id), x, y, width, 8);
        fixedText->setBuddy(buddy);
        return fixedText;
    };
    // Each single-line edit is named after its field and stored in mEdits under that name, which
    // is how the page finds it again by field.
    const auto lineEdit = [&](QStringView field, int x, int y, int width) {
        auto *edit = new QLineEdit(this);
        du.place(edit, field.toString(), x, y, width, 12);
        // Copied: the object returned here is gone after this line.
        const xbase::FieldDef definition = fieldSpec(field).field();
        // Only a character field limits the input: for a 'C' field of length 40 the edit takes at
        // most 40 characters, while date and other fields take any length.
        if (definition.type == 'C')
            edit->setMaxLength(definition.length);
        mEdits.insert(field.toString(), edit);
        return edit;
    };
    const auto button = [&](const char *name, const char *text, const char *tip, int x, int y, int width,
                            int height) {
        auto *push = new QPushButton(QString::fromUtf8(text), this);
        du.place(push, QString::fromLatin1(name), x, y, width, height);
        push->setToolTip(QString::fromUtf8(tip));
        return push;
    };

    du.place(new QGroupBox(QStringLiteral("&System"), this), QStringLiteral("GB_VERZEICHNISSE"), 4, 2, 228, 138);
    // The name is the only single-line edit left writable; the folder and date edits below are
    // made read-only.
    QLineEdit *name = lineEdit(u"P_NAME", 60, 14, 166);
    name->setToolTip(QStringLiteral("Projektname"));
    label(101, "&Name:", 10, 16, 48, name);

    int y = 31;
    for (const FolderRow &row : kFolderRows) {
        // Read-only, so a folder changes only through its "..." button or the drive and
        // base-folder commands, not by typing.
        QLineEdit *folder = lineEdit(row.field, 60, y, 144);
        folder->setReadOnly(true);
        label(row.labelId, row.label, 10, y + 2, 48, folder);
        // The "..." buttons are collected in row order: Z, R, S, T, K, M.
        mFolderButtons.append(button(row.button, "...", row.tip, 207, y, 19, 12));
        y += 15;
    }
    button("PBCHANGEDRIVE", "Laufwerk", "Ändert das Laufwerk für alle Verzeichnisse", 10, 122, 50, 13);
    button("PBCHANGEDIR", "Verzeichnis", "Basisverzeichnis für alle Einträge ändern", 64, 122, 50, 13);
    mSave = button("PB_CHANGE", "S&peichern", "Änderungen an der Verzeichnisstruktur speichern", 176, 122, 50, 13);

    du.place(new QGroupBox(QStringLiteral("Info"), this), QStringLiteral("GROUPBOX2"), 4, 144, 228, 68);
    y = 156;
    for (const DateRow &row : kDateRows) {
        QLineEdit *date = lineEdit(row.field, 100, y, 60);
        date->setReadOnly(true);
        label(row.labelId, row.label, 10, y + 2, 86, date);
        y += 13;
    }

    du.place(new QGroupBox(QStringLiteral("&Beschreibung"), this), QStringLiteral("GB_INFO"), 236, 2, 220, 210);
    // The description is a multi-line edit kept in mInfo, not in mEdits, so it gets no length
    // limit from a field spec.
    mInfo = new QPlainTextEdit(this);
    du.place(mInfo, QStringLiteral("INFO"), 242, 14, 208, 176);
    mInfo->setToolTip(QStringLiteral("Beliebig lange Beschreibung des Projektes"));
    // The vertical bar always shows and the horizontal never does, since lines wrap at the
    // widget's width; Tab moves the focus instead of inserting a tab.
    mInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mInfo->setTabChangesFocus(true);
    mSaveInfo = button("PB_CHANGEINFO", "Sp&eichern", "Änderungen der Info zum Projekt speichern", 400, 194, 50, 13);

    // Buttons are found again by object name, so each name here must be one given to button()
    // above; a name without a button gives findChild a null sender and no connection is made.
    const auto onClick = [this](const char *name, void (TAB_INFO::*handler)()) {
        connect(findChild<QPushButton *>(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
    };
    onClick("PB_CHANGEINFO", &TAB_INFO::PB_CHANGEINFO);
    onClick("PB_CHANGE", &TAB_INFO::PB_CHANGE);
    onClick("PBCHANGEDRIVE", &TAB_INFO::PBCHANGEDRIVE);
    onClick("PBCHANGEDIR", &TAB_INFO::PBCHANGEDIR);
    onClick("PBSUCHEZ_PFAD", &TAB_INFO::PBSUCHEZ_PFAD);
    onClick("PBSUCHER_PFAD", &TAB_INFO::PBSUCHER_PFAD);
    onClick("PBSUCHES_PFAD", &TAB_INFO::PBSUCHES_PFAD);
    onClick("PBSUCHET_PFAD", &TAB_INFO::PBSUCHET_PFAD);
    onClick("PBSUCHEK_PFAD", &TAB_INFO::PBSUCHEK_PFAD);
    onClick("PBSUCHEM_PFAD", &TAB_INFO::PBSUCHEM_PFAD);
}
