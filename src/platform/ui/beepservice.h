#pragma once

namespace kv {

// The system sounds the program plays.
enum class BeepKind {
    Simple,      // the default beep
    Information, // asterisk
    Warning,     // exclamation
    Error,       // hand, stop
    Question
};

// Plays system sounds (kv::ui().beeps).
class BeepService
{
public:
    virtual ~BeepService() = default;

    // Plays the sound of that kind and returns at once.
    virtual void beep(BeepKind kind) = 0;
};

} // namespace kv
