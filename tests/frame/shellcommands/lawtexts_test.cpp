// The law texts and the DDE help from the menu: which file reaches the help
// viewer, over the forms a SYS folder may hold, or the box that says none is there.

#include "shellcommandsfixture.h"

#include "frame/emptyshellmenu.h"
#include "frame/help/helpaddress.h"
#include "frame/myshellwindow.h"

#include "platform/winpath/winpath.h"

#include "../help/recordinghelpgateway.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

namespace {

struct Law
{
    const char *symbol;
    int menuId; // 0: no menu item sends it
    const char *compiled;
    const char *page;
    const char *caption;
    const char *message;
};

const Law kLaws[] = {
    {"GESETZEBAUGB", 7729, "BAUGB.CHM", "BAUGB.HLP", "BauGB", "Ich habe die Datei für das BauGB nicht gefunden!"},
    {"GESETZEBAUNVO", 7730, "BauNVO.CHM", "BauNVO.HLP", "BauNVO",
     "Ich habe die Datei für die Baunutzungsverordnung nicht gefunden!"},
    {"GESETZEBNATSCHG", 7731, "BNATSCHG.CHM", "BNATSCHG.HLP", "BNatSchG",
     "Ich habe die Datei für das Bundesnaturschutz-Gesetz nicht gefunden!"},
    {"GESETZEBAUGBMASSNAHMENG", 0, "BAUGBMAS.CHM", "BAUGBMAS.HLP", "BauGBMas",
     "Ich habe die Datei für das BauGB-Massnahmen Gesetz nicht gefunden!"},
};

// What the SYS folder holds of a law: its compiled form, its page, both, none.
struct Holding
{
    const char *name;
    bool compiled;
    bool page;
};

const Holding kHoldings[] = {{"compiled only", true, false}, {"page only", false, true}, {"both", true, true},
                             {"none", false, false}};

class LawTexts : public ShellCommandsTest
{
protected:
    // The name of the file on disk that an address of the viewer stands for; "" for none.
    static QString fileReached(const HelpRequest &request)
    {
        return QFileInfo(winpath::resolve(frame::helpFileForm(request.address))).fileName();
    }

    // Writes a law's form in lower case: the SYS folder is searched without case.
    void hold(const char *file) const
    {
        prefix.writeFile(kSys + frame::helpFileForm(QString::fromLatin1(file)).toLower(), "placeholder");
    }

    RecordingHelpGateway gateway;
};

TEST_F(LawTexts, EachLawOpensItsCompiledFormBeforeItsPageOrNamesTheFolder)
{
    std::cout << "\nlaw text command, SYS folder holds: file reaching the viewer / box\n";
    for (const Law &law : kLaws) {
        for (const Holding &holding : kHoldings) {
            // The template's placeholders go; each case writes its own files.
            QDir(prefix.host(kSys)).removeRecursively();
            QDir().mkpath(prefix.host(kSys));
            if (holding.compiled)
                hold(law.compiled);
            if (holding.page)
                hold(law.page);
            gateway.requests.clear();
            const qsizetype boxes = ui.messages().size();
            if (!holding.compiled && !holding.page)
                ui.answerMessage(kv::MessageAnswer::Ok);

            if (law.menuId)
                shell->shellMenu()->choose(law.menuId);
            else
                dispatch(law.symbol);

            const std::string label = std::string(law.symbol) + ", " + holding.name;
            if (holding.compiled || holding.page) {
                const char *named = holding.compiled ? law.compiled : law.page;
                ASSERT_EQ(gateway.requests.size(), 1) << label;
                const HelpRequest &request = gateway.requests.first();
                EXPECT_EQ(request.address, kSys + QString::fromLatin1(named)) << label;
                EXPECT_EQ(request.owner, nullptr) << label;
                EXPECT_EQ(request.command, frame::HelpCommand::DisplayTopic) << label;
                EXPECT_EQ(request.data, frame::HelpData{}) << label;
                EXPECT_EQ(ui.messages().size(), boxes) << label;
                std::cout << "  " << label << ": " << qPrintable(fileReached(request)) << '\n';
            } else {
                EXPECT_TRUE(gateway.requests.isEmpty()) << label;
                ASSERT_EQ(ui.messages().size(), boxes + 1) << label;
                const kv::MessageRequest &box = ui.messages().last();
                EXPECT_EQ(box.text.split(QStringLiteral("\r\n")),
                          (QStringList{kSys, QString::fromUtf8(law.message)}))
                    << label;
                EXPECT_EQ(box.caption, QString::fromUtf8(law.caption)) << label;
                EXPECT_EQ(box.owner, nullptr) << label;
                EXPECT_EQ(box.icon, kv::MessageIcon::Information) << label;
                std::cout << "  " << label << ": box \"" << qPrintable(box.caption) << "\"\n";
            }
        }
    }
}

TEST_F(LawTexts, TheDdeHelpOpensFromTheHlpFolderBesideTheWorkFolderAsGiven)
{
    ui.answerMessage(kv::MessageAnswer::Ok);
    dispatch("ZANTDDEHLP");
    EXPECT_TRUE(gateway.requests.isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("DDE-Hilfe"));
    EXPECT_EQ(ui.messages().first().text, QStringLiteral("C:\\Zonara\\HLP\\DDE.HLP nicht gefunden!"));
    EXPECT_EQ(ui.messages().first().owner, nullptr);

    prefix.writeFile(QStringLiteral("C:\\ZONARA\\HLP\\Dde.Html"), "<html><body>DDE</body></html>");
    dispatch("ZANTDDEHLP");
    ASSERT_EQ(gateway.requests.size(), 1);
    EXPECT_EQ(gateway.requests.first(),
              (HelpRequest{nullptr, QStringLiteral("C:\\Zonara\\HLP\\DDE.HLP"), frame::HelpCommand::DisplayTopic, {}}));
    EXPECT_EQ(fileReached(gateway.requests.first()), QStringLiteral("Dde.Html"));
    EXPECT_EQ(ui.messages().size(), 1);
}

} // namespace
