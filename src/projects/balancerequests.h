#pragma once

#include <QPointer>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>

class FLSERVER;
class dbFestsetz;

namespace projects {

// The requests through which the drawing side fills and reads a drawing's
// balance tables in the project's attribute-data folder, shows the balance
// viewer and the balance-object explorer over them, and reaches the Topobase
// library. The project window owns one and hands each of its automation
// members here; this object holds what stays open between requests: per
// caller (automationcaller.h: each client on the bus, and this process) the
// balance table with its order and current row and the designation table
// whose values a row takes, so that two drawing clients at once never write
// into each other's table; for the window the viewer and the explorer (both
// held as QPointer: one the user has closed is none). A client's state goes
// when it leaves the bus.
//
// Arguments are automation values; a missing one is no value. Results are as
// clients know them: "1"/"0" texts for outcomes, numbers for counts, a field's
// own type for its value, no value where a request has no result.
//
// A kind reaches a path only as FL, LI or ME (any case), a drawing name only as
// one file-name part; anything else is refused with a log line and touches no file.
// A client's text reaches the log, a trace or a box bounded (kv::shownBounded).
class BalanceRequests
{
public:
    // For the window that owns the requests: its attribute-data folder (S_PFAD
    // without trailing blanks), its status line, and itself as owner of the
    // Topobase export dialog.
    BalanceRequests(QWidget *window, std::function<QString()> attributeFolder,
                    std::function<void(const QString &)> showStatus);
    ~BalanceRequests();
    BalanceRequests(const BalanceRequests &) = delete;
    BalanceRequests &operator=(const BalanceRequests &) = delete;

    // --- The balance table ---

    // Creates the table of a drawing and kind anew (an older one replaced),
    // opens it, and opens the designation table when none is open. "1" when
    // the table is open afterwards, else "0": the caller's own table is closed
    // first (also for a refused kind or name), and every balance viewer of the
    // drawing's tables ends first, whoever opened it (it holds them open).
    QVariant CREATEDB(const QVariant &name, const QVariant &decimals, const QVariant &kind);

    // Opens an existing table on its first row in key-number order: "1"; a
    // missing one gives the box "Datei ... nicht gefunden!" and "0". The
    // caller's own table is closed first (also for a refused kind or name or a
    // missing file), and a "0" after an open table says so in the log.
    QVariant OPENDB(const QVariant &name, const QVariant &kind);

    // The first row in key-number order: "1"; "0" without a table.
    QVariant GOTOPDB();

    // The next row; no result.
    QVariant SKIPDB();

    // Moves to the first row of the next key number and answers that key
    // number; "" at the end or without a table.
    QVariant NEXTCODEDB();

    // A field of the current row (name in any case), text without surrounding
    // blanks; no value without a table or such a field.
    QVariant FIELDGETDB(const QVariant &field);

    // Writes the row of a drawing object, found by its object id over the whole
    // key (any case) or appended. A missing wert is the designation's WERTn
    // (-1 for a key number the catalogue lacks), 0 without a designation table.
    // "1" written; "0" without a table (the box "Datenbank nicht geöffnet!"
    // once until the next CREATEDB, OPENDB or CLOSEDB), and "0" with a log line
    // that says why for a request the row cannot hold as given: no object id,
    // a text the table cannot store (longer than its field, or a character
    // outside Windows-1252), a value that is no number or does not fit its
    // field. Every value is checked before the row is touched: a refused or
    // failed write changes nothing, and the order is "CODE_NR" again afterwards.
    QVariant WRITEDB(const QVariant &code, const QVariant &text, const QVariant &size, const QVariant &objId,
                     const QVariant &typus, const QVariant &anzahl, const QVariant &wert1, const QVariant &wert2,
                     const QVariant &wert3);

    // Numbers LFD_NUM 1, 2, ... in key-number order, saving each row; the
    // number of rows numbered, the table left at its end. 0 without a table.
    // LFD_NUM holds four digits: past 9,999 rows the numbering stops there,
    // and the log says at which row and key number.
    QVariant NUMDB();

    // The current row's OBJ_ID, trailing blanks removed; "" without a table.
    QVariant GETHANDLE();

    // The current row's LFD_NUM; 0 without a table.
    QVariant GETLFDNUM();

    // Closes the caller's table: "1"; "0" when none was open. Its designation
    // table closes too; other callers' tables stay open.
    QVariant CLOSEDB();

    // --- The balance windows ---

    // Shows the balance viewer of a drawing (anew; the one shown before ends)
    // when one of its three tables exists; the number 0.
    QVariant SHOWFLBIL(const QVariant &name);

    // Shows the balance-object explorer of a drawing (anew) when one of its
    // three tables exists; no result.
    QVariant SHOWOBJLIST(const QVariant &name);

    // Hides / shows again the viewer these requests showed, while it is open.
    QVariant HIDEFLBIL();
    QVariant REFRESHFLBIL();

    // --- Topobase ---

    // The Topobase export dialog with the password asked for and the work folder.
    QVariant WRITE2TB();

    // The Topobase template drawings in the GFK folder.
    QVariant TBDWT();

    // Inserts every drawing of the GFK folder into the CAD system's active
    // drawing as a block and saves it, after the user confirmed; false always.
    QVariant CREATETBPROTOTYP();

    // --- The window's destruction ---

    // Closes every caller's balance table and ends the explorer; the viewer
    // and the designation tables stay.
    void windowDestroyed();

    // What is open for the caller now (outside a call from the bus: this
    // process), for the window's tests.
    FLSERVER *balanceTable() const;
    dbFestsetz *designations() const;
    QWidget *viewer() const { return mViewer; }
    QWidget *explorer() const { return mExplorer; }

    // The callers that hold state (a table, a designation table or a told box).
    qsizetype callerCount() const { return qsizetype(mCallers.size()); }

    // The fields a written row sets, in this order, with their values and their
    // positions in the open table (0: the table has no such field).
    static constexpr std::array<QStringView, 9> kRowFields{u"CODE_NR", u"BEZEICHN", u"FLAECHE", u"OBJ_ID", u"WERT1",
                                                           u"WERT2",   u"WERT3",    u"TYPUS",   u"ANZAHL"};
    using RowValues = std::array<QVariant, kRowFields.size()>;
    using RowFields = std::array<int, kRowFields.size()>;

private:
    // What one caller holds between its requests.
    struct Caller
    {
        std::unique_ptr<FLSERVER> table;
        RowFields rowFields{}; // of the table
        std::unique_ptr<dbFestsetz> designations;
        bool toldNoTable = false; // the box "Datenbank nicht geöffnet!" was shown
    };

    Caller &caller();
    const Caller *callerIfAny() const;
    void callerLeft(const QString &name);
    bool acceptedName(const QString &request, const QString &name, const QString &kind = QStringLiteral("FL"));
    bool openTable(Caller &caller, const QString &base);
    static void closeTable(Caller &caller);
    static void closeDesignations(Caller &caller);
    static std::array<QVariant, 3> designationValues(const Caller &caller, const QString &code);
    bool anyTableOf(const QString &name) const;

    QWidget *mWindow;
    std::function<QString()> mAttributeFolder;
    std::function<void(const QString &)> mShowStatus;
    std::map<QString, Caller> mCallers; // by caller (automationcaller.h)
    QMetaObject::Connection mCallersLeaving;
    QPointer<QWidget> mViewer;
    QPointer<QWidget> mExplorer;
};

} // namespace projects
