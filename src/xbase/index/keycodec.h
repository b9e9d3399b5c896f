#pragma once

#include "xbase/expr/value.h"
#include "xbase/index/keylist.h"

#include "platform/text/codepage.h"

#include <QByteArray>

namespace xbase {

class Expression;

// The two index file formats.
enum class IndexFormat { Cdx, Ntx };

// Type, length and decimals of the keys of an order.
struct KeyShape
{
    char type = 'C'; // C, N, D or L; I for the 4-byte integer keys of Visual FoxPro
    int length = 0;
    int decimals = 0;

    // How keys of this shape compare: text by the collation, the rest by bytes.
    KeyList::Ordering ordering() const
    {
        return type == 'C' ? KeyList::Ordering::Collation : KeyList::Ordering::Bytes;
    }
};

// The key shape of an expression in a format: text keys as long as the
// expression, numbers and dates as 8-byte binary values in CDX files, as
// digits of the expression's width (numbers) or yyyymmdd (dates) in NTX files.
// (Integer keys, type I, only come from CDX files Visual FoxPro wrote.)
KeyShape keyShape(const Expression &expression, IndexFormat format);

// The key bytes of a value: text in the code page, padded with blanks or cut to
// the key length; numbers and dates in the sortable form of the format.
QByteArray encodeKey(const Value &value, const KeyShape &shape, IndexFormat format,
                     kv::CodePage codePage = kv::CodePage::Cp1252);

} // namespace xbase
