#include "gui/inifilespec.h"
#include "gui/kv_logfile.h"
#include "gui/namedglobals.h"
#include "gui/registryaccess.h"
#include "settings/initglobals.h"
#include "settings/logging.h"
#include "settings/version.h"
#include "options/extrasoptions.h"

#include "tables/server/dbautoinc.h"

#include "settingsfixture.h"

#include "platform/error/errorhandler.h"
#include "platform/text/codepage.h"
#include "platform/text/lettercase.h"
#include "platform/winpath/winpath.h"

#include <QDir>

#include <QBrush>
#include <QFont>

namespace {

class InitGlobalsTest : public SettingsTest
{
protected:
    QString logName() const { return QStringLiteral("C:\\ZONARA\\DBK\\") + globals().gcComputerName + QStringLiteral(".LOG"); }

    // The log's lines without the date and time in front.
    QStringList logLines() const
    {
        QStringList lines = kv::decode(readBytes(logName())).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QString &line : lines) {
            EXPECT_EQ(line.left(20), QStringLiteral("14.12.2026 09:30:05 ")) << line.toStdString();
            line = line.mid(20);
        }
        return lines;
    }

    void setLogging(int value) const
    {
        writeText(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"), QStringLiteral("[System]\r\nLogging=%1\r\n").arg(value));
    }
};

TEST_F(InitGlobalsTest, LogWritesTheFoldersInOrderAndTheEndAtDestroy)
{
    setLogging(1);
    INITGLOBALS();
    const QString host = globals().gcComputerName;
    ASSERT_FALSE(host.isEmpty());
    EXPECT_EQ(host, host.toUpper());
    LOGGING(QStringLiteral("Start..."));
    DESTROYGLOBALS();

    const QString tab = host + u'\t';
    EXPECT_EQ(logLines(), (QStringList{tab + QStringLiteral("Setze Verzeichnisvariable gcDBKPath: C:\\ZONARA\\DBK\\"),
                                       tab + QStringLiteral("Setze Verzeichnisvariable gcSYSPath: C:\\ZONARA\\SYS\\"),
                                       tab + QStringLiteral("Setze Verzeichnisvariable gcPRGPath: C:\\ZONARA\\PRG\\"),
                                       tab + QStringLiteral("Setze Verzeichnisvariable gcGFKPath: C:\\ZONARA\\GFK\\"),
                                       tab + QStringLiteral("Setze Verzeichnisvariable gcMNUPath: C:\\ZONARA\\MNU\\"),
                                       tab + QStringLiteral("Setze Verzeichnisvariable gcDGMPath: C:\\ZONARA\\DGM\\"),
                                       tab + QStringLiteral("Start..."), tab + QStringLiteral("Ende..."),
                                       tab + QString(50, u'*')}));

    // After the release nothing more reaches the log.
    LOGGING(QStringLiteral("danach"));
    EXPECT_EQ(logLines().size(), 9);
}

TEST_F(InitGlobalsTest, LoggingOtherThanOneWritesNoLog)
{
    for (int value : {0, 2}) {
        setLogging(value);
        INITGLOBALS();
        LOGGING(QStringLiteral("Start..."));
        EXPECT_FALSE(globals().goLogFile);
        DESTROYGLOBALS();
        EXPECT_TRUE(readBytes(logName()).isEmpty()) << value;
    }
    // No INI file at all: no log either.
    INITGLOBALS();
    EXPECT_FALSE(globals().goLogFile);
}

TEST_F(InitGlobalsTest, ControlCharactersOfALoggedTextStayOnItsLine)
{
    setLogging(1);
    INITGLOBALS();
    LOGGING(QStringLiteral("ActiveX-Anfrage: X\r\n14.12.2026 09:30:05 HOST\tStart...\x1b"));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.last(), globals().gcComputerName +
                                QStringLiteral("\tActiveX-Anfrage: X\\r\\n14.12.2026 09:30:05 HOST\\tStart...\\x1b"));
}

TEST_F(InitGlobalsTest, FoldersAndNamedGlobalsFollowTheWorkFolder)
{
    ASSERT_TRUE(winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA")));
    QDir().mkpath(prefix.host(QStringLiteral("C:\\ZONARA")) + QStringLiteral("/kor/dbk"));
    globals().workFolder = QStringLiteral("c:\\zonara\\kor\\dbk");
    INITGLOBALS();

    const Globals &g = globals();
    EXPECT_EQ(g.gcDBKPath, QStringLiteral("C:\\ZONARA\\KOR\\DBK\\"));
    EXPECT_EQ(g.gcSYSPath, QStringLiteral("C:\\ZONARA\\KOR\\SYS\\"));
    EXPECT_EQ(g.gcPRGPath, QStringLiteral("C:\\ZONARA\\KOR\\PRG\\"));
    EXPECT_EQ(g.gcGFKPath, QStringLiteral("C:\\ZONARA\\KOR\\GFK\\"));
    EXPECT_EQ(g.gcMNUPath, QStringLiteral("C:\\ZONARA\\KOR\\MNU\\"));
    EXPECT_EQ(GetGlobal(QStringLiteral("CDBKPATH")).toString(), g.gcDBKPath);
    EXPECT_EQ(GetGlobal(QStringLiteral("CGFKPATH")).toString(), g.gcGFKPath);
    EXPECT_EQ(GetGlobal(QStringLiteral("CDGMPATH")).toString(), QStringLiteral("C:\\ZONARA\\KOR\\DGM\\"));
    EXPECT_EQ(g.gcWinPath, QStringLiteral("C:\\WINDOWS\\"));
    EXPECT_EQ(g.gcWinSysPath, QStringLiteral("C:\\WINDOWS\\SYSTEM32\\"));
    EXPECT_EQ(g.gcStartDrive, QStringLiteral("C:\\"));
    EXPECT_EQ(g.gcStartDir, QStringLiteral("\\ZONARA"));

    const QPointer<IniFileSpec> ini = GetGlobalObject<IniFileSpec>(QStringLiteral("OINI"));
    ASSERT_FALSE(ini.isNull());
    EXPECT_EQ(kv::upper(ini->FileSpec()), QStringLiteral("C:\\ZONARA\\KOR\\DBK\\ZONARA.INI"));
    EXPECT_EQ(GetGlobal(QStringLiteral("GOBRUSHFOCUS")).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(GetGlobal(QStringLiteral("GOBRUSHNOTFOCUS")).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(GetGlobal(QStringLiteral("GLEDITSELECTALL")), QVariant(true));

    DESTROYGLOBALS();
    EXPECT_TRUE(ini.isNull());
    EXPECT_TRUE(g.gcDBKPath.isEmpty());
    EXPECT_FALSE(GetGlobal(QStringLiteral("CDGMPATH")).isValid());
    // A second release is harmless.
    DESTROYGLOBALS();
}

TEST_F(InitGlobalsTest, CounterTableGetsItsSeedOnceAndStaysOpenUntilDestroy)
{
    INITGLOBALS();
    QPointer<dbAutoInc> counter = GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER"));
    ASSERT_FALSE(counter.isNull());
    EXPECT_TRUE(counter->isOpen());
    ASSERT_TRUE(counter->Seek(QStringLiteral("P_NR")));
    EXPECT_EQ(counter->value(u"COUNTER").toInt(), 1000);
    EXPECT_EQ(counter->recCount(), 1);
    counter->setValue(u"COUNTER", 1017);
    counter->Commit();
    DESTROYGLOBALS();
    EXPECT_TRUE(counter.isNull());

    // The next start finds the counter and leaves it alone.
    INITGLOBALS();
    counter = GetGlobalObject<dbAutoInc>(QStringLiteral("DBZAEHLER"));
    ASSERT_FALSE(counter.isNull());
    EXPECT_EQ(counter->recCount(), 1);
    ASSERT_TRUE(counter->Seek(QStringLiteral("P_NR")));
    EXPECT_EQ(counter->value(u"COUNTER").toInt(), 1017);
}

TEST_F(InitGlobalsTest, CounterTableThatCannotOpenIsReportedAndTheRestGoesOn)
{
    prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.DBF"), "not a table");
    QList<kv::Error> reported;
    kv::ErrorHandlerScope handler([&](const kv::Error &error) { reported.append(error); });
    INITGLOBALS();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].subSystem().startsWith(QStringLiteral("BASE")));
    EXPECT_EQ(reported[0].genCode(), kv::GenCode::Open);
    EXPECT_EQ(kv::upper(reported[0].fileName()), QStringLiteral("C:\\ZONARA\\DBK\\AUTOINC.DBF"));
    EXPECT_FALSE(GetGlobal(QStringLiteral("DBZAEHLER")).isValid());
    EXPECT_TRUE(GetGlobal(QStringLiteral("GLEDITSELECTALL")).isValid());
}

struct EditFontRow
{
    const char *choice;    // "Allgemein-EditFont"; null: missing
    const char *registry;  // Extras\Fonts "EditFont"; null: missing
    const char *ini;       // [Fonts] EditFont; null: no section
    bool published;
    const char *family;    // null: the standard font
};

void PrintTo(const EditFontRow &row, std::ostream *os)
{
    *os << (row.choice ? row.choice : "(none)") << " reg=" << (row.registry ? row.registry : "-")
        << " ini=" << (row.ini ? row.ini : "-");
}

class EditFontTest : public InitGlobalsTest, public ::testing::WithParamInterface<EditFontRow>
{
};

TEST_P(EditFontTest, PublishedAsTheOptionsSay)
{
    const EditFontRow row = GetParam();
    if (row.choice)
        RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, QStringLiteral("Allgemein-EditFont"), QString::fromLatin1(row.choice));
    if (row.registry)
        RegistryWrite(QStringLiteral("CU"), options::kFontsKey, QStringLiteral("EditFont"), QString::fromLatin1(row.registry));
    if (row.ini)
        writeText(QStringLiteral("C:\\ZONARA\\DBK\\Zonara.INI"),
                  QStringLiteral("[Fonts]\r\nEditFont=%1\r\n").arg(QString::fromLatin1(row.ini)));
    INITGLOBALS();

    const QVariant font = GetGlobal(QStringLiteral("EDITFONT"));
    ASSERT_EQ(font.isValid(), row.published);
    if (row.published) {
        EXPECT_EQ(font.value<QFont>().family(), row.family ? QString::fromLatin1(row.family) : QFont().family());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, EditFontTest,
    ::testing::Values(EditFontRow{"1", "Arial,10", "Arial,10", false, ""},
                      EditFontRow{"2", nullptr, nullptr, true, "Courier"},
                      EditFontRow{"3", "Tahoma,11,400,0", "Arial,10", true, "Tahoma"},
                      EditFontRow{"3", nullptr, "Arial,10", true, "Arial"},
                      EditFontRow{"3", "", "Arial,10", true, "Arial"},
                      EditFontRow{"3", nullptr, nullptr, true, nullptr},
                      EditFontRow{"", "Arial,10", nullptr, false, ""},
                      EditFontRow{nullptr, nullptr, nullptr, false, ""},
                      EditFontRow{"4", nullptr, nullptr, false, ""},
                      EditFontRow{"2 ", nullptr, nullptr, false, ""}));

TEST_F(InitGlobalsTest, CourierForChoiceTwoIsFixedWidth)
{
    RegistryWrite(QStringLiteral("CU"), options::kExtrasKey, QStringLiteral("Allgemein-EditFont"), QStringLiteral("2"));
    INITGLOBALS();
    const QFont font = GetGlobal(QStringLiteral("EDITFONT")).value<QFont>();
    EXPECT_EQ(font.pixelSize(), 10);
    EXPECT_TRUE(font.fixedPitch());
}

} // namespace
