#pragma once

#include "frame/kv/mydialogwindow.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// The selection dialog of the maker's window library, in its list form: a
// title, a list of texts and OK and Abbrechen. A double click on a text or OK
// confirms the text selected; Abbrechen, Escape or closing the dialog cancel.
// Shown modally with Show().
class wdlgAuswahl : public MyDialogWindow
{
    Q_OBJECT

public:
    // What RESULT reports when the user confirmed.
    static constexpr int kConfirmed = 1;

    // The dialog with its owner, title and the texts offered (the first one selected).
    wdlgAuswahl(QWidget *owner, const QString &title, const QStringList &texts);

    // kConfirmed when the user confirmed a text; 0 before Show and when cancelled.
    int RESULT() const { return mResult; }

    // The text confirmed; empty when cancelled.
    const QString &AUSWAHL() const { return mChoice; }

    // The list of texts.
    QListWidget *LB_AUSWAHL() const { return mList; }

    // Confirms the selected text.
    void PBOK();

    // Cancels.
    void PBABBRUCH();

private:
    QListWidget *mList;
    QPushButton *mOk;
    QString mChoice;
    int mResult = 0;
};
