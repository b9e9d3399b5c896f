// Renders the schema editor with a schema three levels deep into a PNG file
// for a person to look at, on a temporary prefix.
// Usage: balances_editor_preview <folder>

#include "editortables.h"

#include "balances/editor/wdtaflbildef.h"

#include "platform/ui/scriptedui.h"

#include "preview.h"
#include "tempprefix.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace editortest;

int main(int argc, char **argv)
{
    // Made in this order and destroyed in reverse: the editor goes first, then the profile naming,
    // and the temporary prefix last.
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    kv::ScriptedUi ui;
    // Dialogs go to the scripted UI while this scope lives.
    const kv::UiScope scope(ui.services());
    const CurrentProfile profile;

    // 70110 has kind 2, while every other record keeps the default kind 1, the kind of an area.
    writeDesignations({{"10110", "Reines Wohngebiet"},
                       {"10120", "Allgemeines Wohngebiet"},
                       {"10130", "Besonderes Wohngebiet"},
                       {"10210", "Dorfgebiet"},
                       {"10220", "Mischgebiet"},
                       {"10230", "Urbanes Gebiet"},
                       {"10310", "Gewerbegebiet"},
                       {"10320", "Industriegebiet"},
                       {"60110", "Straßenverkehrsfläche"},
                       {"60120", "Verkehrsberuhigter Bereich"},
                       {"60130", "Fuß- und Radweg"},
                       {"60140", "Öffentliche Parkfläche"},
                       {"70110", "Baugrenze", 2},
                       {"90110", "Öffentliche Grünfläche"},
                       {"90120", "Private Grünfläche"},
                       {"90140", "Spielplatz"},
                       {"95110", "Wald"},
                       {"95210", "Wasserfläche"}});
    // Three group levels under the sum node, with parents named in upper case as the editor stores
    // them.
    writeSchema(1, QStringLiteral("Flächennutzung nach BauNVO"),
                {{"Gesamtfläche Plangebiet", 0, "", "ROOT"},
                 {"Bauflächen", 0, "", "GESAMTFLÄCHE PLANGEBIET"},
                 {"Wohnbauflächen", 0, "", "BAUFLÄCHEN"},
                 {"10110 Reines Wohngebiet", 1, "10110", "WOHNBAUFLÄCHEN"},
                 {"10120 Allgemeines Wohngebiet", 1, "10120", "WOHNBAUFLÄCHEN"},
                 {"Gemischte Bauflächen", 0, "", "BAUFLÄCHEN"},
                 {"10220 Mischgebiet", 1, "10220", "GEMISCHTE BAUFLÄCHEN"},
                 {"Verkehrsflächen", 0, "", "GESAMTFLÄCHE PLANGEBIET"},
                 {"60110 Straßenverkehrsfläche", 1, "60110", "VERKEHRSFLÄCHEN"},
                 {"60130 Fuß- und Radweg", 1, "60130", "VERKEHRSFLÄCHEN"},
                 {"Grünflächen", 0, "", "GESAMTFLÄCHE PLANGEBIET"},
                 {"90110 Öffentliche Grünfläche", 1, "90110", "GRÜNFLÄCHEN"},
                 {"90140 Spielplatz", 1, "90140", "GRÜNFLÄCHEN"}});
    // A second schema with only its sum node, so the schema box holds two names.
    writeSchema(2, QStringLiteral("Versiegelung"), {{"Summe", 0, "", "ROOT"}});

    WDTAFLBILDEF editor(nullptr);
    editor.show();
    auto *tree = editor.findChild<QTreeWidget *>(QStringLiteral("TRVSCHEMA"));
    // Makes Wohnbauflächen current by the exact text of column 0, so the picture shows a
    // selection.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == u"Wohnbauflächen")
            tree->setCurrentItem(*it);
    }
    preview.save(&editor, QStringLiteral("schema-editor"));

    // Widened and heightened: the tree grows, the area list follows the edges.
    editor.resize(editor.size() + QSize(180, 120));
    preview.save(&editor, QStringLiteral("schema-editor-enlarged"));
    editor.close();
    return 0;
}
