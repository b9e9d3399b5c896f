/*
 * Checks the registry-access functions and the root-bound registry classes against a store kept
 * under a temporary prefix. Values are written and read by root name ("CU", "LM"), key path and
 * value name. The tests require that key paths, value names and root names match regardless of
 * letter case and of a leading backslash. Missing or unreadable values must read as empty text or
 * zero, and an unknown root or a damaged store file must refuse writes. The Class_ types each wrap
 * one root, with the classes root placed under the machine root's Software\Classes, and
 * _Class_Registry switches its root by the root's full name.
 */
#include "gui/class_registry.h"
#include "gui/registryaccess.h"

#include "qtprinters.h"
#include "tempprefix.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Key path used by the single-case tests, spelled without a leading backslash, so the other
// spellings are checked against it elsewhere.
const QString kExtras = QStringLiteral("SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras");

// A value is written under one spelling and read under another: key paths with
// and without a leading backslash, names in other letter case, umlauts.
struct CaseRow
{
    // Spelling used for the write; the two read fields give the spelling that must reach the same
    // value.
    const char *writeKey;
    const char *writeName;
    const char *readKey;
    const char *readName;
};

// Lets gtest name a failing row by its two value names instead of printing the raw bytes of the
// struct.
void PrintTo(const CaseRow &row, std::ostream *os)
{
    *os << row.writeName << " / " << row.readName;
}

class RegistryCaseTest : public ::testing::TestWithParam<CaseRow>
{
protected:
    // A fresh prefix for each test instance, so each row begins with the value absent, which the
    // first EXPECT_FALSE relies on.
    testsupport::TempPrefix prefix;
};

TEST_P(RegistryCaseTest, TextNumberAndExistenceIgnoreLetterCase)
{
    const CaseRow row = GetParam();
    const QString writeKey = QString::fromUtf8(row.writeKey), writeName = QString::fromUtf8(row.writeName);
    const QString readKey = QString::fromUtf8(row.readKey), readName = QString::fromUtf8(row.readName);

    // Checked before any write, so the true result after the write proves that the write under the
    // other spelling reached this name.
    EXPECT_FALSE(RegistryValueExists(QStringLiteral("CU"), readKey, readName));
    // The same name is then rewritten as text and as a negative number, so it holds three types in
    // turn and each read must see the latest one.
    ASSERT_TRUE(RegistryWrite(QStringLiteral("CU"), writeKey, writeName, 0));
    EXPECT_TRUE(RegistryValueExists(QStringLiteral("CU"), readKey, readName));
    EXPECT_EQ(RegistryReadInt(QStringLiteral("CU"), readKey, readName), 0);

    ASSERT_TRUE(RegistryWrite(QStringLiteral("CU"), writeKey, writeName, QStringLiteral("Größe")));
    EXPECT_EQ(RegistryReadString(QStringLiteral("CU"), readKey, readName), QStringLiteral("Größe"));

    // Root names match without regard to letter case as well: "cu" writes where "CU" reads.
    ASSERT_TRUE(RegistryWrite(QStringLiteral("cu"), writeKey, writeName, -7));
    EXPECT_EQ(RegistryReadInt(QStringLiteral("CU"), readKey, readName), -7);
    // The other root does not see it.
    EXPECT_FALSE(RegistryValueExists(QStringLiteral("LM"), readKey, readName));
}

// Three rows: value names differing only in one letter's case beside an umlaut; a key with a
// leading backslash and mixed case against the plain spelling; a key containing a blank, read all
// in lower case.
INSTANTIATE_TEST_SUITE_P(
    Spellings, RegistryCaseTest,
    ::testing::Values(
        CaseRow{"SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras", "Allgemein-Größe_merken",
                "SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras", "Allgemein-Größe_Merken"},
        CaseRow{"\\Software\\meridal\\ZONARA\\Korvanel5\\extras", "OnlineUpdate",
                "SOFTWARE\\Meridal\\Zonara\\Korvanel5\\Extras", "ONLINEUPDATE"},
        CaseRow{"\\Control Panel\\Desktop", "ForegroundLockTimeout", "control panel\\desktop",
                "foregroundlocktimeout"}));

TEST(RegistryAccessTest, MissingValuesReadEmptyAndZero)
{
    testsupport::TempPrefix prefix;
    // A missing value reads as empty text and as 0, so reads alone cannot tell it from a stored 0;
    // only RegistryValueExists can.
    EXPECT_EQ(RegistryReadString(QStringLiteral("CU"), kExtras, QStringLiteral("Language")), QString());
    EXPECT_EQ(RegistryReadInt(QStringLiteral("CU"), kExtras, QStringLiteral("Language")), 0);
    EXPECT_FALSE(RegistryValueExists(QStringLiteral("CU"), kExtras, QStringLiteral("Language")));

    // An empty text exists, and is not the same as a missing value.
    ASSERT_TRUE(RegistryWrite(QStringLiteral("CU"), kExtras, QStringLiteral("Language"), QString()));
    EXPECT_TRUE(RegistryValueExists(QStringLiteral("CU"), kExtras, QStringLiteral("Language")));
}

TEST(RegistryAccessTest, NumbersAndTextsReadAcrossTypes)
{
    testsupport::TempPrefix prefix;
    // The writes go unchecked; the reads convert across types: number 42 reads as text "42", text
    // " 17 " reads as 17 with its blanks ignored, and text that is no number reads as 0.
    RegistryWrite(QStringLiteral("CU"), kExtras, QStringLiteral("N"), 42);
    RegistryWrite(QStringLiteral("CU"), kExtras, QStringLiteral("T"), QStringLiteral(" 17 "));
    RegistryWrite(QStringLiteral("CU"), kExtras, QStringLiteral("X"), QStringLiteral("ja"));
    EXPECT_EQ(RegistryReadString(QStringLiteral("CU"), kExtras, QStringLiteral("N")), QStringLiteral("42"));
    EXPECT_EQ(RegistryReadInt(QStringLiteral("CU"), kExtras, QStringLiteral("T")), 17);
    EXPECT_EQ(RegistryReadInt(QStringLiteral("CU"), kExtras, QStringLiteral("X")), 0);
}

TEST(RegistryAccessTest, UnknownRootIsNeitherReadNorWritten)
{
    testsupport::TempPrefix prefix;
    // Only root names the store knows are accepted: "XY" fails the write and then reads as
    // missing.
    EXPECT_FALSE(RegistryWrite(QStringLiteral("XY"), kExtras, QStringLiteral("A"), 1));
    EXPECT_EQ(RegistryReadString(QStringLiteral("XY"), kExtras, QStringLiteral("A")), QString());
    EXPECT_FALSE(RegistryValueExists(QStringLiteral("XY"), kExtras, QStringLiteral("A")));
}

TEST(RegistryAccessTest, DamagedStoreReadsAsMissing)
{
    testsupport::TempPrefix prefix;
    ASSERT_TRUE(RegistryWrite(QStringLiteral("CU"), kExtras, QStringLiteral("A"), 1));
    // user.reg in the prefix folder holds the current-user store; overwriting it with text that is
    // no registry file makes that whole store unreadable.
    QFile file(prefix.path() + QStringLiteral("/user.reg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a registry file\n[");
    file.close();

    // The value written before is lost, so reads give 0, and a write into the damaged store fails.
    EXPECT_EQ(RegistryReadInt(QStringLiteral("CU"), kExtras, QStringLiteral("A")), 0);
    EXPECT_FALSE(RegistryWrite(QStringLiteral("CU"), kExtras, QStringLiteral("A"), 2));
}

TEST(ClassRegistryTest, EachClassWorksOnItsRoot)
{
    testsupport::TempPrefix prefix;
    Class_HKCU hkcu;
    Class_HKLM hklm;
    // The key spellings differ from the reads below in case and in the leading backslash, just as
    // with the plain functions.
    ASSERT_TRUE(hkcu.WriteString(QStringLiteral("\\SOFTWARE\\Meridal"), QStringLiteral("A"), QStringLiteral("cu")));
    ASSERT_TRUE(hklm.WriteInt(QStringLiteral("SOFTWARE\\Meridal"), QStringLiteral("A"), 5));
    EXPECT_EQ(hkcu.GetString(QStringLiteral("software\\meridal"), QStringLiteral("a")), QStringLiteral("cu"));
    EXPECT_EQ(hklm.GetInt(QStringLiteral("\\software\\meridal"), QStringLiteral("a")), 5);
    // The HKLM class writes into the same store that the "LM" root of the plain functions reads.
    EXPECT_EQ(RegistryReadInt(QStringLiteral("LM"), QStringLiteral("SOFTWARE\\Meridal"), QStringLiteral("A")), 5);

    // The classes root is the machine's SOFTWARE\Classes.
    Class_HKCR hkcr;
    // An empty value name is written through HKCR and read back through HKLM under
    // Software\Classes, with the extension in other letter case.
    ASSERT_TRUE(hkcr.WriteString(QStringLiteral(".dwg"), QString(), QStringLiteral("Zeichnung")));
    EXPECT_EQ(hklm.GetString(QStringLiteral("\\Software\\Classes\\.DWG"), QString()), QStringLiteral("Zeichnung"));
}

TEST(ClassRegistryTest, RootChosenByNameListsSubkeys)
{
    testsupport::TempPrefix prefix;
    Class_HKLM hklm;
    hklm.WriteString(QStringLiteral("Software\\Classes\\.txt"), QString(), QStringLiteral("t"));
    hklm.WriteString(QStringLiteral("Software\\Classes\\.DWG"), QString(), QStringLiteral("d"));
    hklm.WriteString(QStringLiteral("Software\\Classes\\CLSID"), QString(), QString());

    // A fresh registry object starts on the current-user root, where nothing was written, so the
    // listing there is empty.
    _Class_Registry registry;
    EXPECT_EQ(registry.Root(), kv::RegRoot::CurrentUser);
    EXPECT_TRUE(registry.GetSubKeys(QStringLiteral("\\Software\\Classes")).isEmpty());
    // SetRoot takes the full root name; the subkeys then come back in sorted order, not in the
    // order written, where .txt came first.
    ASSERT_TRUE(registry.SetRoot(QStringLiteral("HKEY_LOCAL_MACHINE")));
    EXPECT_EQ(registry.GetSubKeys(QStringLiteral("\\Software\\Classes")),
              (QStringList{QStringLiteral(".DWG"), QStringLiteral(".txt"), QStringLiteral("CLSID")}));
    // An unknown root name fails and leaves the root that was chosen before.
    EXPECT_FALSE(registry.SetRoot(QStringLiteral("HKEY_NOWHERE")));
    EXPECT_EQ(registry.Root(), kv::RegRoot::LocalMachine);
}

} // namespace
