#include "platform/ui/qtinputpromptservice.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace kv {

std::optional<QString> QtInputPromptService::ask(const InputRequest &request)
{
    QInputDialog dialog(request.owner);
    dialog.setWindowTitle(request.caption.isEmpty() ? QGuiApplication::applicationDisplayName() : request.caption);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(request.prompt);
    dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(request.initialText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));

    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace kv
