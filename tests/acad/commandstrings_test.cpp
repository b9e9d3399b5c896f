#include "acadfixture.h"

#include "acad/commandstrings.h"
#include "acad/sendcommand.h"
#include "cadsim/journal.h"

#include <functional>

namespace cmd = acad::cmd;

namespace {

// Texts as the CAD system receives them, written raw so that every backslash
// in the source is one in the string.
QString raw(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Label
{
    const char *label;
    std::function<acad::CommandText()> build;
    QString text;
};

acad::CommandText fixed(const QString &text)
{
    return acad::CommandText::built(text);
}

} // namespace

TEST(CommandStrings, EveryLabelHasItsExactTextEndingInOneBlankWithoutALineBreak)
{
    const Label labels[] = {
        {"ST1", [] { return fixed(cmd::ST1()); }, raw(R"x((arxunload "tbbasis") )x")},
        {"ST2", [] { return fixed(cmd::ST2()); }, raw(R"x((arxload "objectdcl.arx") )x")},
        {"ST3", [] { return fixed(cmd::ST3()); }, raw(R"x((vl-load-all "start.lsp") )x")},
        {"ST4", [] { return fixed(cmd::ST4()); }, raw(R"x((vl-load-all "korvanel.vlx") )x")},
        {"ST5", [] { return fixed(cmd::ST5()); }, raw("(F:NEU) ")},
        {"ST6", [] { return fixed(cmd::ST6()); }, raw("(C:MENUINIT) ")},
        {"ND1", [] { return fixed(cmd::ND1()); }, raw(R"x((vl-load-all "start.lsp") )x")},
        {"ND2", [] { return fixed(cmd::ND2()); }, raw("(F:NEU) ")},
        {"ND3", [] { return fixed(cmd::ND3()); }, raw("(F:STANDARD) ")},
        {"OD1", [] { return fixed(cmd::OD1()); }, raw(R"x((vl-load-all "start.lsp") )x")},
        {"OD2", [] { return fixed(cmd::OD2()); }, raw("(F:NEU) ")},
        {"DP1", [] { return cmd::DP1(raw(R"x(C:\P\x.tcd)x")); }, raw(R"x((command "ropenex&C:\\P\\x.tcd") )x")},
        {"DP2", [] { return cmd::DP2(raw(R"x(C:\P\Alt Bestand.dxf)x")); },
         raw(R"x((command "_dxfin" "C:\\P\\Alt Bestand.dxf") )x")},
        {"DP3", [] { return fixed(cmd::DP3()); }, raw(R"x((command "_zoom" "_e") )x")},
        {"DP4", [] { return fixed(cmd::DP4()); }, raw("global ")},
        {"ZA1", [] { return fixed(cmd::ZA1()); }, raw("za ")},
        {"DP5", [] { return cmd::DP5(raw(R"x(C:\PROJ\CAD\a.dwg)x")); },
         raw(R"x((ZA_MapAttach "C:\\PROJ\\CAD\\a.dwg") )x")},
        {"DP6", [] { return fixed(cmd::DP6()); }, raw(R"x((command "_mapwspace" "_on") )x")},
        {"DC1", [] { return cmd::DC1(raw(" C:ZA_DRAW "), raw(" 01010 ")); }, raw(R"x((C:ZA_DRAW "01010") )x")},
        {"DC1 empty command", [] { return cmd::DC1(QString(), raw("01010")); }, raw(R"x(( "01010") )x")},
        {"DC1 key in quotes", [] { return cmd::DC1(raw("za_draw"), raw(R"x(0"1\)x")); }, raw(R"x((za_draw "0\"1\\") )x")},
        {"DC2", [] { return cmd::DC2(raw(" 01010 ")); }, raw("za-fläche 01010 ")},
        {"DC3", [] { return cmd::DC3(raw("01020")); }, raw("za-markierung 01020 ")},
        {"DC4", [] { return cmd::DC4(raw("01030")); }, raw("za-punkt 01030 ")},
        {"type 1", [] { return cmd::drawDesignation(1, raw("01010")); }, raw("za-fläche 01010 ")},
        {"type 3", [] { return cmd::drawDesignation(3, raw("01030")); }, raw("za-punkt 01030 ")},
        {"type 0", [] { return cmd::drawDesignation(0, raw("01040 ")); }, raw("01040 ")},
        {"DC5", [] { return cmd::DC5(raw(" A12 ")); }, raw(R"x((C:OBZEIG "A12") )x")},
        {"HG1", [] { return fixed(cmd::HG1()); }, raw("zagen ")},
        {"ZOOM1", [] { return cmd::ZOOM1(raw(R"x( a\b"c )x")); }, raw(R"x((C:OBJZEIG " a\\b\"c ") )x")},
        {"MV1", [] { return fixed(cmd::MV1()); }, raw(R"x((setvar "users1" (map_version)) )x")},
        {"MV2", [] { return cmd::MV2(raw(R"x(C:\x "y")x")); }, raw(R"x((setvar "users1" "C:\\x \"y\"") )x")},
        {"MV2 empty", [] { return cmd::MV2(QString()); }, raw(R"x((setvar "users1" "") )x")},
        {"map ARX", [] { return fixed(cmd::mapLoadQuadral()); }, raw(R"x((ARXLOAD "quadral") )x")},
        {"map start", [] { return fixed(cmd::mapLoadStart()); }, raw(R"x((load "start") )x")},
        {"map start-up", [] { return fixed(cmd::mapStartUp()); }, raw("(s::startup) ")},
        {"menu group", [] { return cmd::mapMenuGroup(raw("ZONARA")); },
         raw(R"x((setvar "users1" (menugroup "ZONARA")) )x")},
        {"TB1", [] { return cmd::TB1(raw("ZA_RAHMEN.DWG")); },
         raw(R"x((Command "_insert" "ZA_RAHMEN.DWG" "0,0,0" 1 1 0 "" "" "" "" "" "") )x")},
    };
    for (const Label &label : labels) {
        SCOPED_TRACE(label.label);
        const acad::CommandText built = label.build();
        EXPECT_EQ(built.reason(), QString());
        EXPECT_EQ(built.text(), label.text);
        EXPECT_TRUE(built.text().endsWith(u' ') && !built.text().endsWith(QStringLiteral("  ")));
        EXPECT_FALSE(built.text().contains(u'\r') || built.text().contains(u'\n'));
    }

    const acad::CommandText ax1 = cmd::AX1(raw(R"x(C:\Programme\CADOverlay\ovl.arx)x"));
    EXPECT_EQ(ax1.text(), raw(R"x(C:\\Programme\\CADOverlay\\ovl.arx)x"));
    EXPECT_FALSE(ax1.isRefused());
}

TEST(CommandStrings, AValueThatWouldChangeWhatTheCadSystemRunsRefusesTheStringNamingLabelAndValue)
{
    struct Refusal
    {
        const char *name;
        std::function<acad::CommandText()> build;
        QString reason;
    };
    const Refusal refusals[] = {
        {"id with CR", [] { return cmd::DC5(raw("A12\r(command \"erase\")")); },
         raw(R"x(AutoCAD-Befehl DC5 nicht gesendet: Der Wert "A12\r(command "erase")" enthält ein Steuerzeichen.)x")},
        {"id with DEL", [] { return cmd::ZOOM1(raw("A\x7f")); },
         raw(R"x(AutoCAD-Befehl ZOOM1 nicht gesendet: Der Wert "A\x7f" enthält ein Steuerzeichen.)x")},
        {"key with blank", [] { return cmd::DC2(raw("01 01")); },
         raw(R"x(AutoCAD-Befehl DC2 nicht gesendet: Die Schlüsselnummer "01 01" enthält ein Leerzeichen oder eines der Zeichen ( ) " ' ; !.)x")},
        {"key opening an expression", [] { return cmd::DC4(raw("01)(x")); },
         raw(R"x(AutoCAD-Befehl DC4 nicht gesendet: Die Schlüsselnummer "01)(x" enthält ein Leerzeichen oder eines der Zeichen ( ) " ' ; !.)x")},
        {"empty key", [] { return cmd::drawDesignation(2, raw("   ")); },
         raw("AutoCAD-Befehl DC3 nicht gesendet: Die Schlüsselnummer ist leer.")},
        {"key with tab", [] { return cmd::drawDesignation(7, raw("01\t01")); },
         raw(R"x(AutoCAD-Befehl DC2-DC4 nicht gesendet: Der Wert "01\t01" enthält ein Steuerzeichen.)x")},
        {"command as LISP", [] { return cmd::DC1(raw(R"x((command "erase"))x"), raw("01010")); },
         raw(R"x(AutoCAD-Befehl DC1 nicht gesendet: "(command "erase")" ist kein Befehlsname.)x")},
        {"command with a leading digit", [] { return cmd::DC1(raw("1ZA"), raw("01010")); },
         raw(R"x(AutoCAD-Befehl DC1 nicht gesendet: "1ZA" ist kein Befehlsname.)x")},
        {"path outside Windows-1252", [] { return cmd::DP1(raw(R"x(C:\P\Łódź.tcd)x")); },
         raw(R"x(AutoCAD-Befehl DP1 nicht gesendet: Der Wert "C:\P\Łódź.tcd" enthält das Zeichen "Ł", das der Zeichensatz Windows-1252 nicht kennt.)x")},
        {"file with LF", [] { return cmd::DP5(raw("C:\\PROJ\\a\n.dwg")); },
         raw(R"x(AutoCAD-Befehl DP5 nicht gesendet: Der Wert "C:\PROJ\a\n.dwg" enthält ein Steuerzeichen.)x")},
        {"old USERS1 value with LF", [] { return cmd::MV2(raw("x\ny")); },
         raw(R"x(AutoCAD-Befehl MV2 nicht gesendet: Der Wert "x\ny" enthält ein Steuerzeichen.)x")},
        {"empty AX1 path", [] { return cmd::AX1(QString()); },
         raw("AutoCAD-Aufruf AX1 nicht ausgeführt: Der Pfad der Zusatzanwendung ist leer.")},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const acad::CommandText built = refusal.build();
        EXPECT_TRUE(built.isRefused());
        EXPECT_TRUE(built.text().isEmpty());
        EXPECT_EQ(built.reason(), refusal.reason);
    }
}

TEST_F(AcadTest, ABuiltStringArrivesInWindows1252AndARefusedOneIsNotSent)
{
    makeSystem(cadsim::Release::R14);
    attachRunning();

    EXPECT_TRUE(acad::sendCommand(cmd::DC2(QStringLiteral("01010"))));
    EXPECT_FALSE(acad::sendCommand(cmd::DC2(QStringLiteral("01010 (command \"erase\")"))));
    EXPECT_FALSE(acad::sendCommand(cmd::DC5(QStringLiteral("A12\r"))));

    const QList<cadsim::Journal::Entry> sent = system->journal().entries({cadsim::Journal::Kind::DdeExecute});
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().bytes, QByteArray("za-fl\xe4" "che 01010 "));
    EXPECT_TRUE(handled.isEmpty());
}
