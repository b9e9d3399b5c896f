#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kv {

// One input prompt as the caller asks for it.
struct InputRequest
{
    QWidget *owner = nullptr;
    QString caption{};     // the title bar; empty: the program's name
    QString prompt{};      // the text above the field
    bool masked = false;   // a password: the typed characters are not shown
    QString initialText{}; // what the field holds at the start

    friend bool operator==(const InputRequest &, const InputRequest &) = default;
};

// Asks the user for one line of text (kv::ui().input).
class InputPromptService
{
public:
    virtual ~InputPromptService() = default;

    // The text as typed when confirmed; no value when cancelled.
    virtual std::optional<QString> ask(const InputRequest &request) = 0;
};

} // namespace kv
