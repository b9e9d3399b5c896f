#include "platform/ui/uiservices.h"

#include "platform/ui/qtbeepservice.h"
#include "platform/ui/qtdesktopservice.h"
#include "platform/ui/qtfiledialogservice.h"
#include "platform/ui/qtinputpromptservice.h"
#include "platform/ui/qtmessageboxservice.h"

namespace kv {

namespace {

UiServices qtServices()
{
    static QtMessageBoxService messages;
    static QtBeepService beeps;
    static QtFileDialogService files;
    static QtInputPromptService input;
    static QtDesktopService desktop;
    return {&messages, &beeps, &files, &input, &desktop};
}

UiServices &installed()
{
    static UiServices services = qtServices();
    return services;
}

template<typename T>
void keepIfNull(T *&member, T *inForce)
{
    if (!member)
        member = inForce;
}

} // namespace

const UiServices &ui()
{
    return installed();
}

UiScope::UiScope(const UiServices &services)
    : mPrevious(installed())
{
    UiServices next = services;
    keepIfNull(next.messages, mPrevious.messages);
    keepIfNull(next.beeps, mPrevious.beeps);
    keepIfNull(next.files, mPrevious.files);
    keepIfNull(next.input, mPrevious.input);
    keepIfNull(next.desktop, mPrevious.desktop);
    installed() = next;
}

UiScope::~UiScope()
{
    installed() = mPrevious;
}

} // namespace kv
