#include "frame/kv/wdlgeingabe.h"

#include "platform/ui/uiservices.h"

wdlgEingabe::wdlgEingabe(QWidget *owner, const QString &prompt, bool masked)
    : mOwner(owner)
    , mPrompt(prompt)
    , mMasked(masked)
{
}

int wdlgEingabe::Show()
{
    const std::optional<QString> answer =
        kv::ui().input->ask({.owner = mOwner, .prompt = mPrompt, .masked = mMasked});
    mText = answer.value_or(QString());
    mResult = answer ? kOk : kCancelled;
    return mResult;
}
