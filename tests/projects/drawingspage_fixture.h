#pragma once

#include "projectfixture.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class MYSHELLWINDOW;
class PM_TAB;
class QAbstractButton;
class QWidget;
class TAB_ZEICHN;
class WDTAPM;

// Two planning projects, Nord (number 1000) and Bebauungsplan Süd 2 (1001),
// whose drawings folders lie under C:\PROJEKTE\, opened on their drawings
// page through the shell; drawings written as the simulated CAD system saves
// them, with file times the test sets.
class DrawingsPageTest : public ProjectWindowTest
{
protected:
    DrawingsPageTest();

    static inline const QString kNord = QStringLiteral("C:\\PROJEKTE\\NORD\\ZEICHNUNGEN\\");
    static inline const QString kSued = QStringLiteral("C:\\PROJEKTE\\SUED2\\ZEICHNUNGEN\\");
    static inline const QString kNordAttributes = QStringLiteral("C:\\PROJEKTE\\NORD\\SACHDATEN\\");

    // Starts the program, opens the project on its drawings page and runs the body.
    void onDrawingsPage(const QString &project, const std::function<void(MYSHELLWINDOW &, WDTAPM &, TAB_ZEICHN &)> &body);

    // The drawings page of an open project window.
    static TAB_ZEICHN *drawingsPage(const WDTAPM &window);

    // Starts the program, opens the project on a file page by its tab symbol ("TEXTE") and runs the body.
    void onFilePage(const QString &project, const QString &tab,
                    const std::function<void(MYSHELLWINDOW &, WDTAPM &, PM_TAB &)> &body);

    // A file page of an open project window by its tab symbol.
    static PM_TAB *filePage(const WDTAPM &window, const QString &tab);

    // Writes a drawing with a preview at a Windows-form path, saved at the time given.
    void writeDrawing(const QString &path, const QDateTime &saved) const;

    // Writes a file of a few bytes, saved at the time given.
    void writeFile(const QString &path, const QDateTime &saved = QDateTime(QDate(2026, 5, 3), QTime(10, 15))) const;

    // Sets a file's time of last change.
    void touch(const QString &path, const QDateTime &saved) const;

    // Renames a file in its folder.
    void rename(const QString &path, const QString &newName) const;

    // The drawing records in key order: "P_NR|Z_NAME|D_BEARB (yyyymmdd)|T_BEARB|ZINFO".
    static QStringList records();

    // Writes a note into the record of a drawing name (exactly as stored) and a date (none: its header).
    static void writeNote(double project, const QString &name, const QDate &date, const QString &note);

    // The record number of a drawing name and date (none: its header); 0 when there is none.
    static qint64 recordNumber(double project, const QString &name, const QDate &date);

    // A click on a file of the list by its name, in whichever view; empty: on an empty area.
    static void clickFile(QWidget &page, const QString &name);

    // A click on a row of the change list (from 0).
    static void clickDate(TAB_ZEICHN &page, int row);

    // A click on a radio button or check box of the page by its name.
    static void clickButton(QWidget &page, const char *name);

    // Chooses a file type in the combo box with the keyboard, as the user does.
    static void chooseMask(QWidget &page, const QString &mask);

    // Shows the information page and the drawings page (or the page given) again, as a user switching tabs.
    static void showAgain(WDTAPM &window, QWidget *page = nullptr);

    // The names the file list shows, in list order.
    static QStringList listedFiles(const QWidget &page);

    // The change list: "date icon" per row, icon "info" or "frage".
    static QStringList changeRows(const TAB_ZEICHN &page);

    // Whether a control of the page is enabled by its own flag.
    static bool enabled(const QWidget &page, const char *name);

    // The text the note field shows, and whether it takes input.
    static QString noteText(const TAB_ZEICHN &page);
    static bool noteReadOnly(const TAB_ZEICHN &page);

    // The record current in the page's server: its number, 0 at the end of the file.
    static qint64 currentRecord(const TAB_ZEICHN &page);

    // A value under the product key's "Projektmanager\<key>".
    QVariant setting(const char *key, const char *name) const;
};
