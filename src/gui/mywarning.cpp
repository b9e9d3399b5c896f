/*
 * Shows a modal Yes/No warning box through the platform's message service, with No preselected and
 * owned by the owner widget while that widget still exists.
 */
#include "gui/mywarning.h"

#include "platform/ui/uiservices.h"

MYWARNING::MYWARNING(QWidget *owner, const QString &caption, const QString &text)
    : mOwner(owner)
    , mCaption(caption)
    , mText(text)
{
}

int MYWARNING::Show()
{
    // The answer enum is returned as its integer value, which callers compare with kYes and kNo.
    return int(kv::ui().messages->show({.owner = mOwner.data(),
                                        .text = mText,
                                        .caption = mCaption,
                                        .icon = kv::MessageIcon::Warning,
                                        .buttons = kv::MessageButtons::YesNo,
                                        .defaultButton = kv::MessageAnswer::No}));
}
