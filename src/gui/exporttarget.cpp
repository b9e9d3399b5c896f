#include "gui/exporttarget.h"

#include "gui/standardfiledialog.h"

#include "gui/debug.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/freespace.h"
#include "platform/winpath/winpath.h"

namespace frame {

namespace {

kv::MessageAnswer ask(QWidget *owner, const QString &caption, const QString &text, kv::MessageButtons buttons,
                      std::optional<kv::MessageAnswer> defaultButton = {})
{
    return kv::ui().messages->show({.owner = owner, .text = text, .caption = caption,
                                    .icon = kv::MessageIcon::Warning, .buttons = buttons,
                                    .defaultButton = defaultButton});
}

// The name of a file the export would replace; empty when there is none.
QString existingName(const ExportChoice &choice, const ExportTarget &target)
{
    const winpath::Environment &environment = winpath::Environment::instance();
    if (environment.exists(target.file))
        return target.file;
    if (choice.writesMemoBeside && choice.writesMemoBeside(target.filter)
        && environment.exists(memoFileBeside(target.file)))
        return memoFileBeside(target.file);
    return {};
}

} // namespace

QString memoFileBeside(const QString &file)
{
    return winpath::withoutExtension(file) + QStringLiteral(".FPT");
}

std::optional<ExportTarget> chooseExportTarget(const ExportChoice &choice, std::optional<qint64> neededSize)
{
    QWidget *owner = choice.dialog.owner;
    STANDARDFILEDIALOG dialog(choice.dialog);
    for (;;) {
        if (!dialog.Show())
            return std::nullopt;
        if (!neededSize) {
            qCDebug(kv::lcKv).noquote() << "export: nothing to write in" << winpath::Environment::instance().currentDir();
            return std::nullopt;
        }
        ExportTarget target{dialog.FileName(), dialog.INDEX()};
        if (!target.file.endsWith(choice.extension))
            target.file += choice.extension;
        if (const QString taken = existingName(choice, target); !taken.isEmpty()) {
            const kv::MessageAnswer answer =
                ask(owner, choice.replaceCaption,
                    QStringLiteral("Dieser Ordner enthält bereits eine Datei namens ") + taken
                        + QStringLiteral(".\r\nSoll die vorhandene Datei ersetzt werden?"),
                    kv::MessageButtons::YesNoCancel, kv::MessageAnswer::No);
            if (answer == kv::MessageAnswer::Cancel)
                return std::nullopt;
            if (answer != kv::MessageAnswer::Yes)
                continue;
        }
        const std::optional<qint64> free = winpath::freeSpace(target.file);
        if (free && *free < *neededSize) {
            const kv::MessageAnswer answer =
                ask(owner, choice.spaceCaption,
                    QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur Verfügung.\r\n"
                                   "Wollen Sie einen anderen Datenträger wählen?"),
                    kv::MessageButtons::YesNo);
            if (answer == kv::MessageAnswer::Yes)
                continue;
            return std::nullopt;
        }
        return target;
    }
}

} // namespace frame
