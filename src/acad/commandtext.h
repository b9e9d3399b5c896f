#pragma once

#include <QString>

namespace acad {

// A command string as the builder made it, or the reason it must not reach
// the CAD system (German, naming the label and the value).
class CommandText
{
public:
    // A string that may be sent.
    static CommandText built(const QString &text) { return CommandText(text, {}); }

    // A string that must not be sent, and why.
    static CommandText refused(const QString &reason) { return CommandText({}, reason); }

    // Whether it must not be sent.
    bool isRefused() const { return !mReason.isEmpty(); }

    // The text to send; empty when refused.
    const QString &text() const { return mText; }

    // Why it was refused; empty when built.
    const QString &reason() const { return mReason; }

private:
    CommandText(const QString &text, const QString &reason)
        : mText(text)
        , mReason(reason)
    {
    }

    QString mText;
    QString mReason;
};

} // namespace acad
