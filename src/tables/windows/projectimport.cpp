#include "tables/windows/projectimport.h"

#include "tables/windows/importvalue.h"
#include "tables/windows/newprojectnumber.h"

#include "tables/fieldwidth.h"
#include "tables/pm_db.h"

#include "settings/logging.h"
#include "gui/standardfiledialog.h"
#include "frame/welcome/wdlganimation.h"

#include "xbase/table.h"

#include "platform/clock/clock.h"
#include "platform/error/recover.h"
#include "platform/text/controlchars.h"
#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/currentfolderscope.h"
#include "platform/winpath/winpath.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

const QString kCaption = QStringLiteral("Projektinformationen importieren");

// Whether a file is a ZIP archive (the archive form of the export), by its
// first bytes: a local file header, or the end record of an empty archive.
// No table starts so: its first byte is its version.
bool isZipArchive(const QString &file)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(file);
    QFile bytes(host.value_or(QString()));
    if (!host || !bytes.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = bytes.read(4);
    return head == QByteArrayView("PK\x03\x04", 4) || head == QByteArrayView("PK\x05\x06", 4);
}

// The register's folder fields: with P_NAME, what makes a table one of projects.
constexpr std::array<const char16_t *, 6> kFolderFields{u"Z_PFAD", u"T_PFAD", u"S_PFAD",
                                                        u"R_PFAD", u"K_PFAD", u"M_PFAD"};

// Whether the table holds projects: it has the register's name field or one of
// its folder fields. Any other table (the older layout has its folders) would
// give a project per record of something else.
bool holdsProjects(const xbase::Table &table)
{
    return table.fieldPos(u"P_NAME") > 0
           || std::any_of(kFolderFields.begin(), kFolderFields.end(),
                          [&](const char16_t *field) { return table.fieldPos(field) > 0; });
}

// The trimmed text of a field of the current record; empty when the table has no such field.
QString trimmedText(const xbase::Table &table, QStringView field)
{
    return table.fieldPos(field) > 0 ? textForm(table.value(field)).trimmed() : QString();
}

} // namespace

ProjectImport::ProjectImport(QWidget *owner, PM_DB &server)
    : mOwner(owner)
    , mServer(server)
{
}

void ProjectImport::run()
{
    const winpath::CurrentFolderScope folders;
    const std::optional<QString> file = chooseSource();
    if (!file)
        return;
    xbase::Table source;
    // Read only: the file is not ours. An open that fails has been shown by the error handler.
    if (!kv::resultOr(false, [&] {
            source.open(*file, xbase::OpenOptions().setReadOnly());
            return true;
        }))
        return;
    if (!holdsProjects(source)) {
        source.close();
        tell(kv::MessageIcon::Warning,
             QStringLiteral("Ich kann die Daten nicht importieren!\r\nDie Datei ") + *file
                 + QStringLiteral(" enthält keine Projekte: Ihr fehlen das Feld P_NAME und die Verzeichnisfelder "
                                  "eines Projekts (Z_PFAD, T_PFAD, S_PFAD, R_PFAD, K_PFAD, M_PFAD)."));
        return;
    }

    WDLGANIMATION busy(mOwner, kCaption);
    busy.INFO(QStringLiteral("Projektinformationen "));
    busy.SHOW();
    const qint64 current = mServer.recNo();
    const int skipped = importRecords(source);
    // The explorer finds projects in the name order, on the record it had.
    kv::recover([&] {
        mServer.orders().setOrder(QStringLiteral("PROJEKTE"));
        mServer.goTo(current);
    });
    source.close();
    busy.ENDDIALOG();
    if (skipped == 1)
        tell(kv::MessageIcon::Information,
             QStringLiteral("Einen Datensatz ohne Projektnamen habe ich nicht importiert."));
    else if (skipped > 1)
        tell(kv::MessageIcon::Information,
             QStringLiteral("%1 Datensätze ohne Projektnamen habe ich nicht importiert.").arg(skipped));
}

void ProjectImport::tell(kv::MessageIcon icon, const QString &text) const
{
    kv::ui().messages->show({.owner = mOwner, .text = text, .caption = kCaption, .icon = icon});
}

// The file the user chose, with ".PED" where it has no three-letter
// extension, when its memo file lies beside it; else nothing, after telling
// the user which memo file is missing.
std::optional<QString> ProjectImport::chooseSource() const
{
    STANDARDFILEDIALOG dialog({.owner = mOwner, .mode = kv::FileDialogMode::Open, .title = kCaption,
                               .filters = {{QStringLiteral("Projekt-Export-Datei"), QStringLiteral("*.PED")},
                                           {QStringLiteral("dBase-Datei"), QStringLiteral("*.DBF")}},
                               .initialName = QStringLiteral("*.PED")});
    if (!dialog.Show())
        return std::nullopt;
    QString file = dialog.FileName();
    if (file.size() < 4 || file.at(file.size() - 4) != u'.')
        file += QStringLiteral(".PED");
    // The archive form is for other installations; the user learns which form to export.
    if (isZipArchive(file)) {
        tell(kv::MessageIcon::Warning,
             QStringLiteral("Ich kann die Daten nicht importieren!\r\nDie Datei ") + file
                 + QStringLiteral(" ist ein Archiv; importiert werden kann die Tabellenform.\r\n"
                                  "Exportieren Sie die Projekte dazu mit dem Dateityp "
                                  "\"Projekt-Export-Datei (Format 7700q)\"."));
        return std::nullopt;
    }
    // The base is the file's name without its last extension, in its own folder.
    const QString base = winpath::withoutExtension(file);
    const winpath::Environment &environment = winpath::Environment::instance();
    if (environment.isFile(base + QStringLiteral(".DBT")) || environment.isFile(base + QStringLiteral(".FPT")))
        return file;
    tell(kv::MessageIcon::Warning,
         QStringLiteral("Ich kann die Daten nicht importieren!\r\nDie Datei ") + base
             + QStringLiteral(".FPT\r\nist nicht vorhanden. Bitte beachten Sie, dass beim Export der Daten "
                              "auch diese Datei mitgeliefert wird!"));
    return std::nullopt;
}

// The number of records left out for want of a name, which no project has.
int ProjectImport::importRecords(xbase::Table &source)
{
    int skipped = 0;
    // The project name: P_NAME of a plain export, NAME of the older layout.
    const QString nameField = source.fieldPos(u"P_NAME") > 0 ? QStringLiteral("P_NAME") : QStringLiteral("NAME");
    const QString today = QStringLiteral(" (") + kv::formatGermanDate(kv::Clock::instance().currentDateTime().date())
        + u')';
    try {
        mServer.orders().setOrder(QStringLiteral("PROJEKTE"));
        source.setHideDeleted(true);
        // Records appended meanwhile (the file may be the register itself) are not read.
        const qint64 last = source.recCount();
        for (source.goTop(); !source.isEof() && source.recNo() <= last; source.skip()) {
            const QString name = trimmedText(source, nameField);
            if (name.isEmpty())
                ++skipped;
            else if (!mServer.SeekProject(name))
                appendProject(source, name, QString());
            else if (wantsDuplicate(source, name))
                appendProject(source, name, today);
        }
    } catch (const kv::Error &) {
        // The error handler has shown it: the record being made is dropped, the import ends.
        kv::recover([&] { mServer.refresh(); });
    }
    return skipped;
}

bool ProjectImport::wantsDuplicate(const xbase::Table &source, const QString &name) const
{
    const QString text = QStringLiteral("Das Projekt ") + name
        + QStringLiteral(" ist bereits in Ihrer Projektliste enthalten. \r\n(Zeichnungsverzeichnis: ")
        + mServer.FieldGetTrim(u"Z_PFAD").trimmed()
        + QStringLiteral(")\r\nSoll ich die neuen Einstellungen zusätzlich importieren?\r\n(Zeichnungsverzeichnis: ")
        + trimmedText(source, u"Z_PFAD") + u')';
    return kv::ui().messages->show({.owner = mOwner, .text = text, .caption = kCaption,
                                    .icon = kv::MessageIcon::Question, .buttons = kv::MessageButtons::YesNo})
        == kv::MessageAnswer::Yes;
}

// A new record with a number of its own: every field of the source that the
// register has, but P_NR, in a form the register's field takes; the name
// followed by the suffix.
void ProjectImport::appendProject(const xbase::Table &source, const QString &name, const QString &suffix)
{
    QList<std::pair<int, QVariant>> values;
    for (int pos = 1; pos <= source.fieldCount(); ++pos) {
        const QString field = source.fieldName(pos);
        const int target = mServer.fieldPos(field);
        if (target <= 0 || kv::equalsNoCase(field, u"P_NR") || kv::equalsNoCase(field, u"P_NAME"))
            continue;
        const QVariant value = source.value(pos);
        if (const std::optional<QVariant> fitting = fittingValue(mServer.field(target), value))
            values.append({target, *fitting});
        else if (!textForm(value).trimmed().isEmpty())
            LOGGING(QStringLiteral("Projektimport: der Wert \"%1\" passt nicht in das Feld %2 des Projekts %3; "
                                   "es bleibt leer")
                        .arg(kv::shownBounded(textForm(value)), mServer.field(target).name, name));
    }
    values.append({mServer.fieldPos(u"P_NAME"), name + suffix});
    if (refusesLongValue(name, values))
        return;
    mServer.Append();
    mServer.FieldPut(u"P_NR", newProjectNumber());
    for (const auto &[target, value] : values)
        mServer.setValue(target, value);
    mServer.SaveRecord();
}

// A name or folder is never cut when it is stored: a project with one longer
// than the register's field is not imported, and the user is told which.
// (Other texts go in as the table layer stores them.)
bool ProjectImport::refusesLongValue(const QString &name, const QList<std::pair<int, QVariant>> &values) const
{
    for (const auto &[target, value] : values) {
        const QString field = mServer.fieldName(target);
        const bool nameOrFolder = kv::equalsNoCase(field, u"P_NAME")
            || std::any_of(kFolderFields.begin(), kFolderFields.end(),
                           [&](const char16_t *folder) { return kv::equalsNoCase(field, folder); });
        if (value.typeId() != QMetaType::QString || !nameOrFolder)
            continue;
        if (const std::optional<tables::FieldOverflow> overflow = tables::fieldOverflow(mServer, field, value.toString())) {
            tell(kv::MessageIcon::Warning, QStringLiteral("Ich kann das Projekt %1 nicht importieren:\r\n"
                                                          "Der Wert für %2 ist zu lang, %3.")
                                               .arg(name, overflow->field, tables::fieldOverflowText(*overflow)));
            return true;
        }
    }
    return false;
}
