#include "options/fontchooser.h"

#include <QFontDialog>

namespace options {

namespace {

std::optional<QFont> platformDialog(QWidget *owner, const QFont &initial)
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, owner);
    return chosen ? std::optional<QFont>(font) : std::nullopt;
}

FontChooser &installed()
{
    static FontChooser chooser = platformDialog;
    return chooser;
}

} // namespace

const FontChooser &fontChooser()
{
    return installed();
}

FontChooserScope::FontChooserScope(FontChooser chooser)
    : mPrevious(std::exchange(installed(), std::move(chooser)))
{
}

FontChooserScope::~FontChooserScope()
{
    installed() = std::move(mPrevious);
}

} // namespace options
