#pragma once

#include "platform/ui/uiservices.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QUrl>

#include <functional>
#include <optional>

namespace kv {

// The test double of every UI service: answers come from queues the test fills
// beforehand, and every call is recorded with all its arguments.
//
// Without a scripted answer a message box gives its default button, a chooser or
// prompt counts as cancelled and a desktop action succeeds; each such call is still
// recorded, and is also reported to the unscripted-call handler when one is set
// (a test passes one that fails the test):
//
//     ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << qPrintable(call); });
class ScriptedUi : public MessageBoxService,
                   public BeepService,
                   public FileDialogService,
                   public InputPromptService,
                   public DesktopService
{
public:
    // Reports a call that found no scripted answer, described in one line.
    using UnscriptedHandler = std::function<void(const QString &call)>;

    // This double as the services to install with a UiScope.
    UiServices services();

    // --- Scripting ---

    // The next message box is answered with this button.
    void answerMessage(MessageAnswer answer);

    // The next file chooser gives these Windows-form paths and filter index.
    void answerFiles(const QStringList &files, int filterIndex = 1);

    // The next file chooser is cancelled.
    void cancelFiles();

    // The next folder chooser gives this folder (empty: cancelled).
    void answerFolder(const QString &folder);

    // The next input prompt is confirmed with this text.
    void answerInput(const QString &text);

    // The next input prompt is cancelled.
    void cancelInput();

    // The next desktop action (open or start) reports this outcome.
    void answerDesktop(bool succeeded);

    // The desktop's default program for names ending in "." + this extension
    // (any case); a name of another type has none.
    void setDefaultProgram(const QString &extension, const StartRequest &program);

    // Sets the handler for calls that find no scripted answer (none: nothing reported).
    void setUnscriptedHandler(UnscriptedHandler handler);

    // The scripted answers not used yet, over all services.
    int pendingAnswers() const;

    // --- Record of calls, in call order per service ---

    const QList<MessageRequest> &messages() const { return mMessages; }
    const QList<BeepKind> &beeps() const { return mBeeps; }
    const QList<FileRequest> &fileRequests() const { return mFileRequests; }
    const QList<FolderRequest> &folderRequests() const { return mFolderRequests; }
    const QList<InputRequest> &prompts() const { return mPrompts; }
    const QStringList &openedDocuments() const { return mOpenedDocuments; }
    const QList<QUrl> &openedUrls() const { return mOpenedUrls; }
    const QList<StartRequest> &startedPrograms() const { return mStartedPrograms; }
    const QStringList &programLookups() const { return mProgramLookups; }

    // --- The services ---

    MessageAnswer show(const MessageRequest &request) override;
    void beep(BeepKind kind) override;
    FileChoice chooseFiles(const FileRequest &request) override;
    QString chooseFolder(const FolderRequest &request) override;
    std::optional<QString> ask(const InputRequest &request) override;
    bool openDocument(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const StartRequest &request) override;
    StartRequest defaultProgram(const QString &fileName) override;

private:
    template<typename T>
    std::optional<T> next(QQueue<T> &queue, const QString &call);
    bool nextDesktopOutcome(const QString &call);

    QQueue<MessageAnswer> mMessageAnswers;
    QQueue<FileChoice> mFileAnswers;
    QQueue<QString> mFolderAnswers;
    QQueue<std::optional<QString>> mInputAnswers;
    QQueue<bool> mDesktopAnswers;
    QHash<QString, StartRequest> mDefaultPrograms; // by upper-case extension
    UnscriptedHandler mUnscripted;

    QList<MessageRequest> mMessages;
    QList<BeepKind> mBeeps;
    QList<FileRequest> mFileRequests;
    QList<FolderRequest> mFolderRequests;
    QList<InputRequest> mPrompts;
    QStringList mOpenedDocuments;
    QList<QUrl> mOpenedUrls;
    QList<StartRequest> mStartedPrograms;
    QStringList mProgramLookups;
};

} // namespace kv
