// Copying and deleting profiles in the profile window: a copy is whole or
// absent, numbers come from the counter, and a profile is deleted only when
// neither it nor its table is in use.

#include "profilewindowfixture.h"

#include "catalogue/services/dbfestsetz.h"
#include "catalogue/services/dbobjprof.h"

#include "xbase/hostfile.h"
#include "xbase/lockmap.h"
#include "xbase/table.h"

#include "platform/winpath/winpath.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each information box starts with this text and ends with the name the copy gets instead.
const QString kInfoBox = QStringLiteral("Der von Ihnen eingegebene Name ist bereits vorhanden!\r\nIch ändere den Namen zu ");

// Checks a Windows-form path in the work folder through the path environment rather than the host
// path.
bool exists(const QString &name)
{
    return winpath::Environment::instance().exists(ProfileWindowTest::kWork + name);
}

TEST_F(ProfileWindowTest, ACopyUnderATakenNameGetsDigitsAndItsTableIsTheSourceRecordByRecord)
{
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // The next number drawn is 12, so the copy's table is ZANT0012. The number is shown in four
    // digits.
    setNextProfileNumber(12);
    mark(*window, QStringLiteral("Plan"));
    // Two Ok answers are queued, one for each information box the renaming shows.
    ui.answerMessage(kv::MessageAnswer::Ok);
    ui.answerMessage(kv::MessageAnswer::Ok);
    answerDialog(QStringLiteral("Plan"), QStringLiteral("Kopie von Plan"));
    click(*window, "PBNEU");
    ASSERT_TRUE(dialogShown);

    // Plan and Plan1 are taken: the digits add up to Plan12, each change told.
    ASSERT_EQ(ui.messages().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ui.messages().at(i),
                  (kv::MessageRequest{.owner = window,
                                      .text = kInfoBox + (i == 0 ? QStringLiteral("Plan1") : QStringLiteral("Plan12")),
                                      .caption = QStringLiteral("Neues Objektprofil"),
                                      .icon = kv::MessageIcon::Information,
                                      .buttons = kv::MessageButtons::Ok}));
    }
    const std::optional<Profile> copy = profile(QStringLiteral("Plan12"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->number, 12);
    EXPECT_EQ(copy->table, QStringLiteral("ZANT0012"));
    EXPECT_EQ(copy->info, QStringLiteral("Kopie von Plan"));
    const QStringList source = records(kWork + QStringLiteral("ZANT0002"));
    // The source has more than 20 records, and the last one has a memo with CRLF. So the
    // comparison below covers both record order and memo contents.
    ASSERT_GT(source.size(), 20);
    EXPECT_TRUE(source.last().contains(QStringLiteral("LEGSATZUNG=Erste Zeile\r\nZweite Zeile")));
    EXPECT_EQ(records(kWork + QStringLiteral("ZANT0012")), source) << "record order and memos as in the source";
    EXPECT_EQ(statusText(), QStringLiteral("ZANT0012 wurde aus ZANT0002 erzeugt!"));
    EXPECT_EQ(markedName(*window), QStringLiteral("Plan12"));
    EXPECT_EQ(listNames(*window), (QStringList{"Alt", "Plan", "Plan1", "Plan12", "Standard"}));
    EXPECT_TRUE(isEnabled(*window, "PBLOESCHEN"));
    EXPECT_FALSE(exists(QStringLiteral("ZANT0012.CDX"))) << "the index is built when the table is first used";

    // A copy that cannot be made leaves neither a record nor a file.
    ASSERT_TRUE(QDir().mkpath(prefix.host(kWork + QStringLiteral("ZANT0013.DBF"))));
    // A snapshot of the files and profile names, to show that the failed copy leaves nothing
    // behind.
    const QStringList before = filesIn(kWork);
    const QStringList names = profileNames();
    mark(*window, QStringLiteral("Alt"));
    answerDialog(QStringLiteral("Neu"), {});
    click(*window, "PBNEU");
    EXPECT_EQ(statusText(), QStringLiteral("ZANT0013 nicht erzeugt!"));
    EXPECT_EQ(profileNames(), names);
    EXPECT_EQ(filesIn(kWork), before);
    EXPECT_EQ(listNames(*window), (QStringList{"Alt", "Plan", "Plan1", "Plan12", "Standard"}));
    EXPECT_EQ(markedName(*window), QStringLiteral("Alt"));
    // The info label follows the marked profile, Alt, after the failure.
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("FTINFO"))->text(), QStringLiteral("Altbestand"));

    // Cancelled: nothing at all, and the number is not drawn.
    dialogShown = false;
    // Closing the dialog stands for the user cancelling it.
    whenDialogShows([](WDLGNEUESPROFIL &dialog) { dialog.close(); });
    click(*window, "PBNEU");
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(profileNames(), names);
}

TEST_F(ProfileWindowTest, AProfileNumberOfFiveDigitsKeepsThemAll)
{
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // A five-digit number is not cut to four: 10000 gives ZANT10000, so four digits are only the
    // least.
    setNextProfileNumber(10000);
    mark(*window, QStringLiteral("Alt"));
    answerDialog(QStringLiteral("Groß"), {});
    click(*window, "PBNEU");
    EXPECT_EQ(profile(QStringLiteral("Groß"))->table, QStringLiteral("ZANT10000"));
    EXPECT_EQ(records(kWork + QStringLiteral("ZANT10000")), records(kWork + QStringLiteral("ZANT0007")));
}

TEST_F(ProfileWindowTest, ANameAtTheFieldsWidthStaysUniqueAndGivesUpCharactersToItsDigits)
{
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    const QString longName = QString(60, u'L');
    // The stored name holds 50 characters, so the 60-character input is kept as its first 50.
    const QString stored = longName.left(50);
    mark(*window, QStringLiteral("Alt"));

    // The dialog takes no more than the table holds.
    answerDialog(longName, {});
    click(*window, "PBNEU");
    ASSERT_TRUE(profile(stored));
    // The first copy's name is new, so no box is shown.
    EXPECT_TRUE(ui.messages().isEmpty());

    // The same name again: taken, though longer than what is stored.
    for (int box = 0; box < 3; ++box)
        ui.answerMessage(kv::MessageAnswer::Ok);
    mark(*window, QStringLiteral("Alt"));
    answerDialog(longName, {});
    click(*window, "PBNEU");
    mark(*window, QStringLiteral("Alt"));
    answerDialog(longName, {});
    click(*window, "PBNEU");
    // At the width the digits take the place of the last characters.
    const QString first = stored.left(49) + u'1';
    const QString second = stored.left(49) + u'2';
    QStringList told;
    for (const kv::MessageRequest &message : ui.messages())
        told.append(message.text);
    // The second copy is told first. The third is told first, finds it taken too, and is then told
    // second.
    EXPECT_EQ(told, (QStringList{kInfoBox + first, kInfoBox + first, kInfoBox + second}));
    EXPECT_TRUE(profile(first));
    EXPECT_TRUE(profile(second));
    // The 50-character name exists once. Neither copy duplicated it.
    EXPECT_EQ(profileNames().count(stored), 1);

    // Renaming another to it: refused, though the names differ beyond the width.
    mark(*window, QStringLiteral("Plan1"));
    // One Ok for the refusal box shown after OK in the dialog.
    ui.answerMessage(kv::MessageAnswer::Ok);
    whenDialogShows([&](WDLGNEUESPROFIL &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("SLENAME"))->setText(stored + QStringLiteral("XYZ"));
        // The line edit took 53 characters, but PROFILNAME() reads back only the stored 50, so the
        // new name equals a taken one.
        EXPECT_EQ(dialog.PROFILNAME(), stored);
        dialog.findChild<QPushButton *>(QStringLiteral("PBOK"))->click();
    });
    click(*window, "PBEINSTELL");
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Der Name '") + stored + QStringLiteral("' ist bereits vergeben!"));
    // The refused rename leaves Plan1 under its own name.
    EXPECT_TRUE(profile(QStringLiteral("Plan1")));
}

TEST_F(ProfileWindowTest, DeletingAsksAndTakesTheRecordAndAllItsFiles)
{
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    // An index file and an old-style index beside the table go with it.
    {
        // The block ends the table object before the delete. Opening it leaves ZANT0003.CDX beside
        // the table, as the assertion below requires.
        dbFestsetz table(QStringLiteral("ZANT0003"), true);
    }
    prefix.writeFile(kWork + QStringLiteral("ZANT0003.NTX"), "index");
    ASSERT_TRUE(exists(QStringLiteral("ZANT0003.CDX")));

    mark(*window, QStringLiteral("Plan1"));
    // The No answer comes first: the question is asked, and nothing is deleted.
    ui.answerMessage(kv::MessageAnswer::No);
    click(*window, "PBLOESCHEN");
    EXPECT_EQ(ui.messages().last(),
              (kv::MessageRequest{.owner = window,
                                  .text = QStringLiteral("Wollen Sie das Profil Plan1\r\nwirklich löschen?"),
                                  .caption = QStringLiteral("Profil löschen"),
                                  .icon = kv::MessageIcon::Warning,
                                  .buttons = kv::MessageButtons::YesNo,
                                  .defaultButton = kv::MessageAnswer::No}));
    EXPECT_TRUE(profile(QStringLiteral("Plan1")));
    EXPECT_TRUE(exists(QStringLiteral("ZANT0003.DBF")));

    ui.answerMessage(kv::MessageAnswer::Yes);
    click(*window, "PBLOESCHEN");
    EXPECT_FALSE(profile(QStringLiteral("Plan1")));
    for (const char *extension : {".DBF", ".FPT", ".CDX", ".NTX"})
        EXPECT_FALSE(exists(QStringLiteral("ZANT0003") + QString::fromLatin1(extension))) << extension;
    EXPECT_EQ(listNames(*window), (QStringList{"Alt", "Plan", "Standard"}));
    // After the delete, Standard is marked, and PBLOESCHEN is disabled for it.
    EXPECT_EQ(markedName(*window), QStringLiteral("Standard"));
    EXPECT_FALSE(isEnabled(*window, "PBLOESCHEN"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("FTINFO"))->text(), QStringLiteral("Standardprofil"));
    // Only the two questions were shown. The delete itself shows no further box.
    EXPECT_EQ(ui.messages().size(), 2);
}

TEST_F(ProfileWindowTest, AProfileInUseIsNotDeleted)
{
    const QString inUse = QStringLiteral("Das Profil Plan ist in Gebrauch und kann nicht gelöscht werden!");
    const QString planTable = kWork + QStringLiteral("ZANT0002.DBF");
    struct Case
    {
        const char *what;
        std::function<std::shared_ptr<void>()> hold; // held while the user deletes
        QString warning;
    };
    // Each holder returns its object as shared_ptr<void>. The hold lasts until that pointer is
    // released at the end of the loop pass.
    const Case cases[] = {
        {"its record locked by another user",
         [] {
             auto profiles = std::make_shared<DBOBJPROF>();
             EXPECT_TRUE(profiles->LocateProfile(QStringLiteral("Plan")));
             // Locking Plan's record in the profile table stands for another user holding that
             // profile.
             EXPECT_TRUE(profiles->lockRecord());
             return profiles;
         },
         inUse},
        {"its table open in another window",
         [&] {
             auto table = std::make_shared<xbase::Table>();
             // The table is opened directly and stays open until the holder is released.
             table->open(planTable);
             return table;
         },
         inUse},
        {"its table open in another program",
         [&] {
             // What another program's open holds: the shared lock of the open byte.
             auto file = std::make_shared<xbase::HostFile>();
             EXPECT_TRUE(file->open(prefix.host(planTable), false, planTable));
             // A non-exclusive lock of one byte at kOpenByte, taken on the host file without
             // opening the table.
             EXPECT_TRUE(file->tryLock(xbase::lockmap::kOpenByte, 1, false));
             return file;
         },
         inUse},
    };
    WDTAOBJEKTPROFIL *window = openWindow();
    ASSERT_TRUE(window);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<void> held = c.hold();
        mark(*window, QStringLiteral("Plan"));
        // Yes answers the question and Ok answers the warning. Both are queued before the click.
        ui.answerMessage(kv::MessageAnswer::Yes);
        ui.answerMessage(kv::MessageAnswer::Ok);
        click(*window, "PBLOESCHEN");
        EXPECT_EQ(ui.messages().last(), (kv::MessageRequest{.owner = window,
                                                            .text = c.warning,
                                                            .caption = QStringLiteral("Profil löschen"),
                                                            .icon = kv::MessageIcon::Warning,
                                                            .buttons = kv::MessageButtons::Ok}));
        EXPECT_TRUE(profile(QStringLiteral("Plan")));
        EXPECT_TRUE(exists(QStringLiteral("ZANT0002.DBF")));
        EXPECT_TRUE(exists(QStringLiteral("ZANT0002.FPT")));
        // The refusal keeps Plan marked, so the next pass can try again.
        EXPECT_EQ(markedName(*window), QStringLiteral("Plan"));
    }
    // Once let go, it goes.
    ui.answerMessage(kv::MessageAnswer::Yes);
    click(*window, "PBLOESCHEN");
    EXPECT_FALSE(profile(QStringLiteral("Plan")));
    EXPECT_FALSE(exists(QStringLiteral("ZANT0002.DBF")));
}

TEST_F(ProfileWindowTest, TheProfileAnotherWindowMadeCurrentIsNotDeleted)
{
    WDTAOBJEKTPROFIL *first = openWindow();
    WDTAOBJEKTPROFIL *second = openWindow();
    ASSERT_TRUE(first && second);
    // A double click in the second window makes Plan the current profile recorded in the registry.
    doubleClick(*second, QStringLiteral("Plan"));
    ASSERT_EQ(registryProfile(), QStringLiteral("Plan"));

    // The first window still keeps "Standard" as current: its button is enabled.
    mark(*first, QStringLiteral("Plan"));
    ASSERT_TRUE(isEnabled(*first, "PBLOESCHEN"));
    ui.answerMessage(kv::MessageAnswer::Ok);
    click(*first, "PBLOESCHEN");
    // The current-profile check comes before the question, so only the refusal box is shown.
    ASSERT_EQ(ui.messages().size(), 1) << "no question";
    EXPECT_EQ(ui.messages().first().text,
              QStringLiteral("Das Profil Plan ist das aktuelle Profil und kann nicht gelöscht werden!"));
    EXPECT_EQ(ui.messages().first().caption, QStringLiteral("Profil löschen"));
    EXPECT_TRUE(profile(QStringLiteral("Plan")));
    EXPECT_TRUE(exists(QStringLiteral("ZANT0002.DBF")));
    // After the refusal, the first window takes up Plan as current. Its label shows the name on a
    // new line, and its delete button becomes disabled.
    EXPECT_EQ(first->currentProfileName(), QStringLiteral("Plan"));
    EXPECT_EQ(first->findChild<QLabel *>(QStringLiteral("FTAKTPROFIL"))->text(), QStringLiteral("Aktuelles Profil:\r\nPlan"));
    EXPECT_FALSE(isEnabled(*first, "PBLOESCHEN"));
}

} // namespace
