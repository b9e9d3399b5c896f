// Renders hatch-pattern previews of our own pattern file into a PNG file, so
// that a person can judge the pictures at the size a page shows them.
// Usage: platform_cadcontrols_preview <folder>

#include "platform/cadcontrols/controlregistration.h"
#include "platform/cadcontrols/controlsite.h"
#include "platform/cadcontrols/hatchpatternwidget.h"

#include "preview.h"
#include "tempprefix.h"

#include <QGridLayout>
#include <QLabel>

int main(int argc, char **argv)
{
    // Built first, from the command line that names the output folder, and used last to save the
    // sheet.
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    // Kept alive for all of main, so each CreateControl below finds the prog id registered.
    const cadcontrols::ControlRegistration registration;
    const QString file = QStringLiteral("C:\\ZONARA\\SYS\\planungsamt.pat");
    // This file uses CRLF line ends and opens with a ';' line, unlike the widget test's file.
    prefix.writeFile(file, "; Muster des Planungsamts\r\n"
                           "*SCHRAEG,Linien unter 45 Grad\r\n45, 0,0, 0,.125\r\n"
                           "*KREUZ,Gitter\r\n0, 0,0, 0,.25\r\n90, 0,0, 0,.25\r\n"
                           "*ZIEGEL,Mauerwerk\r\n0, 0,0, 0,.25\r\n90, 0,0, .25,.5, .25,-.25\r\n"
                           "*STRICHPUNKT,Strich und Punkt\r\n30, 0,0, 0,.25, .5,-.125, 0,-.125\r\n"
                           "*PUNKTE,Punktraster\r\n0, 0,0, .125,.25, 0,-.25\r\n"
                           "*Gr\xfcnfl\xe4" "che,Rauten\r\n45, 0,0, 0,.25, .25,-.0625\r\n-45, 0,0, 0,.25, .25,-.0625\r\n"
                           "*SOLID,Vollfl\xe4" "che\r\n45, 0,0, 0,.125\r\n");

    QWidget sheet;
    sheet.setWindowTitle(QStringLiteral("Schraffurmuster"));
    auto *grid = new QGridLayout(&sheet);
    // grünfläche is asked for in a different case from the file's spelling, and UNBEKANNT is not
    // in the file, so its cell should stay empty.
    const QStringList names{QStringLiteral("SCHRAEG"), QStringLiteral("KREUZ"), QStringLiteral("ZIEGEL"),
                            QStringLiteral("STRICHPUNKT"), QStringLiteral("PUNKTE"), QStringLiteral("grünfläche"),
                            QStringLiteral("SOLID"), QStringLiteral("UNBEKANNT")};
    for (int i = 0; i < names.size(); ++i) {
        auto *site = new cadcontrols::ControlSite(&sheet);
        // Fixed so that every cell has the same size.
        site->setFixedSize(84, 84);
        // If creation fails, the cell keeps an empty site, still labelled below.
        if (site->CreateControl(cadcontrols::kHatchPatternProgId)) {
            auto *control = site->control<cadcontrols::HatchPatternWidget>();
            control->Metric(true);
            control->Pattern(file + u'(' + names[i] + u')');
        }
        grid->addWidget(site, 0, i, Qt::AlignHCenter);
        grid->addWidget(new QLabel(names[i], &sheet), 1, i, Qt::AlignHCenter);
    }
    sheet.show();
    // Lets the sheet lay out and paint before it is saved.
    QApplication::processEvents();
    preview.save(&sheet, QStringLiteral("hatch-pattern-previews"));
    return 0;
}
