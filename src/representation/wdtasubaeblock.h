#pragma once

#include "representation/wdtasubaeblock_frm.h"

// The start and end block sub-page of the line page, shown for "Polylinie mit
// Anfangs- und Endblock": the blocks drawn at the two ends of the line, the
// start block in SYMB, the end block in SYMB2. SYMB also holds the symbol of
// a point or an area: for a record that is no line the start block's edit
// shows nothing, and that empty text is display only, never written back.
class WDTASUBAEBLOCK : public WDTASUBAEBLOCK_FRM
{
    Q_OBJECT

public:
    // The sub-page inside the line page (page), on its frame id; the start
    // block's edit is linked to SYMB.
    WDTASUBAEBLOCK(catalogue::CataloguePage *page, int id);

    // The base first (the bound controls show the record), then on a record
    // change the start block's edit: SYMB for a line, empty for another kind.
    QVariant NOTIFY(int code, const QVariant &description = {}) override;

    // The start block and the end block, each from the block-drawing chooser;
    // a cancel changes nothing.
    Q_INVOKABLE KV_COMMAND void PBSWABLOCK();
    Q_INVOKABLE KV_COMMAND void PBSWEBLOCK();

    // Copies the start block's edit into the end block, also when it is empty.
    Q_INVOKABLE KV_COMMAND void PBNEHMEABLOCK();

private:
    void showStartBlock();
};
