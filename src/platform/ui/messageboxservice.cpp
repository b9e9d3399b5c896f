#include "platform/ui/messageboxservice.h"

namespace kv {

QList<MessageAnswer> answersOf(MessageButtons buttons)
{
    using A = MessageAnswer;
    switch (buttons) {
    case MessageButtons::Ok: return {A::Ok};
    case MessageButtons::OkCancel: return {A::Ok, A::Cancel};
    case MessageButtons::YesNo: return {A::Yes, A::No};
    case MessageButtons::YesNoCancel: return {A::Yes, A::No, A::Cancel};
    case MessageButtons::RetryCancel: return {A::Retry, A::Cancel};
    case MessageButtons::AbortRetryIgnore: return {A::Abort, A::Retry, A::Ignore};
    }
    return {A::Ok};
}

MessageAnswer defaultAnswerOf(const MessageRequest &request)
{
    const QList<MessageAnswer> answers = answersOf(request.buttons);
    if (request.defaultButton && answers.contains(*request.defaultButton))
        return *request.defaultButton;
    return answers.first();
}

std::optional<MessageAnswer> escapeAnswerOf(MessageButtons buttons)
{
    const QList<MessageAnswer> answers = answersOf(buttons);
    if (answers.contains(MessageAnswer::Cancel))
        return MessageAnswer::Cancel;
    if (answers == QList<MessageAnswer>{MessageAnswer::Ok})
        return MessageAnswer::Ok;
    return std::nullopt;
}

} // namespace kv
