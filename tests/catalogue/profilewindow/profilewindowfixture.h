#pragma once

#include "catalogue/profilewindow/wdlgneuesprofil.h"
#include "catalogue/profilewindow/wdtaobjektprofil.h"

#include "frame/myshellwindow.h"

#include "../../frame/framefixture.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A work folder with the object profiles Standard (ZANT0001), Plan
// (ZANT0002), Plan1 (ZANT0003) and Alt (ZANT0007), each with its designation
// table, a copy of the shipped template; Plan's table has one more record at
// its end with a key that sorts first, so that record order and key order
// differ. Both current-profile stores are empty. The profile window is known
// by its class name, and a shell is there (shown, offscreen) to open it.
class ProfileWindowTest : public FrameTest
{
public:
    static const QString kWork;

protected:
    ProfileWindowTest();
    ~ProfileWindowTest() override;

    // Opens a profile window as the user does, through the shell's menu item
    // 7725; the window it opened.
    WDTAOBJEKTPROFIL *openWindow();

    // Marks a profile in the window's list as the user does; fails the test
    // when the list has no entry of that name.
    static void mark(WDTAOBJEKTPROFIL &window, const QString &name);

    // Double-clicks a profile in the list.
    static void doubleClick(WDTAOBJEKTPROFIL &window, const QString &name);

    // Clicks a button of the window by its name.
    static void click(QWidget &window, const char *button);

    // The names the list shows, in order, and the one marked.
    static QStringList listNames(const WDTAOBJEKTPROFIL &window);
    static QString markedName(const WDTAOBJEKTPROFIL &window);

    // Whether a button of the window is enabled.
    static bool isEnabled(const QWidget &window, const char *button);

    // Acts on the profile dialog once it shows; fails the test when none showed.
    void whenDialogShows(std::function<void(WDLGNEUESPROFIL &)> action);

    // Fills the profile dialog and presses OK.
    void answerDialog(const QString &name, const QString &info);

    // A record of the profile table, looked up by name.
    struct Profile
    {
        int number = 0;
        QString name;
        QString info;
        QString table;
    };
    static std::optional<Profile> profile(const QString &name);

    // The names in the profile table, in record order.
    static QStringList profileNames();

    // Every record of a table as text, in record order: each field's value,
    // memo texts included.
    static QStringList records(const QString &tablePath);

    // Sets the counter "OBJPROF" to the number it gives next.
    static void setNextProfileNumber(int number);

    // The current-profile stores.
    static QString iniProfile();
    static QString registryProfile();
    static void setStores(const QString &acadVersion, const QString &iniName, const QString &registryName);

    // The names of the files in a folder (Windows form), sorted.
    QStringList filesIn(const QString &folder) const;

    // The text the shell's status bar shows.
    QString statusText() const;

    // Imports a file from elsewhere with "Importieren..." of a window opened
    // for it, as the user does: the one box it shows must refuse the file for
    // a reason that contains why; no profile is made, the counter table gives
    // no number away, and nothing is written to the shared work folder.
    void importRefused(const QString &file, const char *why);

    std::unique_ptr<MYSHELLWINDOW> shell;
    bool dialogShown = false;
};
