#pragma once

#include <QString>
#include <QtGlobal>

namespace xbase {

// One field of a table: the structure row {name, type, length, decimals}
// and where its bytes lie in a record.
struct FieldDef
{
    FieldDef() = default;
    FieldDef(QString fieldName, char fieldType, int fieldLength, int fieldDecimals = 0)
        : name(std::move(fieldName)), type(fieldType), length(fieldLength), decimals(fieldDecimals) {}

    QString name;      // as stored in the header (our tables: upper case)
    char type = 'C';   // C N F D L M; read only: Visual FoxPro I B T Y and others
    int length = 0;    // width in bytes
    int decimals = 0;  // digits after the point (N, F, Y)
    int offset = 0;    // first byte in the record; byte 0 is the deletion flag
    quint8 flags = 0;  // Visual FoxPro field flags (system, nullable, autoincrement)

    // A field whose value lives in the memo file (text M, or binary G, P, W, B of width 10).
    bool isMemo() const;

    // A memo field whose pointer is a 4-byte binary block number (Visual FoxPro).
    bool hasBinaryMemoPointer() const { return isMemo() && length == 4; }

    // The structure row is equal (the offset and flags are not compared).
    bool sameStructure(const FieldDef &other) const
    {
        return name == other.name && type == other.type && length == other.length && decimals == other.decimals;
    }
};

} // namespace xbase
