#pragma once

#include "gui/mydialogwindow.h"

#include <QStringList>

class QListWidget;
class QPushButton;
class QTreeWidget;

namespace xbase {
class Table;
}

// The selection dialog of the maker's window library, in two forms:
//  - the list form: a title and a list of texts; RESULT and AUSWAHL report
//    the text confirmed;
//  - the table form: a title, a table server and the fields to list, one
//    column each in the given order, one row per record in the server's
//    order; nRecno reports the number of the record confirmed. Typing the
//    beginning of a first column's value goes to its row.
// A double click on an entry or OK confirms the one selected; Abbrechen,
// Escape or closing the dialog cancel. Shown modally with Show().
class wdlgAuswahl : public MyDialogWindow
{
    Q_OBJECT

public:
    // What RESULT reports when the user confirmed.
    static constexpr int kConfirmed = 1;

    // The list form with its owner, title and the texts offered (the first one selected).
    wdlgAuswahl(QWidget *owner, const QString &title, const QStringList &texts);

    // The table form with its owner, title, the table server and the fields to
    // list; the language setting is kept for the caller (the dialog's texts are
    // German). The records are read when the dialog is made: the server walks
    // them and goes back to its record, which is selected.
    wdlgAuswahl(QWidget *owner, const QString &title, xbase::Table *server, const QStringList &fields,
                const QString &language = {});

    // kConfirmed when the user confirmed an entry; 0 before Show and when cancelled.
    int RESULT() const { return mResult; }

    // The text confirmed in the list form; empty when cancelled.
    const QString &AUSWAHL() const { return mChoice; }

    // The number of the record confirmed in the table form; 0 when cancelled.
    qint64 nRecno() const { return mRecNo; }

    // The language setting the table form was given.
    const QString &language() const { return mLanguage; }

    // The list of texts of the list form; null in the table form.
    QListWidget *LB_AUSWAHL() const { return mList; }

    // The rows of the table form; null in the list form.
    QTreeWidget *LV_AUSWAHL() const { return mRows; }

    // Confirms the entry selected.
    void PBOK();

    // Cancels.
    void PBABBRUCH();

private:
    void addButtons(int okX, int cancelX, int y);
    void fillRows(xbase::Table &server, const QStringList &fields);

    QListWidget *mList = nullptr;
    QTreeWidget *mRows = nullptr;
    QPushButton *mOk = nullptr;
    QString mChoice;
    QString mLanguage;
    qint64 mRecNo = 0;
    int mResult = 0;
};
