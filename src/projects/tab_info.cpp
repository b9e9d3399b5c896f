#include "projects/tab_info.h"

#include "projects/alldrives.h"
#include "projects/basefolder.h"

#include "frame/myshellwindow.h"
#include "gui/wdlgauswahl.h"
#include "settings/choosefolder.h"
#include "settings/workfolderpicture.h"
#include "tables/fieldwidth.h"

#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QString kQuestionCaption = QStringLiteral("Projektänderungen");
const QString kFolderTitle = QStringLiteral("Bitte Verzeichnis wählen");

} // namespace

TAB_INFO::TAB_INFO(QWidget *owner, int controlId, QObject *server, const QVariant &extra)
    : frame::RecordDataWindow(owner, QStringLiteral("TAB_INFO"))
{
    Q_UNUSED(controlId)
    Q_UNUSED(extra)
    buildForm();
    connect(this, &MyDataWindow::editChanged, this, &TAB_INFO::EDITCHANGE);
    const auto *ownerWindow = qobject_cast<MyDataWindow *>(owner);
    Use(server ? server : ownerWindow ? ownerWindow->SERVER() : nullptr);
    POSTINIT();
}

const QList<QStringView> &TAB_INFO::folderFields()
{
    static const QList<QStringView> fields{u"Z_PFAD", u"R_PFAD", u"S_PFAD", u"T_PFAD", u"M_PFAD", u"K_PFAD"};
    return fields;
}

QSize TAB_INFO::sizeHint() const
{
    return units().size(460, 216);
}

QLineEdit *TAB_INFO::edit(QStringView field) const
{
    return mEdits.value(field.toString());
}

QVariant TAB_INFO::fieldValue(QStringView field) const
{
    return FieldGet(field);
}

void TAB_INFO::setFieldValue(QStringView field, const QVariant &value)
{
    if (xbase::Table *table = tableServer())
        table->setValue(field, value);
    mAssigned.insert(field.toString(), value);
}

// A record shown anew (the window's project found, the changes dropped, a
// write of another window) is no change.
void TAB_INFO::EDITCHANGE(QWidget *control)
{
    if (!tableServer() || isLoadingControls())
        return;
    if (control == mInfo)
        mSaveInfo->setEnabled(true);
    else
        mSave->setEnabled(true);
}

void TAB_INFO::PB_CHANGEINFO()
{
    if (saveRecord() || !hasUnsavedChanges())
        mSaveInfo->setEnabled(false);
}

void TAB_INFO::PB_CHANGE()
{
    const kv::MessageAnswer answer = kv::ui().messages->show(
        {.owner = this,
         .text = QStringLiteral("Eine Änderung der Projektverzeichnisse führt möglicherweise dazu, daß Ihre bisher "
                                "erzeugten Daten nicht mehr gefunden werden!\r\nWollen Sie die Änderungen trotzdem "
                                "speichern?"),
         .caption = kQuestionCaption,
         .icon = kv::MessageIcon::Question,
         .buttons = kv::MessageButtons::YesNo});
    if (answer != kv::MessageAnswer::Yes) {
        // The record read anew shows in the bound edits.
        if (xbase::Table *table = tableServer())
            table->refresh();
    } else if (saveRecord()) {
        const kv::MessageAnswer close = kv::ui().messages->show(
            {.owner = this,
             .text = QStringLiteral("Die Änderungen in der Projektverzeichnis-Struktur werden erst beim nächsten "
                                    "Öffnen des Projektes wirksam!\r\nSoll ich das Projekt jetzt schliessen?"),
             .caption = kQuestionCaption,
             .icon = kv::MessageIcon::Question,
             .buttons = kv::MessageButtons::YesNo});
        if (close == kv::MessageAnswer::Yes)
            closeProject();
    } else if (hasUnsavedChanges()) {
        return; // not written: the changes wait for another try
    }
    mSave->setEnabled(false);
}

// Nothing is left to save once the record was written or, after another
// workstation's save met this one, read anew.
bool TAB_INFO::hasUnsavedChanges() const
{
    const xbase::Table *table = tableServer();
    return table && table->isChanged();
}

void TAB_INFO::closeProject()
{
    // The shell closes the window of its active project, this one while the
    // user works in it; the window goes later, so this page stays alive here.
    if (auto *shell = qobject_cast<MYSHELLWINDOW *>(window()))
        shell->CLOSEPROJEKT();
}

void TAB_INFO::PBCHANGEDRIVE()
{
    const QStringList drives = ALLDRIVES();
    if (drives.isEmpty())
        return;
    wdlgAuswahl dialog(this, QStringLiteral("Neues Laufwerk wählen"), drives);
    dialog.Show();
    if (dialog.RESULT() != wdlgAuswahl::kConfirmed)
        return;
    const QString drive = dialog.AUSWAHL();
    moveFolders([&](const QString &folder) { return drive + folder.mid(2); });
}

void TAB_INFO::PBCHANGEDIR()
{
    const QString base = CHOOSEFOLDER(kFolderTitle);
    if (base.isEmpty())
        return;
    moveFolders([&](const QString &folder) { return projects::rebasedFolder(folder, base); });
}

// Rewrites the six folders and writes the record at once. The edits show the
// new values; as every text the page writes, they enable "S&peichern".
void TAB_INFO::moveFolders(const std::function<QString(const QString &folder)> &move)
{
    xbase::Table *table = tableServer();
    if (!table)
        return;
    QStringList moved;
    for (QStringView field : folderFields()) {
        moved.append(move(table->valueTrimmed(field).toString()));
        if (refusesLongFolder(field, moved.last()))
            return;
    }
    for (qsizetype i = 0; i < folderFields().size(); ++i) {
        setFieldValue(folderFields().at(i), moved.at(i));
        edit(folderFields().at(i))->setText(moved.at(i));
    }
    saveRecord();
}

void TAB_INFO::chooseFolder(QStringView field)
{
    const QString folder = CHOOSEFOLDER(kFolderTitle);
    if (folder.isEmpty())
        return;
    const QString value = folder.endsWith(u'\\') ? folder : folder + u'\\';
    if (refusesLongFolder(field, value))
        return;
    setFieldValue(field, value);
    edit(field)->setText(folder);
}

// A folder is never cut when it is stored: one longer than its field is
// refused, with the field and its limit, and the folders stay as they are.
bool TAB_INFO::refusesLongFolder(QStringView field, const QString &folder)
{
    const xbase::Table *table = tableServer();
    const std::optional<tables::FieldOverflow> overflow =
        table ? tables::fieldOverflow(*table, field, folder) : std::nullopt;
    if (!overflow)
        return false;
    kv::ui().messages->show({.owner = this,
                             .text = QStringLiteral("Das Verzeichnis wäre zu lang: %1.\r\n"
                                                    "Die Verzeichnisse bleiben, wie sie sind.")
                                         .arg(tables::fieldOverflowText(*overflow)),
                             .caption = kQuestionCaption,
                             .icon = kv::MessageIcon::Warning});
    return true;
}

bool TAB_INFO::saveRecord()
{
    return frame::saveRecordUnderLock(*this);
}

void TAB_INFO::SHOW()
{
    QLineEdit *name = edit(u"P_NAME");
    if (focusWidget() != name)
        return;
    QMetaObject::invokeMethod(name, [name] {
        name->deselect();
        name->setCursorPosition(0);
    }, Qt::QueuedConnection);
}

void TAB_INFO::EXPOSE()
{
    const QPixmap picture = workFolderPicture(QStringLiteral("DIRSEL.BMP"));
    for (QPushButton *button : std::as_const(mFolderButtons)) {
        if (picture.isNull()) {
            button->setIcon(QIcon());
            button->setText(QStringLiteral("..."));
            continue;
        }
        // Stretched over the face, inside the button's frame.
        const QSize face = button->size() - QSize(6, 6);
        button->setText(QString());
        button->setIconSize(face);
        button->setIcon(QIcon(picture.scaled(face, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
}

void TAB_INFO::POSTINIT()
{
    mSaveInfo->setEnabled(false);
    mSave->setEnabled(false);
}

void TAB_INFO::showEvent(QShowEvent *event)
{
    frame::RecordDataWindow::showEvent(event);
    SHOW();
    EXPOSE();
}
