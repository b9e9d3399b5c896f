#include "xbase/expr/parser.h"

#include "xbase/expr/recordsource.h"

#include "platform/text/lettercase.h"

namespace xbase {

namespace {

using NodePtr = std::unique_ptr<ExprNode>;

NodePtr makeNode(ExprNode::Op op, ValueType type, int length = 0)
{
    auto node = std::make_unique<ExprNode>();
    node->op = op;
    node->type = type;
    node->length = length;
    return node;
}

QString typeName(ValueType type)
{
    switch (type) {
    case ValueType::Text: return QStringLiteral("Text");
    case ValueType::Number: return QStringLiteral("Zahl");
    case ValueType::Date: return QStringLiteral("Datum");
    case ValueType::Logical: return QStringLiteral("logischer Wert");
    }
    return {};
}

// The display width of an integer (I) field.
constexpr int kIntegerWidth = 10;

int literalInt(const ExprNode &node, int fallback)
{
    return node.isNumberLiteral() ? int(node.literal.number()) : fallback;
}

} // namespace

Parser::Parser(const QString &text, const RecordSource &fields)
    : mText(text), mFields(fields), mLexer(text)
{
    advance();
}

void Parser::advance()
{
    mToken = mLexer.next();
    if (mToken.kind == Token::Invalid)
        fail(QStringLiteral("unerwartetes Zeichen an Stelle %1").arg(mToken.pos + 1));
}

void Parser::expect(Token::Kind kind, const char *what)
{
    if (mToken.kind != kind)
        fail(QStringLiteral("\"%1\" erwartet an Stelle %2").arg(QLatin1String(what)).arg(mToken.pos + 1));
    advance();
}

void Parser::fail(const QString &reason) const
{
    throw ParseFailure{reason};
}

NodePtr Parser::parse()
{
    if (mToken.kind == Token::End)
        fail(QStringLiteral("der Ausdruck ist leer"));
    NodePtr node = parseOr();
    if (mToken.kind != Token::End)
        fail(QStringLiteral("unerwarteter Rest an Stelle %1").arg(mToken.pos + 1));
    return node;
}

NodePtr Parser::parseOr()
{
    return parseLogical(Token::Or, ExprNode::Or, &Parser::parseAnd, ".OR.");
}

NodePtr Parser::parseAnd()
{
    return parseLogical(Token::And, ExprNode::And, &Parser::parseNot, ".AND.");
}

NodePtr Parser::parseLogical(Token::Kind token, ExprNode::Op op, NodePtr (Parser::*operand)(), const char *name)
{
    NodePtr left = (this->*operand)();
    while (mToken.kind == token) {
        advance();
        NodePtr right = (this->*operand)();
        if (left->type != ValueType::Logical || right->type != ValueType::Logical)
            fail(QStringLiteral("%1 verlangt logische Werte").arg(QLatin1String(name)));
        NodePtr node = makeNode(op, ValueType::Logical, 1);
        node->args.push_back(std::move(left));
        node->args.push_back(std::move(right));
        left = std::move(node);
    }
    return left;
}

NodePtr Parser::parseNot()
{
    if (mToken.kind != Token::Not)
        return parseComparison();
    advance();
    NodePtr operand = parseNot();
    if (operand->type != ValueType::Logical)
        fail(QStringLiteral(".NOT. verlangt einen logischen Wert"));
    NodePtr node = makeNode(ExprNode::Not, ValueType::Logical, 1);
    node->args.push_back(std::move(operand));
    return node;
}

NodePtr Parser::parseComparison()
{
    NodePtr left = parseConcat();
    ExprNode::Comparison comparison;
    switch (mToken.kind) {
    case Token::Equal: comparison = ExprNode::Equal; break;
    case Token::ExactEqual: comparison = ExprNode::ExactEqual; break;
    case Token::NotEqual: comparison = ExprNode::NotEqual; break;
    case Token::Less: comparison = ExprNode::Less; break;
    case Token::Greater: comparison = ExprNode::Greater; break;
    case Token::LessEqual: comparison = ExprNode::LessEqual; break;
    case Token::GreaterEqual: comparison = ExprNode::GreaterEqual; break;
    default: return left;
    }
    advance();
    NodePtr right = parseConcat();
    if (left->type != right->type)
        fail(QStringLiteral("Vergleich von %1 mit %2").arg(typeName(left->type), typeName(right->type)));
    NodePtr node = makeNode(ExprNode::Compare, ValueType::Logical, 1);
    node->comparison = comparison;
    node->args.push_back(std::move(left));
    node->args.push_back(std::move(right));
    return node;
}

NodePtr Parser::parseConcat()
{
    NodePtr left = parsePrimary();
    while (mToken.kind == Token::Plus) {
        advance();
        NodePtr right = parsePrimary();
        NodePtr node;
        if (left->type == ValueType::Text && right->type == ValueType::Text) {
            node = makeNode(ExprNode::Concat, ValueType::Text, left->length + right->length);
        } else if (left->type == ValueType::Number && right->type == ValueType::Number) {
            node = makeNode(ExprNode::Add, ValueType::Number, std::max(left->length, right->length));
            node->decimals = std::max(left->decimals, right->decimals);
        } else {
            fail(QStringLiteral("\"+\" verbindet %1 nicht mit %2").arg(typeName(left->type), typeName(right->type)));
        }
        node->args.push_back(std::move(left));
        node->args.push_back(std::move(right));
        left = std::move(node);
    }
    return left;
}

NodePtr Parser::parsePrimary()
{
    const Token token = mToken;
    switch (token.kind) {
    case Token::Text: {
        advance();
        NodePtr node = makeNode(ExprNode::Literal, ValueType::Text, int(token.text.size()));
        node->literal = token.text;
        return node;
    }
    case Token::Number: {
        advance();
        NodePtr node = makeNode(ExprNode::Literal, ValueType::Number, 10);
        node->literal = token.number;
        return node;
    }
    case Token::True:
    case Token::False: {
        advance();
        NodePtr node = makeNode(ExprNode::Literal, ValueType::Logical, 1);
        node->literal = token.kind == Token::True;
        return node;
    }
    case Token::LeftParen: {
        advance();
        NodePtr node = parseOr();
        expect(Token::RightParen, ")");
        return node;
    }
    case Token::Name: {
        advance();
        if (mToken.kind == Token::LeftParen)
            return parseCall(token.text);
        if (mToken.kind == Token::Arrow) {
            // alias->field: the alias names this table (Clipper writes FIELD->NAME).
            advance();
            if (mToken.kind != Token::Name)
                fail(QStringLiteral("Feldname nach \"->\" erwartet an Stelle %1").arg(mToken.pos + 1));
            const Token field = mToken;
            advance();
            return parseField(field.text);
        }
        return parseField(token.text);
    }
    case Token::End:
        fail(QStringLiteral("der Ausdruck endet zu früh"));
    default:
        fail(QStringLiteral("unerwartetes Zeichen an Stelle %1").arg(token.pos + 1));
    }
}

NodePtr Parser::parseField(const QString &name)
{
    const int fieldPos = mFields.fieldPos(name);
    if (fieldPos <= 0)
        fail(QStringLiteral("unbekanntes Feld %1").arg(name));
    const FieldShape shape = mFields.fieldShape(fieldPos);
    NodePtr node = makeNode(ExprNode::Field, ValueType::Text, shape.width);
    node->fieldPos = fieldPos;
    switch (shape.type) {
    case 'I':
        // Stored in 4 bytes, shown (and given by STR) in 10 characters.
        node->type = ValueType::Number;
        node->length = kIntegerWidth;
        break;
    case 'N': case 'F': case 'B': case 'Y':
        node->type = ValueType::Number;
        node->decimals = shape.decimals;
        break;
    case 'D': case 'T':
        node->type = ValueType::Date;
        node->length = 8;
        break;
    case 'L':
        node->type = ValueType::Logical;
        node->length = 1;
        break;
    default:
        break;
    }
    return node;
}

NodePtr Parser::parseCall(const QString &name)
{
    const QString function = kv::upper(name);
    advance(); // (
    std::vector<NodePtr> args;
    if (mToken.kind != Token::RightParen) {
        args.push_back(parseOr());
        while (mToken.kind == Token::Comma) {
            advance();
            args.push_back(parseOr());
        }
    }
    expect(Token::RightParen, ")");

    auto requireArgs = [&](size_t min, size_t max) {
        if (args.size() < min || args.size() > max)
            fail(QStringLiteral("falsche Anzahl von Argumenten für %1").arg(function));
    };
    auto requireType = [&](size_t index, ValueType type) {
        if (args[index]->type != type)
            fail(QStringLiteral("%1 erwartet als Argument %2 %3").arg(function).arg(index + 1).arg(typeName(type)));
    };

    NodePtr node;
    if (function == u"UPPER" || function == u"LOWER") {
        requireArgs(1, 1);
        requireType(0, ValueType::Text);
        node = makeNode(function == u"UPPER" ? ExprNode::Upper : ExprNode::Lower, ValueType::Text, args[0]->length);
    } else if (function == u"DELETED") {
        requireArgs(0, 0);
        node = makeNode(ExprNode::Deleted, ValueType::Logical, 1);
    } else if (function == u"STR") {
        requireArgs(1, 3);
        requireType(0, ValueType::Number);
        for (size_t i = 1; i < args.size(); ++i)
            requireType(i, ValueType::Number);
        // Without a length STR takes a field's own width and decimals, else 10 and 0.
        const bool isField = args[0]->op == ExprNode::Field;
        const int width = args.size() > 1 ? literalInt(*args[1], 10) : (isField ? args[0]->length : 10);
        const int decs = args.size() > 2 ? literalInt(*args[2], 0)
                         : (args.size() == 1 && isField ? args[0]->decimals : 0);
        node = makeNode(ExprNode::Str, ValueType::Text, std::max(width, 0));
        node->decimals = decs;
    } else if (function == u"DTOS") {
        requireArgs(1, 1);
        requireType(0, ValueType::Date);
        node = makeNode(ExprNode::Dtos, ValueType::Text, 8);
    } else if (function == u"LEFT") {
        requireArgs(2, 2);
        requireType(0, ValueType::Text);
        requireType(1, ValueType::Number);
        const int count = literalInt(*args[1], args[0]->length);
        node = makeNode(ExprNode::Left, ValueType::Text, std::clamp(count, 0, args[0]->length));
    } else if (function == u"SUBSTR") {
        requireArgs(2, 3);
        requireType(0, ValueType::Text);
        requireType(1, ValueType::Number);
        if (args.size() > 2)
            requireType(2, ValueType::Number);
        const int start = std::max(literalInt(*args[1], 1), 1);
        const int rest = std::max(args[0]->length - start + 1, 0);
        const int count = args.size() > 2 ? literalInt(*args[2], rest) : rest;
        node = makeNode(ExprNode::Substr, ValueType::Text, std::clamp(count, 0, rest));
    } else if (function == u"TRIM" || function == u"RTRIM") {
        requireArgs(1, 1);
        requireType(0, ValueType::Text);
        node = makeNode(ExprNode::RTrim, ValueType::Text, args[0]->length);
    } else if (function == u"ALLTRIM") {
        requireArgs(1, 1);
        requireType(0, ValueType::Text);
        node = makeNode(ExprNode::AllTrim, ValueType::Text, args[0]->length);
    } else {
        fail(QStringLiteral("unbekannte Funktion %1").arg(name));
    }
    node->args = std::move(args);
    return node;
}

} // namespace xbase
