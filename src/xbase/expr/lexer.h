#pragma once

#include <QString>

namespace xbase {

// One token of an xBase expression.
struct Token
{
    enum Kind {
        End, Name, Text, Number, True, False, And, Or, Not,
        LeftParen, RightParen, Comma, Plus, Arrow,
        Equal, ExactEqual, NotEqual, Less, Greater, LessEqual, GreaterEqual,
        Invalid
    };

    Kind kind = End;
    QString text;      // name or string contents
    double number = 0; // numeric literal
    int pos = 0;       // 0-based position in the expression, for messages
};

// Splits an expression into tokens, one at a time. Letter case of names and
// of the dotted words (.AND., .t.) does not matter.
class Lexer
{
public:
    explicit Lexer(const QString &text) : mText(text) {}

    // The next token; End at the end, Invalid at a character no token starts with.
    Token next();

private:
    const QString &mText;
    int mPos = 0;
};

} // namespace xbase
