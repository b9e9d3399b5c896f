#include "gui/wdlgeingabe.h"

#include "platform/ui/uiservices.h"

#include <QWidget>

namespace {

// The caption of the window a widget belongs to: its own, else the nearest
// one above it that has one.
QString windowCaption(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->windowTitle().isEmpty())
            return widget->windowTitle();
    }
    return {};
}

} // namespace

wdlgEingabe::wdlgEingabe(QWidget *owner, const QString &prompt, bool masked, const QString &caption)
    : mOwner(owner)
    , mPrompt(prompt)
    , mMasked(masked)
    , mCaption(caption.isEmpty() ? windowCaption(owner) : caption)
{
}

int wdlgEingabe::Show()
{
    const std::optional<QString> answer =
        kv::ui().input->ask({.owner = mOwner, .caption = mCaption, .prompt = mPrompt, .masked = mMasked});
    mText = answer.value_or(QString());
    mResult = answer ? kOk : kCancelled;
    return mResult;
}
