// The drawing side as a second process: calls the program's application
// object over the session bus and prints each result as a "key=value" line.
//   automation_client table      folders, names, key codes, tables, projects, refusals
//   automation_client messages   the message types of SHOWMESSAGE
//   automation_client laws       the law texts and help files of SHOWGESETZ

#include "platform/automation/activation.h"
#include "platform/automation/automationerror.h"
#include "platform/automation/automationref.h"

#include <QCoreApplication>

#include <functional>
#include <iostream>

namespace {

using kv::AutomationRef;

// A value as the table shows it: texts in quotes, numbers bare, logicals as
// WAHR/FALSCH, objects as "Objekt", the missing value as "(kein Wert)".
QString describe(const QVariant &value)
{
    // The missing value arrives as an invalid QVariant, so it is tested first and never reaches
    // the type checks below.
    if (!value.isValid())
        return QStringLiteral("(kein Wert)");
    // Object references are tested before the type ids, so a null reference prints "(kein Objekt)"
    // rather than "Objekt"; this lets the table tell an empty object result from a real one.
    if (AutomationRef::isObject(value))
        return value.value<AutomationRef>().isNull() ? QStringLiteral("(kein Objekt)") : QStringLiteral("Objekt");
    // Each CRLF pair in a text is written as the four characters \r\n, so a multi-line text stays
    // on its own key=value line.
    if (value.typeId() == QMetaType::QString)
        return u'"' + value.toString().replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n")) + u'"';
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    // Numbers, and any type not matched above, print through QVariant::toString.
    return value.toString();
}

void print(const char *key, const QString &value)
{
    // std::endl flushes each line, so a reader of the output sees every result as soon as it is
    // printed.
    std::cout << key << '=' << value.toStdString() << std::endl;
}

// Runs a call and prints its result, or the fault it raised.
void show(const char *key, const std::function<QVariant()> &call)
{
    // Only kv::Error is caught here; any other exception leaves show and ends the run.
    try {
        print(key, describe(call()));
    } catch (const kv::Error &error) {
        // A NoMember fault gets a fixed text, so a refused member prints the same line whatever
        // code and description it carries; every other fault prints its generic code and
        // description.
        print(key, kv::isAutomationFault(error, kv::AutomationFault::NoMember)
                       ? QStringLiteral("abgelehnt: kein Element")
                       : QStringLiteral("Fehler %1: %2").arg(error.genCode()).arg(error.description()));
    }
}

void table(const AutomationRef &app)
{
    // call returns a deferred call instead of calling at once, so show can run it inside its try
    // block. member points to a string literal and args is copied, so both stay valid after call
    // returns.
    auto call = [&app](const char *member, const QVariantList &args = {}) {
        return [&app, member, args] { return app.call(QString::fromLatin1(member), args); };
    };
    show("name", call("NAME"));
    // The padded key here, and the mixed-case member names further on ("GetSystemInfo", "Visible",
    // "FieldGet"), make the printed lines record how the program treats padding and case.
    show("sys", call("GETSYSTEMINFO", {QStringLiteral(" sys-pfad ")}));
    show("drive", call("GetSystemInfo", {QStringLiteral("LAUFWERK")}));
    show("project", call("GETSYSTEMINFO", {QStringLiteral("AKTIVES-PROJEKT")}));
    show("unknown", call("GETSYSTEMINFO", {QStringLiteral("Sonstwas")}));
    // put is not wrapped in show, so a fault here is not printed as a line; it reaches main and
    // ends the run with exit code 1.
    app.put(QStringLiteral("DEFAULTFILEPATH"), QStringLiteral("C:\\Daten "));
    show("path1", call("DEFAULTFILEPATH"));
    // An empty QString follows a padded path, so path2 shows what the property holds once cleared.
    app.put(QStringLiteral("DefaultFilePath"), QString());
    show("path2", call("DEFAULTFILEPATH"));
    show("visible1", call("VISIBLE"));
    app.put(QStringLiteral("VISIBLE"), true);
    show("visible2", call("Visible"));
    show("copy", call("COPY", {QStringLiteral("Zeile 1|Zeile 2")}));
    // OPENWSLCDB and CLOSEWSLCDB are each called twice, so the table records how a second open and
    // a second close answer.
    show("wslcopen1", call("OPENWSLCDB"));
    show("wslcopen2", call("OPENWSLCDB"));
    show("wslccode", call("CODEWSLCTOKOR", {QStringLiteral("ab")}));
    show("wslcprefix", call("CODEWSLCTOKOR", {QStringLiteral("A")}));
    show("wslcdescription", call("GETWSLCDESCRIPTION", {QStringLiteral("AB")}));
    show("wslcfield", call("GETWSLCFIELD", {QStringLiteral("KEINFELD"), QStringLiteral("AB")}));
    show("wslcclose1", call("CLOSEWSLCDB"));
    show("wslcclose2", call("CLOSEWSLCDB"));
    // Each semicolon-separated entry starts with a field name; the OK and AM fields written below
    // come from this list.
    show("createdb", call("CREATEDB", {QStringLiteral("KOMMUNAL.DBF"),
                                       QStringLiteral("CODE_NR-C-20-0;FLAECHE-N-12-2;OK-L-1-0;AM-D-8-0")}));
    // The entry has the same shape as CODE_NR above, but with X in the place where that entry has
    // C.
    show("createbad", call("CREATEDB", {QStringLiteral("FALSCH.DBF"), QStringLiteral("CODE_NR-X-20-0")}));

    // getObject and the table calls below run outside show, so a fault in any of them ends the run
    // through main.
    const AutomationRef table = app.getObject(QStringLiteral("OPENDB"), {QStringLiteral("KOMMUNAL.DBF")});
    table.call(QStringLiteral("Append"));
    // Each of the four texts is written to OK and read back. The key is "ok" followed by the text,
    // so the empty text prints under the plain key "ok".
    for (const char *value : {"1", "0", "", "ja"}) {
        table.call(QStringLiteral("FIELDPUT"), {QStringLiteral("OK"), QString::fromLatin1(value)});
        const QByteArray key = "ok" + QByteArray(value);
        show(key.constData(), [&] { return table.call(QStringLiteral("FIELDGET"), {QStringLiteral("OK")}); });
    }
    // AM is read before anything has been written to it in the appended record.
    show("amempty", [&] { return table.call(QStringLiteral("FIELDGET"), {QStringLiteral("AM")}); });
    table.call(QStringLiteral("FIELDPUT"), {QStringLiteral("AM"), QStringLiteral("24.12.2002")});
    show("am", [&] { return table.call(QStringLiteral("FieldGet"), {QStringLiteral("am")}); });
    table.call(QStringLiteral("FIELDPUT"), {QStringLiteral("CODE_NR"), QStringLiteral("10100")});
    table.call(QStringLiteral("SaveRecord"));
    // The table stays open: the program closes it when this client leaves.

    const AutomationRef shell = app.getObject(QStringLiteral("APPLICATIONWINDOW"));
    const AutomationRef item = shell.getObject(QStringLiteral("OPENPROJECTS")).getObject(QStringLiteral("Item"),
                                                                                         {QStringLiteral("STRASSE_SUED")});
    // Comparing the two references yields a bool, so this prints WAHR or FALSCH.
    show("sameproject", [&] { return item == shell.getObject(QStringLiteral("ACTIVEDOCUMENT")); });
    show("teststring", [&] { return item.get(QStringLiteral("TESTSTRING")); });
    show("aktivesprojekt", [&] { return shell.get(QStringLiteral("AKTIVESPROJEKT")); });
    show("count", [&] { return shell.getObject(QStringLiteral("OPENPROJECTS")).get(QStringLiteral("Count")); });
    show("remove", [&] {
        return shell.getObject(QStringLiteral("OPENPROJECTS")).call(QStringLiteral("Remove"), {QStringLiteral("STRASSE_SUED")});
    });
    show("import", call("IMPORTPOINTSFROMDB"));

    // Each of these calls still goes through show, so a refusal or fault prints a line instead of
    // ending the run.
    show("start", call("START"));
    show("quit", call("QUIT"));
    show("ausis", [&] { return shell.call(QStringLiteral("AUSIS")); });
    show("closeprojekt", [&] { return shell.call(QStringLiteral("CLOSEPROJEKT")); });
    show("deletelater", call("deleteLater"));
    show("shutdown", [&] { return app.getObject(QStringLiteral("COMCOMPONENT")).call(QStringLiteral("ShutDown")); });
}

void messages(const AutomationRef &app)
{
    // The type names mix case and padding.
    const std::pair<const char *, const char *> calls[] = {
        {"info", "Zeile 1|Zeile 2"}, {"WARNING", "Achtung"}, {" error ", "Fehler"},
        {"ZANT_INFO", "nicht gezeigt"}, {"Hinweis", "Text"},
    };
    // type and text refer to the array's literals. The lambda captures them by reference, which
    // holds because show runs it before the loop moves on.
    for (const auto &[type, text] : calls)
        show(type, [&] {
            return app.call(QStringLiteral("SHOWMESSAGE"), {QString::fromLatin1(type), QString::fromLatin1(text)});
        });
    // A type no box has, longer than the log and the box show.
    show("long", [&] { return app.call(QStringLiteral("SHOWMESSAGE"), {QString(250, u'T'), QString(250, u'Z')}); });
}

// The names a client may pass; the program opens only help files of its SYS folder.
void laws(const AutomationRef &app)
{
    // The names range from bare names, through names with an extension or padding, to a relative
    // path leading out of the folder, an absolute path, another extension and an unknown name.
    for (const char *name : {"baunvo", "korva5", "BAUGB.CHM", " korva5_kv.hlp ", "..\\PRG\\X.EXE", "C:\\X\\BAUGB.CHM",
                             "BAUGB.EXE", "FOO"})
        show(name, [&] { return app.call(QStringLiteral("SHOWGESETZ"), {QString::fromLatin1(name)}); });
}

} // namespace

int main(int argc, char **argv)
{
    // The QCoreApplication must exist before arguments() is read and before any bus call is made.
    QCoreApplication application(argc, argv);
    // value(1) gives an empty string when no mode is passed, which ends in exit code 2.
    const QString mode = application.arguments().value(1);
    try {
        const AutomationRef app = kv::getActiveObject(QStringLiteral("Korvanel2000.Application"));
        if (mode == u"table")
            table(app);
        else if (mode == u"messages")
            messages(app);
        else if (mode == u"laws")
            laws(app);
        else
            return 2;
    } catch (const kv::Error &error) {
        // Reached by any kv::Error that show did not catch: from the lookup, from a put, or from
        // the table calls made outside show.
        std::cerr << error.toString().toStdString() << std::endl;
        return 1;
    }
    // The exit code is 0 even when single calls printed faults; those show only in the output.
    return 0;
}
