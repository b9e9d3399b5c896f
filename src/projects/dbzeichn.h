#pragma once

#include "tables/server/myserver.h"

// The server of the drawing table ZEICHN.DBF in the work folder, one table for
// the drawing records of every project: P_NR (N 8) the project's number,
// Z_NAME (C 200) the file name as the folder listed it, D_BEARB the file's
// date (empty in a drawing's header record), T_BEARB (C 8) its time and ZINFO
// the note. Opened shared with its memo file ZEICHN.FPT and the order
// "ZEICHN" (drawingkey.h) in ZEICHN.CDX, which controls; a missing table is
// created empty from the structure dictionary and a missing order is built.
// A table that cannot be opened raises the open error.
class dbZeichn : public MyServer
{
    Q_OBJECT

public:
    // The order of the drawing records.
    static inline const QString kOrder = QStringLiteral("ZEICHN");

    // Opens the drawing table of the work folder.
    explicit dbZeichn(QObject *parent = nullptr);

    // A table is open.
    bool Used() const { return isOpen(); }

    // The width of Z_NAME as the table has it, which the keys pad and cut to.
    int nameWidth() const;
};
