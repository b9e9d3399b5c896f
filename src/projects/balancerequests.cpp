/*
 * Answers automation requests on balance tables, with separate state for each caller. Each request
 * looks up that state in mCallers by the current automation caller's name. It then works on the
 * caller's FLSERVER table and dbFestsetz designation table. Creating or opening a table first
 * closes the caller's previous one, then caches where each row field sits in the new table. The
 * write request checks the whole row before it touches the table, switches to OBJ_ID order to find
 * or append the row, and restores CODE_NR order afterwards. Navigation and read requests act on
 * the caller's current row and answer a neutral value when no table is open.
 */
#include "projects/balancerequests.h"

#include "projects/balanceviewers.h"
#include "projects/createobjektdb.h"
#include "projects/projectstrace.h"

#include "balances/services/balancetablefile.h"
#include "balances/services/flserver.h"
#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/designationtable.h"
#include "settings/logging.h"
#include "platform/automation/automationcaller.h"
#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/text/codepage.h"
#include "platform/text/controlchars.h"
#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"
#include "xbase/fieldvalue.h"

#include <QScopeGuard>
#include <QStringBuilder>

namespace projects {

namespace {

// The width of OBJ_ID, by which a row is sought.
constexpr int kObjIdWidth = 10;

// LFD_NUM holds four digits.
constexpr int kLastRunningNumber = 9999;

// A missing argument arrives as an invalid QVariant and becomes a null QString, so later trimming
// and emptiness checks treat it as empty text.
QString textOf(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

// One file-name part: nothing that leaves the folder or names a drive.
bool isFileNamePart(const QString &name)
{
    // A blank or all-space name is refused, so a table name such as "FL_  .DBF" is never built.
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        // A backslash, slash or colon could leave the attribute folder or name a drive, as in
        // "..\x" or "C:x", so any of them refuses the whole name.
        if (c == u'\\' || c == u'/' || c == u':' || kv::isControl(c))
            return false;
    }
    return true;
}

// Why the table cannot hold the row as given, or nothing when it can: a text
// longer than its field (it would be cut) or with a character outside the
// table's code page (it would become "?"), and whatever the table layer
// refuses (no number for a number, a number too wide for its field).
QString refusalOf(const xbase::Table &table, const BalanceRequests::RowFields &positions,
                  const BalanceRequests::RowValues &row)
{
    // The table layer's refusal is the answer here, not an error to report.
    const kv::ErrorHandlerScope quiet{kv::ErrorHandler()};
    // A single buffer is reused for every field and resized to each field's width before its value
    // is converted into it; the table itself is not written here.
    QByteArray scratch;
    for (size_t i = 0; i < row.size(); ++i) {
        // A position of 0 or less means openTable did not find that field, so the row is refused
        // as a whole rather than written without it.
        if (positions[i] <= 0)
            return QStringLiteral("die Tabelle hat kein Feld %1").arg(BalanceRequests::kRowFields[i]);
        const xbase::FieldDef &field = table.field(positions[i]);
        const QVariant &value = row[i];
        // For a string bound for a text field only two things are checked: whether the code page
        // can encode it and whether it fits the field's width.
        if (field.type == 'C' && value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            // The code page is checked before the length, so a text that is both too long and
            // foreign is reported for its character.
            if (const std::optional<char32_t> foreign = kv::firstUnencodable(text))
                return QStringLiteral("%1 \"%2\" enthält das Zeichen \"%3\", das die Tabelle nicht speichern kann")
                    .arg(field.name, kv::shownBounded(text), QString::fromUcs4(&*foreign, 1));
            // Example: a 41-character BEZEICHN for a field 40 wide is refused with "ist länger als
            // 40 Zeichen" instead of being cut.
            if (text.size() > field.length)
                return QStringLiteral("%1 \"%2\" ist länger als %3 Zeichen")
                    .arg(field.name, kv::shownBounded(text))
                    .arg(field.length);
            continue; // text that fits is all a text field asks
        }
        // Every other case, including a non-string value for a text field, is converted into the
        // scratch buffer; an error the conversion throws becomes the refusal text.
        scratch.resize(field.length);
        try {
            xbase::valueToBytes(field, value, kv::CodePage::Cp1252, scratch.data(), table.filePath());
        } catch (const kv::Error &error) {
            return kv::shownBounded(error.description());
        }
    }
    // An empty result means every field accepted its value.
    return {};
}

} // namespace

// The window is the connection's context, so the lambda is dropped if the window goes first; the
// destructor disconnects for the case that this object goes first.
BalanceRequests::BalanceRequests(QWidget *window, std::function<QString()> attributeFolder,
                                 std::function<void(const QString &)> showStatus)
    : mWindow(window)
    , mAttributeFolder(std::move(attributeFolder))
    , mShowStatus(std::move(showStatus))
{
    mCallersLeaving = QObject::connect(&kv::AutomationCallers::instance(), &kv::AutomationCallers::left, mWindow,
                                       [this](const QString &name) { callerLeft(name); });
}

BalanceRequests::~BalanceRequests()
{
    QObject::disconnect(mCallersLeaving);
    // Each caller's balance table and designation table is closed; closeTable logs and swallows
    // close errors, so one failing table does not stop the others from closing.
    for (auto &[name, state] : mCallers) {
        closeTable(state);
        closeDesignations(state);
    }
}

BalanceRequests::Caller &BalanceRequests::caller()
{
    // std::map::operator[] inserts an empty Caller the first time a caller sends any request, even
    // a read, and the entry stays until callerLeft erases it.
    return mCallers[kv::automationCaller()];
}

const BalanceRequests::Caller *BalanceRequests::callerIfAny() const
{
    // Unlike caller(), this lookup never inserts, so the const accessors used by tests add no
    // entries.
    const auto found = mCallers.find(kv::automationCaller());
    return found == mCallers.end() ? nullptr : &found->second;
}

FLSERVER *BalanceRequests::balanceTable() const
{
    const Caller *state = callerIfAny();
    return state ? state->table.get() : nullptr;
}

dbFestsetz *BalanceRequests::designations() const
{
    const Caller *state = callerIfAny();
    return state ? state->designations.get() : nullptr;
}

// A name that holds no state is ignored; otherwise both tables close before the entry is erased.
void BalanceRequests::callerLeft(const QString &name)
{
    const auto found = mCallers.find(name);
    if (found == mCallers.end())
        return;
    closeTable(found->second);
    closeDesignations(found->second);
    mCallers.erase(found);
}

bool BalanceRequests::acceptedName(const QString &request, const QString &name, const QString &kind)
{
    // Both the kind and the name must pass; on a refusal the log names the request, and the
    // request decides its own answer.
    if (balances::isBalanceKind(kind) && isFileNamePart(name))
        return true;
    LOGGING(QStringLiteral("ActiveX-Anfrage %1 abgelehnt: keine Bilanztabelle \"%2_%3\"")
                .arg(request, kv::shownBounded(kind), kv::shownBounded(name)));
    return false;
}

bool BalanceRequests::openTable(Caller &state, const QString &base)
{
    // The old table is closed first, so a failed open never leaves the previous drawing's table as
    // the current one.
    closeTable(state);
    try {
        state.table = std::make_unique<FLSERVER>(base);
        // Field positions are cached once per open and WRITEDB reuses them; a missing field gets
        // position 0, which refusalOf reports.
        for (size_t i = 0; i < kRowFields.size(); ++i)
            state.rowFields[i] = state.table->fieldPos(kRowFields[i]);
    } catch (const kv::Error &error) {
        // The error handler has reported it; the requests go on without a table.
        qCDebug(lcProjects).noquote() << "balance table" << kv::shownBounded(base)
                                      << "not opened:" << kv::shownBounded(error.description());
        // If the table was built but a later step threw, it is dropped here, so a non-null table
        // always has its rowFields filled.
        state.table.reset();
    }
    return state.table != nullptr;
}

void BalanceRequests::closeTable(Caller &state)
{
    if (!state.table)
        return;
    // A failing Close is only logged; the table is reset in any case, so the caller never keeps a
    // half-closed table.
    try {
        state.table->Close();
    } catch (const kv::Error &error) {
        qCDebug(lcProjects).noquote() << "balance table not closed cleanly:" << kv::shownBounded(error.description());
    }
    state.table.reset();
}

void BalanceRequests::closeDesignations(Caller &state)
{
    if (!state.designations)
        return;
    state.designations->Close();
    state.designations.reset();
}

QVariant BalanceRequests::CREATEDB(const QVariant &name, const QVariant &decimals, const QVariant &kind)
{
    const QString drawing = textOf(name);
    const QString type = textOf(kind);
    LOGGING(QStringLiteral("ActiveX-Anfrage: CreateDB ") % kv::shownBounded(drawing) % u' ' % kv::shownBounded(type));
    Caller &state = caller();
    // Clearing the flag lets the next write without a table show the warning box again.
    state.toldNoTable = false;
    // The client is done with the table it had: its next rows must not go
    // there, and an own table left open would refuse the new one.
    closeTable(state);
    // A refusal answers "0" after the caller's table has already been closed above.
    if (!acceptedName(QStringLiteral("CreateDB"), drawing.trimmed(), type.trimmed()))
        return QStringLiteral("0");
    const QString folder = mAttributeFolder();
    // A viewer holds the drawing's tables open; the drawing side recreates them.
    endBalanceViewersOf(folder, drawing.trimmed());
    // The table is opened only if creation reports success; otherwise it stays null from
    // closeTable above and the answer is "0".
    if (CREATEOBJEKTDB(drawing, textOf(decimals), type, folder, mShowStatus))
        openTable(state, balances::balanceTableBase(folder, type, drawing));
    // The designation table is created once per caller and kept across later CREATEDB calls;
    // OPENDB never creates it.
    if (!state.designations)
        state.designations = std::make_unique<dbFestsetz>();
    return state.table ? QStringLiteral("1") : QStringLiteral("0");
}

QVariant BalanceRequests::OPENDB(const QVariant &name, const QVariant &kind)
{
    const QString drawing = textOf(name);
    const QString type = textOf(kind);
    LOGGING(QStringLiteral("ActiveX-Anfrage: OpenDB ") % kv::shownBounded(drawing) % u' ' % kv::shownBounded(type));
    Caller &state = caller();
    state.toldNoTable = false;
    // As with CREATEDB the client is done with the table it had: after a "0"
    // its next rows must not land in the drawing it had open before.
    const QString previous = state.table ? state.table->filePath() : QString();
    closeTable(state);
    const auto notOpened = [&] {
        if (!previous.isEmpty())
            LOGGING(QStringLiteral("ActiveX-Anfrage OpenDB: %1_%2 nicht geöffnet, die Bilanztabelle %3 ist geschlossen")
                        .arg(kv::shownBounded(type), kv::shownBounded(drawing), kv::shownBounded(previous)));
        return QStringLiteral("0");
    };
    if (!acceptedName(QStringLiteral("OpenDB"), drawing, type))
        return notOpened();
    // The client's spelling stays; the path lookup ignores case.
    const QString base = mAttributeFolder() + type + u'_' + drawing;
    if (!winpath::Environment::instance().isFile(base + QStringLiteral(".DBF"))) {
        kv::ui().messages->show({.text = QStringLiteral("Datei ") % type % u'_' % kv::shownBounded(drawing)
                                         % QStringLiteral(" nicht gefunden!"),
                                 .caption = QStringLiteral("Achtung"),
                                 .icon = kv::MessageIcon::Warning});
        return notOpened();
    }
    return openTable(state, base) ? QStringLiteral("1") : notOpened();
}

QVariant BalanceRequests::GOTOPDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: GoTopDB"));
    // caller() adds a state entry even for this read-only request; without a table the answer is
    // "0".
    FLSERVER *table = caller().table.get();
    if (!table)
        return QStringLiteral("0");
    table->goTop();
    return QStringLiteral("1");
}

QVariant BalanceRequests::SKIPDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: SkipDB "));
    if (FLSERVER *table = caller().table.get())
        table->skip();
    return {};
}

QVariant BalanceRequests::NEXTCODEDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: NextCodeDB"));
    FLSERVER *table = caller().table.get();
    if (!table)
        return QString();
    // The current row's key number is remembered and the table is skipped past every row with that
    // value. Example: with codes 100, 100, 200 and the table on the first row, two skips reach 200
    // and the answer is "200".
    const QVariant code = table->value(u"CODE_NR");
    while (!table->isEof() && table->value(u"CODE_NR") == code)
        table->skip();
    // If the last key number's rows run to the end, the answer is "" and the table stays at EOF.
    return table->isEof() ? QString() : table->valueTrimmed(u"CODE_NR").toString();
}

QVariant BalanceRequests::FIELDGETDB(const QVariant &field)
{
    const FLSERVER *table = caller().table.get();
    if (!table)
        return {};
    const int pos = table->fieldPos(textOf(field).trimmed());
    if (pos <= 0)
        return {};
    const QVariant value = table->value(pos);
    // Only string values are trimmed; numbers, dates and other values keep the field's own type.
    return value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value;
}

std::array<QVariant, 3> BalanceRequests::designationValues(const Caller &state, const QString &code)
{
    dbFestsetz *designations = state.designations.get();
    // Without a designation table in use, each missing wert becomes 0.
    if (!designations || !designations->Used())
        return {0, 0, 0};
    // A blank key number, or one the catalogue lacks, gives -1 for all three values.
    if (code.trimmed().isEmpty() || !catalogue::seekKey(*designations, code))
        return {-1, -1, -1};
    static const QString kValueFields[] = {QStringLiteral("WERT1"), QStringLiteral("WERT2"), QStringLiteral("WERT3")};
    std::array<QVariant, 3> values;
    for (size_t i = 0; i < values.size(); ++i) {
        const int pos = designations->fieldPos(kValueFields[i]);
        // A WERTn field that the designation table lacks gives 0 for that value alone.
        values[i] = pos > 0 ? designations->value(pos) : QVariant(0);
    }
    return values;
}

QVariant BalanceRequests::WRITEDB(const QVariant &code, const QVariant &text, const QVariant &size,
                                  const QVariant &objId, const QVariant &typus, const QVariant &anzahl,
                                  const QVariant &wert1, const QVariant &wert2, const QVariant &wert3)
{
    const QString key = textOf(code);
    const QString id = textOf(objId);
    LOGGING(QStringLiteral("ActiveX-Anfrage: WriteDB ") % kv::shownBounded(key) % u' '
            % kv::shownBounded(textOf(text)) % u' ' % kv::shownBounded(id));
    Caller &state = caller();
    if (!state.table) {
        // One box per drawing, not one per object.
        if (state.toldNoTable) {
            LOGGING(QStringLiteral("Datenbank nicht geöffnet! WriteDB ") % kv::shownBounded(id)
                    % QStringLiteral(" nicht geschrieben"));
        } else {
            state.toldNoTable = true;
            kv::ui().messages->show({.text = QStringLiteral("Datenbank nicht geöffnet!"),
                                     .caption = QStringLiteral("Write"),
                                     .icon = kv::MessageIcon::Warning});
        }
        return QStringLiteral("0");
    }
    FLSERVER &table = *state.table;

    // The row as it will be written, all of it checked before the table is touched.
    const std::array<QVariant, 3> catalogue = wert1.isValid() && wert2.isValid() && wert3.isValid()
                                                  ? std::array<QVariant, 3>{}
                                                  : designationValues(state, key);
    // The values follow the order of kRowFields, so index i goes to state.rowFields[i]; a missing
    // size or count becomes 0.
    const RowValues row{key,
                        textOf(text),
                        size.isValid() ? size : QVariant(0),
                        id,
                        wert1.isValid() ? wert1 : catalogue[0],
                        wert2.isValid() ? wert2 : catalogue[1],
                        wert3.isValid() ? wert3 : catalogue[2],
                        textOf(typus),
                        anzahl.isValid() ? anzahl : QVariant(0)};
    // A row is found again by its object id alone; without one it would be nobody's.
    const QString refusal =
        id.trimmed().isEmpty() ? QStringLiteral("keine OBJ_ID angegeben") : refusalOf(table, state.rowFields, row);
    if (!refusal.isEmpty()) {
        LOGGING(QStringLiteral("ActiveX-Anfrage WriteDB abgelehnt: ") + refusal);
        return QStringLiteral("0");
    }

    // Whichever way the write ends, the client walks in key-number order again.
    const auto keyOrder = qScopeGuard([&table] { table.orders().setOrder(QStringLiteral("CODE_NR")); });
    try {
        table.orders().setOrder(QStringLiteral("OBJ_ID"));
        // The id is upper-cased and padded with blanks to 10 characters for an exact seek: "ab12"
        // seeks "AB12      ". If no row matches, a new one is appended.
        if (!table.orders().seek(kv::upper(id).leftJustified(kObjIdWidth), xbase::SeekMode::Exact))
            table.append();
        // Values are set in kRowFields order at the positions cached by openTable, then saved
        // once.
        for (size_t i = 0; i < row.size(); ++i)
            table.setValue(state.rowFields[i], row[i]);
        table.save();
    } catch (const kv::Error &error) {
        // Nothing of the row stays pending for the next move to write.
        table.refresh();
        LOGGING(QStringLiteral("ActiveX-Anfrage WriteDB ") % kv::shownBounded(id)
                % QStringLiteral(" nicht geschrieben: ") % kv::shownBounded(error.description()));
        return QStringLiteral("0");
    }
    return QStringLiteral("1");
}

QVariant BalanceRequests::NUMDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: NumDB()"));
    FLSERVER *table = caller().table.get();
    if (!table)
        return 0;
    // Numbering starts at the first row in the current order and counts up by one per row.
    int number = 0;
    for (table->goTop(); !table->isEof(); table->skip()) {
        // The check runs before numbering a row, so with 10,000 rows, rows 1 to 9,999 are
        // numbered, the 10,000th is logged, and the answer is 9,999.
        if (number == kLastRunningNumber) {
            LOGGING(QStringLiteral("ActiveX-Anfrage NumDB: Nummerierung nach Zeile %1 beendet, LFD_NUM hat vier "
                                   "Stellen; ab Schlüsselnummer \"%2\", OBJ_ID \"%3\" nicht nummeriert")
                        .arg(number)
                        .arg(kv::shownBounded(table->valueTrimmed(u"CODE_NR").toString()),
                             kv::shownBounded(table->valueTrimmed(u"OBJ_ID").toString())));
            // goBottom followed by skip leaves the table at EOF, just as the normal end of the
            // loop does.
            table->goBottom();
            table->skip();
            break;
        }
        // The pre-increment gives the first row 1, and each row is saved as soon as it is
        // numbered.
        table->setValue(u"LFD_NUM", ++number);
        table->save();
    }
    return number;
}

QVariant BalanceRequests::GETHANDLE()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: GetHandle()"));
    const FLSERVER *table = caller().table.get();
    return table ? table->valueTrimmed(u"OBJ_ID").toString() : QString();
}

QVariant BalanceRequests::GETLFDNUM()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: GetLfdNum()"));
    const FLSERVER *table = caller().table.get();
    return table ? table->value(u"LFD_NUM").toInt() : 0;
}

QVariant BalanceRequests::CLOSEDB()
{
    LOGGING(QStringLiteral("ActiveX-Anfrage: CloseDB "));
    Caller &state = caller();
    state.toldNoTable = false;
    // Whether a table was open is taken before closing, because closeTable resets it.
    const bool wasOpen = state.table != nullptr;
    closeTable(state);
    closeDesignations(state);
    return wasOpen ? QStringLiteral("1") : QStringLiteral("0");
}

void BalanceRequests::windowDestroyed()
{
    // Only the balance tables close here; the designation tables and the caller entries stay. The
    // explorer is asked to end and its pointer is cleared, while the viewer is left open.
    for (auto &[name, state] : mCallers)
        closeTable(state);
    if (mExplorer)
        QMetaObject::invokeMethod(mExplorer, "ENDWINDOW");
    mExplorer = nullptr;
}

} // namespace projects
