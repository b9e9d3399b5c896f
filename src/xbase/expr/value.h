#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <variant>

namespace xbase {

// The four kinds of value a key or condition expression works with.
enum class ValueType { Text, Number, Date, Logical };

// One value of an expression: text, number, date (null = empty date) or logical.
class Value
{
public:
    // The empty text.
    Value() = default;
    Value(QString text) : mData(std::move(text)) {}
    Value(double number) : mData(number) {}
    Value(QDate date) : mData(date) {}
    Value(bool logical) : mData(logical) {}

    // The value a QVariant stands for: any number, a date (of a date-time too)
    // or a bool as its kind, anything else as its text.
    static Value fromVariant(const QVariant &variant);

    // Which of the four kinds this value is.
    ValueType type() const { return static_cast<ValueType>(mData.index()); }

    // The value as its kind; the empty value of the kind when it is another one.
    QString text() const;
    double number() const;
    QDate date() const;
    bool logical() const;

    bool operator==(const Value &other) const = default;

private:
    std::variant<QString, double, QDate, bool> mData;
};

// The letter xBase uses for a value type: C, N, D or L.
char typeLetter(ValueType type);

} // namespace xbase
