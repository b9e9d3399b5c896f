#pragma once

#include "platform/ui/messageboxservice.h"

namespace kv {

// Message boxes as QMessageBox with the German button texts of Windows, in the
// Windows button order.
class QtMessageBoxService : public MessageBoxService
{
public:
    MessageAnswer show(const MessageRequest &request) override;
};

} // namespace kv
