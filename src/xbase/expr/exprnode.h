#pragma once

#include "xbase/expr/value.h"

#include <memory>
#include <vector>

namespace xbase {

class RecordSource;

// One node of a parsed expression. The parser checks the types of the
// arguments and works out the static length of the result, so evaluation
// never meets a type it cannot handle.
struct ExprNode
{
    enum Op {
        Literal, Field, Upper, Lower, Deleted, Str, Dtos, Left, Substr, RTrim, AllTrim,
        Concat, Add, Compare, And, Or, Not
    };
    enum Comparison { Equal, ExactEqual, NotEqual, Less, Greater, LessEqual, GreaterEqual };

    Op op = Literal;
    ValueType type = ValueType::Text;
    int length = 0;   // width of the result: text length, number width
    int decimals = 0; // decimals of a number result
    Value literal;
    int fieldPos = 0;
    Comparison comparison = Equal;
    std::vector<std::unique_ptr<ExprNode>> args;

    // The node's value for the record.
    Value evaluate(const RecordSource &record) const;

    // True when the node is a number literal (its value is then known when parsing).
    bool isNumberLiteral() const { return op == Literal && type == ValueType::Number; }
};

} // namespace xbase
