// Renders the designation explorer on the shipped template table into a PNG
// file for a person to look at: the folder is the first argument.
#include "catalogue/explorer/wexplfstop.h"

#include "catalogue/profiles/templatetable.h"
#include "catalogue/services/dbfestsetz.h"
#include "tables/ensuredictionarytables.h"

#include "preview.h"
#include "tempprefix.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

int main(int argc, char **argv)
{
    const testsupport::Preview preview(argc, argv);
    const testsupport::TempPrefix prefix;
    tables::ensureDictionaryTables();
    catalogue::ensureTemplateTable();
    dbFestsetz server(QStringLiteral("C:\\ZONARA\\DBK\\ZANT.DBF"), true);
    QWidget owner;
    WEXPLFSTOP explorer(&owner, &server);
    explorer.SHOW();
    // The first group opened down to its designations, one of them chosen.
    QTreeWidget *tree = explorer.TreeView();
    QTreeWidgetItem *root = tree->topLevelItem(0);
    if (root->childCount() > 0) {
        QTreeWidgetItem *group = root->child(0);
        group->setExpanded(true);
        for (int i = 0; i < group->childCount(); ++i)
            group->child(i)->setExpanded(true);
        if (group->childCount() > 0 && group->child(0)->childCount() > 0)
            tree->setCurrentItem(group->child(0)->child(0));
    }
    preview.save(&explorer, QStringLiteral("designation-explorer"));
    return 0;
}
