#pragma once

#include "platform/ui/inputpromptservice.h"

namespace kv {

// The input prompt as a QInputDialog, brought to the front when shown.
class QtInputPromptService : public InputPromptService
{
public:
    std::optional<QString> ask(const InputRequest &request) override;
};

} // namespace kv
