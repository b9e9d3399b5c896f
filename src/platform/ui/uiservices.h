#pragma once

// The one place where the program reaches its user-interface services: message
// boxes, beeps, file and folder choosers, input prompts, and the desktop (open a
// document, start a program). Callers never show such a dialog themselves:
//
//     const kv::MessageAnswer answer = kv::ui().messages->show(
//         {.owner = this, .text = text, .caption = QStringLiteral("Datei löschen"),
//          .icon = kv::MessageIcon::Question, .buttons = kv::MessageButtons::YesNo,
//          .defaultButton = kv::MessageAnswer::No});
//
// The Qt forms are in force unless a UiScope installs others. Tests install a
// kv::ScriptedUi, so that nothing blocks on a real modal dialog:
//
//     kv::ScriptedUi ui;
//     kv::UiScope scope(ui.services());
//     ui.answerMessage(kv::MessageAnswer::Yes);

#include "platform/ui/beepservice.h"
#include "platform/ui/desktopservice.h"
#include "platform/ui/filedialogservice.h"
#include "platform/ui/inputpromptservice.h"
#include "platform/ui/messageboxservice.h"

namespace kv {

// The services in force, one pointer per service (none is ever null in ui()).
struct UiServices
{
    MessageBoxService *messages = nullptr;
    BeepService *beeps = nullptr;
    FileDialogService *files = nullptr;
    InputPromptService *input = nullptr;
    DesktopService *desktop = nullptr;
};

// The services in force for the process (GUI thread).
const UiServices &ui();

// Installs services for the lifetime of the scope and restores the previous ones.
// A null member keeps the service that was in force.
class UiScope
{
public:
    explicit UiScope(const UiServices &services);
    ~UiScope();
    UiScope(const UiScope &) = delete;
    UiScope &operator=(const UiScope &) = delete;

private:
    UiServices mPrevious;
};

} // namespace kv
