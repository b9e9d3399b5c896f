// Drawing the current designation in the CAD system: its own command when the
// record asks for one, else the drawing command of its kind.

#include "catalogue/window/wdtaobjverw.h"

#include "catalogue/services/designationtable.h"

#include "acad/acadsetprop.h"
#include "acad/acadshow.h"
#include "acad/commandstrings.h"
#include "acad/sendcommand.h"

#include "platform/error/error.h"
#include "platform/ui/uiservices.h"

namespace {

// The command string of the current record; refused (with the reason) when
// its command or key would change what the CAD system runs.
acad::CommandText drawCommand(const xbase::Table *table)
{
    namespace field = catalogue::field;
    const QString key = table ? table->value(field::CODE_NR).toString() : QString();
    if (table && table->value(field::OBJBEF).toString().trimmed() == u"1")
        return acad::cmd::DC1(table->value(field::BEFEHL).toString(), key);
    return acad::cmd::drawDesignation(table ? table->value(field::FLAECHE).toInt() : 0, key);
}

void warnDrawingFailed(QWidget *owner, const QString &description)
{
    kv::ui().messages->show({.owner = owner,
                             .text = QStringLiteral("Beim Zeichnen der Festsetzung ist ein Fehler aufgetreten.\r\n(")
                                 + description
                                 + QStringLiteral(")\r\nBitte überprüfen Sie, ob AutoCAD Map\r\nnoch eine Eingabe "
                                                  "erwartet und \r\nstarten Sie dann den Befehl erneut!"),
                             .caption = QStringLiteral("Festsetzung zeichnen"),
                             .icon = kv::MessageIcon::Warning,
                             .buttons = kv::MessageButtons::Ok});
}

} // namespace

void WDTAOBJVERW::PBDRAW()
{
    try {
        const acad::CommandText command = drawCommand(openTable());
        if (command.isRefused()) {
            // Nothing reaches the CAD system, which stays as it is.
            acad::logRefused(command);
            warnDrawingFailed(this, command.reason());
            return;
        }
        ACADSETPROP(QStringLiteral("VISIBLE"), true);
        acad::sendCommand(command);
        ACADSHOW();
    } catch (const kv::Error &error) {
        warnDrawingFailed(this, error.description());
    }
}
