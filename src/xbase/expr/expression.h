#pragma once

#include "xbase/expr/value.h"

#include <QString>

#include <memory>

namespace xbase {

class RecordSource;
struct ExprNode;

// A key or condition expression of a table ("UPPER(CODE_NR)",
// "STR(NR)+UPPER(NAME)", "FLAECHE=1"), parsed once against the table's fields
// and evaluated per record. Expressions come from tables and index files, so
// they are only ever parsed, never run as code.
class Expression
{
public:
    // An empty expression (no text, evaluates to the empty text).
    Expression() = default;

    // Parses the text against the fields of the record. A syntax error, an
    // unknown function or field or a type mismatch raises a kv::Error whose
    // description names the expression and whose file name is the context
    // (the table the expression belongs to).
    static Expression parse(const QString &text, const RecordSource &fields, const QString &context = {});

    // True for the empty expression.
    bool isNull() const { return !mRoot; }

    // The expression as it was given.
    const QString &text() const { return mText; }

    // The kind of value the expression gives.
    ValueType type() const;

    // Width of the result: the key length of a text expression (from the field
    // widths), the width of a number, 8 for a date, 1 for a logical.
    int length() const;

    // Decimals of a number result.
    int decimals() const;

    // The value for the record.
    Value evaluate(const RecordSource &record) const;

    // The value for the record as a condition: false unless it is a logical true.
    bool isTrue(const RecordSource &record) const;

private:
    QString mText;
    std::shared_ptr<const ExprNode> mRoot;
};

} // namespace xbase
