// Lists the menu commands and tool-bar buttons that do nothing yet: the
// window that owns the menu has no member of the command's symbol for the
// dispatcher, and no window class of that name is registered. Prints one
// Markdown line per command, for README.md. Not a test.
// Usage: frame_menu_commands
//
// The window classes are made known as the program's main() does.

#include "frame/emptyshellmenu.h"
#include "frame/myshellwindow.h"
#include "frame/standardshellmenu.h"
#include "frame/stddatawindow.h"
#include "gui/windowclasses.h"

#include "app/windowclassesabove.h"

#include "../menucommands.h"
#include "../sampletable.h"
#include "tempprefix.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

// "&Projektexplorer\tSTRG+P" as the menu shows it: "Projektexplorer".
QString shown(const char *caption)
{
    QString text = QString::fromUtf8(caption);
    text = text.left(text.indexOf(u'\t'));
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

void list(const QString &menuName, const frame::MenuDefinition &definition, const QObject *owner)
{
    QStringList path;
    for (const frame::MenuEntry &entry : definition.entries) {
        switch (entry.kind) {
        case frame::MenuEntry::Kind::Popup:
            path.append(shown(entry.caption));
            break;
        case frame::MenuEntry::Kind::End:
            path.removeLast();
            break;
        case frame::MenuEntry::Kind::Separator:
            break;
        case frame::MenuEntry::Kind::Item: {
            const QString symbol = QString::fromLatin1(entry.symbol);
            if (frametest::hasTarget(owner, symbol))
                break;
            QString line = QStringLiteral("- %1: %2 › %3 (`%4`)").arg(menuName, path.join(QStringLiteral(" › ")),
                                                                    shown(entry.caption), symbol);
            if (entry.image && std::find(definition.toolBar.begin(), definition.toolBar.end(), entry.id)
                                   != definition.toolBar.end())
                line += QStringLiteral(" and its tool-bar button \"%1\"").arg(QString::fromUtf8(entry.tip));
            std::puts(qPrintable(line));
            break;
        }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const testsupport::TempPrefix prefix;
    frametest::writeSampleTable(QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"));

    app::registerWindowClassesAboveFrame();

    MYSHELLWINDOW shell;
    list(QStringLiteral("Main menu"), EMPTYSHELLMENU::table(), &shell);
    // The items the start adds to the main menu: the recent projects and the
    // maintenance command.
    const struct
    {
        const char *symbol;
        const char *shown;
    } added[] = {{"OPENPROJECT1", "Datei › the recent projects 1 to 5"},
                 {"EXTRASFESTSETZUNGEN", "Objektverwaltung › Festsetzungen überarbeiten"}};
    for (const auto &item : added) {
        if (!frametest::hasTarget(&shell, QString::fromLatin1(item.symbol)))
            std::puts(qPrintable(QStringLiteral("- Main menu: %1 (`%2`)").arg(QString::fromUtf8(item.shown),
                                                                         QString::fromLatin1(item.symbol))));
    }
    const STDDATAWINDOW dataWindow(&shell, QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF"), true);
    list(QStringLiteral("Plain data window"), STANDARDSHELLMENU::table(), &dataWindow);
    return 0;
}
