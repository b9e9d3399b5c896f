#pragma once

#include "platform/ui/messageboxservice.h"

namespace kv {

// Message boxes as QMessageBox with the German button texts of Windows, in the
// Windows button order.
class QtMessageBoxService : public MessageBoxService
{
public:
    MessageAnswer show(const MessageRequest &request) override;

    // The text on the button of an answer ("&Ja"; "&" marks the key that presses it).
    static QString buttonText(MessageAnswer answer);
};

} // namespace kv
