// A widget program as small as can be: it keeps the process from
// autolaunching a session bus as the program's main() does, shows a text
// (Qt's accessibility bridge asks for the session bus then), and ends.

#include "platform/automation/sessionbus.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    kv::keepFromAutolaunchingABus();
    QApplication application(argc, argv);
    QLabel label;
    label.setText(QStringLiteral("Zonara Korvanel 5"));
    label.show();
    QApplication::processEvents();
    return 0;
}
