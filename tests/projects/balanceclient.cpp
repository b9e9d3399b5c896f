// The drawing side as a second process: reaches the active project window
// through the program's application object on the session bus and prints each
// request's result as a "key=value" line.
//   balanceclient requests   a balance table made, written, walked and closed
//   balanceclient write      one WriteDB without a table (the program shows its box)
//   balanceclient gotop      one GoTopDB
//   balanceclient script     one request per line of its input, answered on
//                            a line of its own once it returns: the member and
//                            its arguments separated by tabs, "#" before a
//                            number, "-" for a missing argument

#include "platform/automation/activation.h"
#include "platform/automation/automationref.h"
#include "platform/error/error.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

namespace {

using kv::AutomationRef;

// A value with its kind, "(kein Wert)" for none.
QString describe(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("(kein Wert)");
    return QString::fromLatin1(value.metaType().name()) + u':' + value.toString();
}

void show(const AutomationRef &window, const char *key, const char *member, const QVariantList &args = {})
{
    std::cout << key << '=' << describe(window.call(QString::fromLatin1(member), args)).toStdString() << std::endl;
}

void requests(const AutomationRef &window)
{
    const QVariant none;
    show(window, "create", "CreateDB", {QStringLiteral("PLAN1"), QStringLiteral("2"), QStringLiteral("FL")});
    show(window, "write1", "WriteDB", {QStringLiteral("B"), QStringLiteral("  Baum  "), 3, QStringLiteral("2a")});
    show(window, "write2", "writedb", {QStringLiteral("10100"), QStringLiteral("Wohnbaufläche"), 125.5, QStringLiteral("2A")});
    show(window, "write3", "WRITEDB", {QStringLiteral("10100"), QStringLiteral("Wohnbaufläche"), 7, QStringLiteral("2A5")});
    show(window, "write4", "WriteDB", {QStringLiteral("101"), QStringLiteral("Anfang"), 1, QStringLiteral("W3")});
    show(window, "write5", "WriteDB",
         {QStringLiteral("10100"), QStringLiteral("Null"), 1, QStringLiteral("E0"), none, none, 0, 0, 0});
    show(window, "write6", "WriteDB", {QStringLiteral("10100"), QStringLiteral("Lang"), 1, QStringLiteral("ABCDEFGHIJK")});
    show(window, "num", "NumDB");
    show(window, "top", "GoTopDB");
    show(window, "handle", "GetHandle");
    show(window, "lfdnum", "GetLfdNum");
    show(window, "field", "FieldGetDB", {QStringLiteral("flaeche")});
    show(window, "nofield", "FieldGetDB", {QStringLiteral("KEINFELD")});
    show(window, "next1", "NextCodeDB");
    show(window, "bezeichn", "FieldGetDB", {QStringLiteral("bezeichn")});
    show(window, "next2", "NextCodeDB");
    show(window, "next3", "NextCodeDB");
    show(window, "skip", "SkipDB");
    show(window, "close1", "CloseDB");
    show(window, "close2", "CloseDB");
    show(window, "refused", "CreateDB", {QStringLiteral("..\\X"), QStringLiteral("2"), QStringLiteral("FL")});
    show(window, "showflbil", "ShowFlBil", {QStringLiteral("PLAN1")});
    show(window, "hideflbil", "HideFlBil");
    show(window, "prototyp", "CreateTBPrototyp");
    show(window, "folder", "S_PFAD");
}

QVariant argument(const QString &text)
{
    if (text == u"-")
        return {};
    if (text.startsWith(u'#'))
        return text.mid(1).toDouble();
    return text;
}

void script(const AutomationRef &window)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList parts = QString::fromStdString(line).split(u'\t');
        QVariantList args;
        for (const QString &part : parts.mid(1))
            args.append(argument(part));
        QVariant result;
        try {
            result = window.call(parts.first(), args);
        } catch (const kv::Error &error) {
            std::cout << "(Fehler) " << error.description().toStdString() << std::endl;
            continue;
        }
        std::cout << describe(result).toStdString() << std::endl;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QString mode = application.arguments().value(1);
    try {
        const AutomationRef window = kv::getActiveObject(QStringLiteral("Korvanel2000.Application"))
                                         .getObject(QStringLiteral("APPLICATIONWINDOW"))
                                         .getObject(QStringLiteral("ACTIVEDOCUMENT"));
        if (mode == u"requests")
            requests(window);
        else if (mode == u"write")
            show(window, "write", "WriteDB", {QStringLiteral("10100"), QStringLiteral("x"), 1, QStringLiteral("Q1")});
        else if (mode == u"gotop")
            show(window, "gotop", "GoTopDB");
        else if (mode == u"script")
            script(window);
        else
            return 2;
    } catch (const kv::Error &error) {
        std::cerr << error.toString().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
