#include "xbase/expr/exprnode.h"

#include "xbase/expr/recordsource.h"

#include "platform/text/collation.h"
#include "platform/text/germandate.h"
#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"

#include <cmath>

namespace xbase {

namespace {

QString trimRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString trimLeft(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

int toInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(std::floor(value), -1.0e6, 1.0e6));
}

// xBase "=" on text: the left side begins with the right side.
bool textEquals(const QString &left, const QString &right)
{
    return left.size() >= right.size() && QStringView(left).left(right.size()) == right;
}

int compareValues(const Value &a, const Value &b)
{
    switch (a.type()) {
    case ValueType::Text:
        return kv::Collation::traditional().compare(QStringView(a.text()), QStringView(b.text()));
    case ValueType::Number:
        return a.number() < b.number() ? -1 : (a.number() > b.number() ? 1 : 0);
    case ValueType::Date: {
        // An empty date sorts before every real one.
        const qint64 da = a.date().isValid() ? a.date().toJulianDay() : 0;
        const qint64 db = b.date().isValid() ? b.date().toJulianDay() : 0;
        return da < db ? -1 : (da > db ? 1 : 0);
    }
    case ValueType::Logical:
        return int(a.logical()) - int(b.logical());
    }
    return 0;
}

bool compare(ExprNode::Comparison comparison, const Value &a, const Value &b)
{
    const bool text = a.type() == ValueType::Text;
    const bool equal = text ? textEquals(a.text(), b.text()) : compareValues(a, b) == 0;
    switch (comparison) {
    case ExprNode::Equal: return equal;
    case ExprNode::ExactEqual: return text ? a.text() == b.text() : equal;
    case ExprNode::NotEqual: return !equal;
    case ExprNode::Less: return !equal && compareValues(a, b) < 0;
    case ExprNode::Greater: return !equal && compareValues(a, b) > 0;
    case ExprNode::LessEqual: return equal || compareValues(a, b) < 0;
    case ExprNode::GreaterEqual: return equal || compareValues(a, b) > 0;
    }
    return false;
}

} // namespace

Value ExprNode::evaluate(const RecordSource &record) const
{
    switch (op) {
    case Literal:
        return literal;
    case Field:
        return record.fieldValue(fieldPos);
    case Upper:
        return kv::upper(args[0]->evaluate(record).text());
    case Lower:
        return kv::lower(args[0]->evaluate(record).text());
    case Deleted:
        return record.isDeleted();
    case Str: {
        const double value = args[0]->evaluate(record).number();
        const int width = args.size() > 1 ? toInt(args[1]->evaluate(record).number()) : length;
        const int decs = args.size() > 2 ? toInt(args[2]->evaluate(record).number()) : decimals;
        return kv::xbaseStr(value, width, decs);
    }
    case Dtos:
        return kv::dateToDtos(args[0]->evaluate(record).date());
    case Left: {
        const int count = toInt(args[1]->evaluate(record).number());
        return args[0]->evaluate(record).text().left(std::max(count, 0));
    }
    case Substr: {
        const QString text = args[0]->evaluate(record).text();
        const int start = std::max(toInt(args[1]->evaluate(record).number()), 1) - 1;
        if (start >= text.size())
            return QString();
        if (args.size() < 3)
            return text.mid(start);
        const int count = toInt(args[2]->evaluate(record).number());
        return text.mid(start, std::max(count, 0));
    }
    case RTrim:
        return trimRight(args[0]->evaluate(record).text());
    case AllTrim:
        return trimLeft(trimRight(args[0]->evaluate(record).text()));
    case Concat:
        return args[0]->evaluate(record).text() + args[1]->evaluate(record).text();
    case Add:
        return args[0]->evaluate(record).number() + args[1]->evaluate(record).number();
    case Compare:
        return compare(comparison, args[0]->evaluate(record), args[1]->evaluate(record));
    case And:
        return args[0]->evaluate(record).logical() && args[1]->evaluate(record).logical();
    case Or:
        return args[0]->evaluate(record).logical() || args[1]->evaluate(record).logical();
    case Not:
        return !args[0]->evaluate(record).logical();
    }
    return {};
}

} // namespace xbase
