#pragma once

#include "catalogue/services/wdlgupdateobjektdbs_frm.h"

// The modeless progress dialog of the profile update and of the structure
// upgrade: the caller sets the number of outer and inner steps, the texts of
// the current step, and moves each bar to its step. A bar whose number of
// steps is 0 (or whose step is 0) stays empty.
class WDLGUPDATEOBJEKTDBS : public WDLGUPDATEOBJEKTDBS_FRM
{
    Q_OBJECT

public:
    // The dialog with an optional owner; not yet shown (Show, EndDialog).
    explicit WDLGUPDATEOBJEKTDBS(QWidget *owner = nullptr);

    // The number of outer steps (files, profiles) and of inner steps (records).
    void ANZAHLDATEIEN(int count) { mFiles = count; }
    void ANZAHLSAETZE(int count) { mRecords = count; }

    // The text of the current outer and inner step.
    void DATEI(const QString &text);
    void SATZ(const QString &text);

    // Lets waiting window messages be processed, then moves the outer or inner
    // bar to step n: n * 100 / the number of steps, cut to a whole number.
    bool UPDATEBARDATEI(int n);
    bool UPDATEBARSATZ(int n);

private:
    int mFiles = 0;
    int mRecords = 0;
};
