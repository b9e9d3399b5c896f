#pragma once

#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace options {

// Asks the user for a font, starting from one; none when cancelled.
using FontChooser = std::function<std::optional<QFont>(QWidget *owner, const QFont &initial)>;

// The chooser in force: the platform's font dialog unless a scope set another.
const FontChooser &fontChooser();

// Puts another chooser in force for the lifetime of the scope (tests).
class FontChooserScope
{
public:
    explicit FontChooserScope(FontChooser chooser);
    ~FontChooserScope();
    FontChooserScope(const FontChooserScope &) = delete;
    FontChooserScope &operator=(const FontChooserScope &) = delete;

private:
    FontChooser mPrevious;
};

} // namespace options
