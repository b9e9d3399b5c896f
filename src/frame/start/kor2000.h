#pragma once

#include "frame/start/startenvironment.h"

#include "platform/automation/automationobject.h"

#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

class COMComponent;
class MYCOMDBSERVER;
class MYSHELLWINDOW;

namespace tables {
class KeyCodeTable;
}

Q_MOC_INCLUDE("frame/myshellwindow.h")
Q_MOC_INCLUDE("frame/start/comcomponent.h")
Q_MOC_INCLUDE("tables/server/mycomdbserver.h")

namespace frame {
class StartSequence;
}

// The application object: the owner of the shell window, the runner of the
// start sequence and the program's automation server. Its constructor
// registers the server, reads the registration switches and starts serving;
// START runs the start sequence and the message loop; QUIT ends the run.
//
// Automation clients reach only the members tagged for them: the properties
// and methods below, with which the drawing side asks for folders and the
// active project, shows messages, copies to the clipboard, translates key
// codes of outside data sets and opens tables of its own. START, QUIT and the
// registration members are not among them. Logical results travel as the
// texts "1" and "0"; COPY, IMPORTPOINTSFROMDB and CREATEDB answer 1 or 0.
// A member that arrives before the shell or the work folder exists answers
// the empty text or no object.
class KOR2000 : public kv::AutomationObject
{
    Q_OBJECT

public:
    // Observes the start sequence: called after each step with its number and
    // what it did (tests).
    using StepObserver = std::function<void(int step, const QString &what)>;

    // The application object of a process with that environment.
    explicit KOR2000(const frame::StartEnvironment &environment = frame::StartEnvironment::ofProcess());
    ~KOR2000() override;

    // The running application object; null when there is none.
    static KOR2000 *running();

    // Whether a registration switch was given: the program then ends without
    // running the start sequence.
    Q_INVOKABLE KV_AUTOMATION QVariant REGISTRATIONEXIT() const { return mRegistrationExit; }

    // --- Automation properties ---

    // The application object itself.
    Q_INVOKABLE KV_AUTOMATION KOR2000 *APPLICATION() { return this; }
    Q_INVOKABLE KV_AUTOMATION KOR2000 *PARENT() { return this; }

    // The automation server's component.
    Q_INVOKABLE KV_AUTOMATION COMComponent *COMCOMPONENT() const { return mComponent.get(); }

    // The shell window; null before the start sequence made it.
    Q_INVOKABLE KV_AUTOMATION MYSHELLWINDOW *APPLICATIONWINDOW() const;

    // The default folder of the drawing side; FULLNAMEDIRECTORY until a client
    // writes one. A written text loses its trailing blanks and ends with "\";
    // a value that is not a text changes nothing.
    Q_INVOKABLE KV_AUTOMATION QString DEFAULTFILEPATH();
    Q_INVOKABLE KV_PROPPUT void DEFAULTFILEPATH(const QVariant &path);

    // The symbol of the default member: NAME.
    Q_INVOKABLE KV_AUTOMATION QString DEFAULTVALUEDEFINITION() const { return QStringLiteral("NAME"); }

    // The program file as a Windows-form path in the work folder, upper case;
    // and its folder with the trailing "\".
    Q_INVOKABLE KV_AUTOMATION QString FULLNAME();
    Q_INVOKABLE KV_AUTOMATION QString FULLNAMEDIRECTORY();

    // The work folder.
    Q_INVOKABLE KV_AUTOMATION QString WORKINGDIRECTORY();

    // The component's interactive flag; a logical written goes to it.
    Q_INVOKABLE KV_AUTOMATION QVariant INTERACTIVE() const;
    Q_INVOKABLE KV_PROPPUT void INTERACTIVE(const QVariant &interactive);

    // "Korvanel2000-ActiveXServer".
    Q_INVOKABLE KV_AUTOMATION QString NAME() const;

    // The visible flag. Writing TRUE shows the shell and makes the server
    // interactive; without a shell the flag stays FALSE. Writing FALSE hides the
    // shell and makes the server not interactive. Another value changes nothing.
    Q_INVOKABLE KV_AUTOMATION QVariant VISIBLE() const { return mVisible; }
    Q_INVOKABLE KV_PROPPUT void VISIBLE(const QVariant &visible);

    // Whether a balance viewer window is open: the viewers set and clear it
    // (balanceViewerOpened, balanceViewerClosed); a client's write is stored as given.
    Q_INVOKABLE KV_AUTOMATION QVariant LFLBILOPEN() const { return mFlBilOpen; }
    Q_INVOKABLE KV_PROPPUT void LFLBILOPEN(const QVariant &open);

    // A balance viewer was built: LFLBILOPEN becomes true.
    void balanceViewerOpened(QObject *viewer);

    // A balance viewer ended: LFLBILOPEN becomes false, but only when no other
    // viewer is open (two can be, from the drawings page and the drawing side).
    // A viewer that ends twice or was never noted changes nothing more.
    void balanceViewerClosed(QObject *viewer);

    // The balance viewers open now, whoever opened them.
    QList<QObject *> balanceViewers() const { return mOpenBalanceViewers.values(); }

    // --- Automation methods ---

    // Opens the law text of that name (trimmed, upper case).
    Q_INVOKABLE KV_AUTOMATION void SHOWGESETZ(const QVariant &name);

    // A folder or the active project's key by key word (trimmed, any case):
    // LAUFWERK, DBK-PFAD, SYS-PFAD, GFK-PFAD, USR-PFAD, PRG-PFAD, DGM-PFAD,
    // AKTIVES-PROJEKT; the empty text for any other.
    Q_INVOKABLE KV_AUTOMATION QString GETSYSTEMINFO(const QVariant &keyWord);

    // Shows a message of a type (INFO, WARNING, ERROR; ZANT_INFO opens the
    // about page) as a topmost box, "|" breaking the lines; returns when the
    // user has closed it. Another type is reported as unavailable.
    Q_INVOKABLE KV_AUTOMATION void SHOWMESSAGE(const QVariant &type = {}, const QVariant &text = {});

    // Puts the text on the clipboard, "|" breaking the lines; 1.
    Q_INVOKABLE KV_AUTOMATION QVariant COPY(const QVariant &text);

    // Open and close the key-code tables: "1" when it opened or closed now,
    // "0" when it was open or closed already.
    Q_INVOKABLE KV_AUTOMATION QString OPENARCINFODB();
    Q_INVOKABLE KV_AUTOMATION QString CLOSEARCINFODB();
    Q_INVOKABLE KV_AUTOMATION QString OPENSTADTBAUDB();
    Q_INVOKABLE KV_AUTOMATION QString CLOSESTADTBAUDB();
    Q_INVOKABLE KV_AUTOMATION QString OPENWSLCDB();
    Q_INVOKABLE KV_AUTOMATION QString CLOSEWSLCDB();

    // The key number of an outside code (opening its table when needed); the
    // empty text for a code the table does not hold.
    Q_INVOKABLE KV_AUTOMATION QString CODEARCINFOTOKOR(const QVariant &code);
    Q_INVOKABLE KV_AUTOMATION QString CODESTADTBAUTOKOR(const QVariant &code);
    Q_INVOKABLE KV_AUTOMATION QString CODEWSLCTOKOR(const QVariant &code);

    // Texts of a WSLC code: DESCRIPT, SPECIFY, or the named field; the empty
    // text for a code or field the table does not have.
    Q_INVOKABLE KV_AUTOMATION QString GETWSLCDESCRIPTION(const QVariant &code);
    Q_INVOKABLE KV_AUTOMATION QString GETWSLCSPECIFY(const QVariant &code);
    Q_INVOKABLE KV_AUTOMATION QString GETWSLCFIELD(const QVariant &field, const QVariant &code);

    // Reaches or starts the point-import program when IMPPOINT.EXE is in the
    // work folder: 1; 0 with an error box when it is missing, 0 when it does
    // not come up.
    Q_INVOKABLE KV_AUTOMATION QVariant IMPORTPOINTSFROMDB();

    // Opens the object management on a designation and a page; the application object.
    Q_INVOKABLE KV_AUTOMATION KOR2000 *STARTOBJVW(const QVariant &keyNumber = {}, const QVariant &page = {});

    // Creates a table from field definitions "NAME-TYPE-LENGTH-DECIMALS;...": 1, or
    // 0 when the table layer refuses them or the table is open in this program
    // (or the path is longer than any the host opens).
    Q_INVOKABLE KV_AUTOMATION QVariant CREATEDB(const QVariant &file, const QVariant &fieldDefinitions);

    // Opens a table, shared, for the client; it lives while a client holds it.
    // A path longer than any the host opens is refused as a table that does
    // not open: the error box, with the path bounded.
    Q_INVOKABLE KV_AUTOMATION MYCOMDBSERVER *OPENDB(const QVariant &file);

    // The start sequence with the message loop; returns when the program ends.
    Q_INVOKABLE void START();

    // Ends the run: restores the desktop's foreground-lock time-out, asks a
    // running "ZAFSServ.Application" to quit, stops the server and ends the
    // message loop. The shell's close calls it.
    Q_INVOKABLE void QUIT();

    // The foreground-lock time-out the start found; QUIT writes it back.
    int savedForegroundLockTimeout() const { return mSavedForegroundLockTimeout; }
    void setSavedForegroundLockTimeout(int value) { mSavedForegroundLockTimeout = value; }

    // Runs the message loop until Quit; returns at once after an earlier Quit.
    void Exec();

    // Ends the message loop, or keeps it from running when it has not begun.
    void Quit();

    // Whether Quit was called.
    bool isQuitting() const { return mQuitting; }

    // The sequence START runs, with the shell it made and its welcome page.
    frame::StartSequence *startSequence() const { return mSequence.get(); }

    // For tests: an observer of the start's steps, and a message loop that
    // stands in for the real one.
    void setStepObserver(StepObserver observer) { mObserver = std::move(observer); }
    void setMessageLoop(std::function<void()> loop) { mMessageLoop = std::move(loop); }

private:
    friend class frame::StartSequence;

    // The key-code tables, in the order of their members.
    enum class KeyTable { ArcInfo, Stadtbau, Wslc };

    void PROCESSCOMMANDLINE();
    void REGISTERCOMPONENT();
    void UNREGISTERCOMPONENT();
    bool openKeyTable(KeyTable table);
    bool closeKeyTable(KeyTable table);
    tables::KeyCodeTable &keyTable(KeyTable table);
    QString keyNumberOf(KeyTable table, const QVariant &code);
    QString wslcText(const QString &field, const QVariant &code);
    // The activity log's line of a client's request: the request as the log
    // names it, then its arguments, each bounded (kv::shownBounded), blank-separated.
    static void logRequest(const QString &request, const QStringList &arguments = {});

    frame::StartEnvironment mEnvironment;
    std::unique_ptr<COMComponent> mComponent;
    std::unique_ptr<frame::StartSequence> mSequence;
    StepObserver mObserver;
    std::function<void()> mMessageLoop;
    QPointer<QEventLoop> mLoop;
    int mSavedForegroundLockTimeout = 0;
    std::array<std::unique_ptr<tables::KeyCodeTable>, 3> mKeyTables;
    QString mDefaultFilePath;
    QString mFullName;
    QString mWorkingDirectory;
    bool mRegistrationExit = false;
    bool mFlBilOpen = false;
    QSet<QObject *> mOpenBalanceViewers;
    bool mVisible = false;
    bool mQuitting = false;
};
