#pragma once

#include "xbase/expr/exprnode.h"
#include "xbase/expr/lexer.h"

#include <QString>

#include <memory>

namespace xbase {

class RecordSource;

// Recursive-descent parser for key and condition expressions. Field names are
// resolved against the record's fields while parsing. Throws ParseFailure
// with a German reason; Expression turns it into the error the caller sees.
class Parser
{
public:
    // A parse error: the reason, in German.
    struct ParseFailure
    {
        QString reason;
    };

    Parser(const QString &text, const RecordSource &fields);

    // The whole expression as a tree.
    std::unique_ptr<ExprNode> parse();

private:
    std::unique_ptr<ExprNode> parseOr();
    std::unique_ptr<ExprNode> parseAnd();
    std::unique_ptr<ExprNode> parseLogical(Token::Kind token, ExprNode::Op op,
                                           std::unique_ptr<ExprNode> (Parser::*operand)(), const char *name);
    std::unique_ptr<ExprNode> parseNot();
    std::unique_ptr<ExprNode> parseComparison();
    std::unique_ptr<ExprNode> parseConcat();
    std::unique_ptr<ExprNode> parsePrimary();
    std::unique_ptr<ExprNode> parseCall(const QString &name);
    std::unique_ptr<ExprNode> parseField(const QString &name);

    void advance();
    void expect(Token::Kind kind, const char *what);
    [[noreturn]] void fail(const QString &reason) const;

    const QString &mText;
    const RecordSource &mFields;
    Lexer mLexer;
    Token mToken;
};

} // namespace xbase
