/*
 * Drives the save dialog of an export in a loop. Each chosen name gets the extension appended;
 * askToReplace then checks the file or its memo file, and only when that takes the file does
 * askForRoom check the free space. ChooseAgain from either question shows the dialog again, while
 * End or a cancelled dialog returns no target. The questions are warning message boxes owned by
 * the dialog's owner.
 */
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
    // The target itself is checked first, so when both it and its memo file exist, the question
    // names the target.
    if (environment.exists(target.file))
        return target.file;
    // An empty writesMemoBeside means that no filter writes a memo file.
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

TargetAnswer askToReplace(QWidget *owner, const QString &caption, const QString &existing)
{
    if (existing.isEmpty())
        return TargetAnswer::Take;
    switch (ask(owner, caption,
                QStringLiteral("Dieser Ordner enthält bereits eine Datei namens ") + existing
                    + QStringLiteral(".\r\nSoll die vorhandene Datei ersetzt werden?"),
                kv::MessageButtons::YesNoCancel, kv::MessageAnswer::No)) {
    case kv::MessageAnswer::Yes: return TargetAnswer::Take;
    case kv::MessageAnswer::Cancel: return TargetAnswer::End;
    // Every answer except Yes and Cancel, No included, leads to choosing again.
    default: return TargetAnswer::ChooseAgain;
    }
}

TargetAnswer askForRoom(QWidget *owner, const QString &caption, const QString &file, qint64 neededSize)
{
    const std::optional<qint64> free = winpath::freeSpace(file);
    // A free space that cannot be determined never blocks the export.
    if (!free || *free >= neededSize)
        return TargetAnswer::Take;
    const kv::MessageAnswer answer =
        ask(owner, caption,
            QStringLiteral("Auf dem gewählten Datenträger steht nicht genügend Speicherplatz zur Verfügung.\r\n"
                           "Wollen Sie einen anderen Datenträger wählen?"),
            kv::MessageButtons::YesNo);
    return answer == kv::MessageAnswer::Yes ? TargetAnswer::ChooseAgain : TargetAnswer::End;
}

std::optional<ExportTarget> chooseExportTarget(const ExportChoice &choice, std::optional<qint64> neededSize)
{
    QWidget *owner = choice.dialog.owner;
    STANDARDFILEDIALOG dialog(choice.dialog);
    for (;;) {
        if (!dialog.Show())
            return std::nullopt;
        // Without a size the loop ends after the first chosen file, and no question is asked.
        if (!neededSize) {
            qCDebug(kv::lcKv).noquote() << "export: nothing to write in" << winpath::Environment::instance().currentDir();
            return std::nullopt;
        }
        ExportTarget target{dialog.FileName(), dialog.INDEX()};
        // The comparison is case sensitive, so a name that differs from the extension only in
        // letter case gets the extension appended.
        if (!target.file.endsWith(choice.extension))
            target.file += choice.extension;
        TargetAnswer answer = askToReplace(owner, choice.replaceCaption, existingName(choice, target));
        // The free room is asked about only when the replace question took the file, so a No or
        // Cancel never reaches the free-space check.
        if (answer == TargetAnswer::Take)
            answer = askForRoom(owner, choice.spaceCaption, target.file, *neededSize);
        if (answer == TargetAnswer::End)
            return std::nullopt;
        if (answer == TargetAnswer::ChooseAgain)
            continue;
        return target;
    }
}

} // namespace frame
