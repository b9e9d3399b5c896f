/*
 * Wraps a save so that a write conflict from the table layer becomes a German message box instead
 * of the usual error report. While save runs, a scoped handler passes each non-conflict error on
 * to the handler that was active before. A conflict thrown as an exception is caught and kept; any
 * other exception is rethrown. A record deleted elsewhere gets only an OK box. For a changed
 * record the user is offered a reload, which refresh performs and which discards the edits.
 */
#include "gui/recordconflict.h"

#include "gui/fieldlabel.h"

#include "platform/error/error.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/uiservices.h"
#include "xbase/table.h"

#include <optional>

namespace kv {

namespace {

// The refusal as the window tells it: the fields by the labels the user sees there.
QString toldInWindow(const QWidget *owner, const Error &conflict)
{
    // When the conflict names no fields, its own description is shown unchanged.
    const QStringList fields = xbase::writeConflictFields(conflict);
    if (fields.isEmpty())
        return conflict.description();
    QStringList names;
    for (const QString &field : fields) {
        const QString label = fieldLabel(owner, field);
        names.append(label.isEmpty() ? field : label);
    }
    // Two fields that share a label are named only once.
    names.removeDuplicates();
    return xbase::writeConflictText(xbase::WriteConflict::ChangedElsewhere, names);
}

} // namespace

SaveOutcome saveTellingConflicts(QWidget *owner, const QString &caption, xbase::Table &table,
                                 const std::function<void()> &save)
{
    std::optional<Error> conflict;
    {
        // The conflict is the window's to tell; every other error goes its usual way.
        const ErrorHandler outer = currentErrorHandler();
        // Installed only for this block, so it covers the save and not the boxes shown below.
        const ErrorHandlerScope tellOthers([&outer](const Error &error) {
            // With no previous handler, non-conflict errors reported through a handler go nowhere.
            if (!xbase::isWriteConflict(error) && outer)
                outer(error);
        });
        try {
            save();
        } catch (const Error &error) {
            // Only conflicts are caught here; every other error leaves the function as it was
            // thrown.
            if (!xbase::isWriteConflict(error))
                throw;
            conflict = error;
        }
    }
    if (!conflict)
        return SaveOutcome::Saved;
    // A deleted record cannot be read anew, so the user gets only an OK button and the result is
    // Refused.
    if (conflict->subCode() == xbase::WriteConflict::DeletedElsewhere) {
        ui().messages->show({.owner = owner,
                             .text = conflict->description(),
                             .caption = caption,
                             .icon = MessageIcon::Warning,
                             .buttons = MessageButtons::Ok});
        return SaveOutcome::Refused;
    }
    const MessageAnswer answer =
        ui().messages->show({.owner = owner,
                             .text = toldInWindow(owner, *conflict)
                                     + QStringLiteral("\r\n\r\nSoll ich den Datensatz neu laden? "
                                                      "Ihre Änderungen gehen dabei verloren."),
                             .caption = caption,
                             .icon = MessageIcon::Warning,
                             .buttons = MessageButtons::YesNo,
                             .defaultButton = MessageAnswer::No});
    // Any answer other than Yes keeps the edits in the buffer.
    if (answer != MessageAnswer::Yes)
        return SaveOutcome::Refused;
    // Reading the record anew discards the buffered edits, as the prompt warns.
    table.refresh();
    return SaveOutcome::Reloaded;
}

} // namespace kv
