#include "xbase/expr/expression.h"

#include "xbase/expr/exprerror.h"
#include "xbase/expr/exprnode.h"
#include "xbase/expr/parser.h"

namespace xbase {

Expression Expression::parse(const QString &text, const RecordSource &fields, const QString &context)
{
    Expression expression;
    expression.mText = text;
    try {
        Parser parser(text, fields);
        expression.mRoot = parser.parse();
    } catch (const Parser::ParseFailure &failure) {
        QString description = QStringLiteral("Fehler im Ausdruck \"%1\"").arg(text);
        if (!context.isEmpty())
            description += QStringLiteral(" (Tabelle %1)").arg(context);
        description += QStringLiteral(": ") + failure.reason;
        raiseExpressionError(description, context);
    }
    return expression;
}

ValueType Expression::type() const
{
    return mRoot ? mRoot->type : ValueType::Text;
}

int Expression::length() const
{
    return mRoot ? mRoot->length : 0;
}

int Expression::decimals() const
{
    return mRoot ? mRoot->decimals : 0;
}

Value Expression::evaluate(const RecordSource &record) const
{
    return mRoot ? mRoot->evaluate(record) : Value();
}

bool Expression::isTrue(const RecordSource &record) const
{
    if (!mRoot)
        return false;
    const Value value = mRoot->evaluate(record);
    return value.type() == ValueType::Logical && value.logical();
}

} // namespace xbase
