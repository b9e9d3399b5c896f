#pragma once

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace kv {

// The symbol on a message box.
enum class MessageIcon { None, Information, Warning, Error, Question };

// The button sets of a message box, in the order the buttons stand.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// The button that closed a box, as the Windows answer codes that callers compare.
enum class MessageAnswer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// One message box as the caller asks for it.
struct MessageRequest
{
    QWidget *owner = nullptr;                     // the window it belongs to; none: a box of its own
    QString text{};                               // "\r\n" breaks a line
    QString caption{};                            // the title bar
    MessageIcon icon = MessageIcon::None;         // the symbol left of the text
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<MessageAnswer> defaultButton{}; // the first button when not given or not on the box
    bool topmost = false;                         // kept above every other window and brought to the front;
                                                  // always while a window that stays on top is shown

    friend bool operator==(const MessageRequest &, const MessageRequest &) = default;
};

// The answers of a button set, in the order the buttons stand on the box.
QList<MessageAnswer> answersOf(MessageButtons buttons);

// The answer of the button that Enter presses.
MessageAnswer defaultAnswerOf(const MessageRequest &request);

// The answer that Escape or the close box gives: Cancel where the box has it, OK on a
// box with OK alone; none on Yes/No and Abort/Retry/Ignore, which must be answered.
std::optional<MessageAnswer> escapeAnswerOf(MessageButtons buttons);

// Shows message boxes (kv::ui().messages).
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;

    // Shows the box modally and returns the answer of the button pressed.
    virtual MessageAnswer show(const MessageRequest &request) = 0;
};

} // namespace kv
