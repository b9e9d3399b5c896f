#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class FLSERVER;
class dbFestsetz;

namespace projects {

// The requests through which the drawing side fills and reads a drawing's
// balance tables in the project's attribute-data folder, shows the balance
// viewer and the balance-object explorer over them, and reaches the Topobase
// library. The project window owns one and hands each of its automation
// members here; this object holds what stays open between requests: the
// balance table, the designation table whose values a row takes, the viewer
// and the explorer (both held as QPointer: one the user has closed is none).
//
// Arguments are automation values; a missing one is no value. Results are as
// clients know them: "1"/"0" texts for outcomes, numbers for counts, a field's
// own type for its value, no value where a request has no result.
//
// A kind reaches a path only as FL, LI or ME (any case), a drawing name only as
// one file-name part; anything else is refused with a log line and touches no file.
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
    // the table is open afterwards, else "0": the window's own table is closed
    // first (also for a refused kind or name), "FL" ends the viewer first (it
    // holds the tables open).
    QVariant CREATEDB(const QVariant &name, const QVariant &decimals, const QVariant &kind);

    // Opens an existing table on its first row in key-number order: "1"; a
    // missing one gives the box "Datei ... nicht gefunden!" and "0".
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
    // once until the next CREATEDB, OPENDB or CLOSEDB) and for an object id
    // longer than the field.
    QVariant WRITEDB(const QVariant &code, const QVariant &text, const QVariant &size, const QVariant &objId,
                     const QVariant &typus, const QVariant &anzahl, const QVariant &wert1, const QVariant &wert2,
                     const QVariant &wert3);

    // Numbers LFD_NUM 1, 2, ... in key-number order, saving each row; the
    // number of rows, the table left at its end. 0 without a table.
    QVariant NUMDB();

    // The current row's OBJ_ID, trailing blanks removed; "" without a table.
    QVariant GETHANDLE();

    // The current row's LFD_NUM; 0 without a table.
    QVariant GETLFDNUM();

    // Closes the table: "1"; "0" when none was open. The designation table closes too.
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

    // Closes the balance table and ends the explorer; the viewer and the
    // designation table stay.
    void windowDestroyed();

    // What is open, for the window's tests.
    FLSERVER *balanceTable() const { return mTable.get(); }
    dbFestsetz *designations() const { return mDesignations.get(); }
    QWidget *viewer() const { return mViewer; }
    QWidget *explorer() const { return mExplorer; }

private:
    bool acceptedName(const QString &request, const QString &name, const QString &kind = QStringLiteral("FL"));
    bool openTable(const QString &base);
    void closeTable();
    QVariant catalogueValue(const QString &code, int n);
    bool anyTableOf(const QString &name) const;

    QWidget *mWindow;
    std::function<QString()> mAttributeFolder;
    std::function<void(const QString &)> mShowStatus;
    std::unique_ptr<FLSERVER> mTable;
    std::unique_ptr<dbFestsetz> mDesignations;
    QPointer<QWidget> mViewer;
    QPointer<QWidget> mExplorer;
    bool mToldNoTable = false;
};

} // namespace projects
