#pragma once

#include "platform/ui/beepservice.h"

namespace kv {

// Beeps through the desktop's bell; the desktop has one sound for every kind.
class QtBeepService : public BeepService
{
public:
    void beep(BeepKind kind) override;
};

} // namespace kv
