#include "platform/ui/scriptedui.h"

namespace kv {

UiServices ScriptedUi::services()
{
    return {this, this, this, this, this};
}

void ScriptedUi::answerMessage(MessageAnswer answer)
{
    mMessageAnswers.enqueue(answer);
}

void ScriptedUi::answerFiles(const QStringList &files, int filterIndex)
{
    mFileAnswers.enqueue({files, filterIndex});
}

void ScriptedUi::cancelFiles()
{
    // The filter index of a cancel is the request's; chooseFiles fills it in.
    mFileAnswers.enqueue({{}, 0});
}

void ScriptedUi::answerFolder(const QString &folder)
{
    mFolderAnswers.enqueue(folder);
}

void ScriptedUi::answerInput(const QString &text)
{
    mInputAnswers.enqueue(text);
}

void ScriptedUi::cancelInput()
{
    mInputAnswers.enqueue(std::nullopt);
}

void ScriptedUi::answerDesktop(bool succeeded)
{
    mDesktopAnswers.enqueue(succeeded);
}

void ScriptedUi::setDefaultProgram(const QString &extension, const StartRequest &program)
{
    mDefaultPrograms.insert(extension.toUpper(), program);
}

void ScriptedUi::setUnscriptedHandler(UnscriptedHandler handler)
{
    mUnscripted = std::move(handler);
}

int ScriptedUi::pendingAnswers() const
{
    return int(mMessageAnswers.size() + mFileAnswers.size() + mFolderAnswers.size() + mInputAnswers.size()
               + mDesktopAnswers.size());
}

template<typename T>
std::optional<T> ScriptedUi::next(QQueue<T> &queue, const QString &call)
{
    if (!queue.isEmpty())
        return queue.dequeue();
    if (mUnscripted)
        mUnscripted(call);
    return std::nullopt;
}

bool ScriptedUi::nextDesktopOutcome(const QString &call)
{
    return next(mDesktopAnswers, call).value_or(true);
}

MessageAnswer ScriptedUi::show(const MessageRequest &request)
{
    mMessages << request;
    const auto answer = next(mMessageAnswers, QStringLiteral("message box \"%1\": %2").arg(request.caption, request.text));
    return answer.value_or(defaultAnswerOf(request));
}

void ScriptedUi::beep(BeepKind kind)
{
    mBeeps << kind;
}

FileChoice ScriptedUi::chooseFiles(const FileRequest &request)
{
    mFileRequests << request;
    FileChoice choice = next(mFileAnswers, QStringLiteral("file chooser \"%1\"").arg(request.title))
                            .value_or(FileChoice{{}, 0});
    if (choice.isCancelled())
        choice.filterIndex = request.filterIndex;
    return choice;
}

QString ScriptedUi::chooseFolder(const FolderRequest &request)
{
    mFolderRequests << request;
    return next(mFolderAnswers, QStringLiteral("folder chooser \"%1\"").arg(request.title)).value_or(QString());
}

std::optional<QString> ScriptedUi::ask(const InputRequest &request)
{
    mPrompts << request;
    return next(mInputAnswers, QStringLiteral("input prompt \"%1\"").arg(request.prompt)).value_or(std::nullopt);
}

bool ScriptedUi::openDocument(const QString &path)
{
    mOpenedDocuments << path;
    return nextDesktopOutcome(QStringLiteral("open document %1").arg(path));
}

bool ScriptedUi::openUrl(const QUrl &url)
{
    mOpenedUrls << url;
    return nextDesktopOutcome(QStringLiteral("open address %1").arg(url.toString()));
}

bool ScriptedUi::startProgram(const StartRequest &request)
{
    mStartedPrograms << request;
    return nextDesktopOutcome(QStringLiteral("start program %1").arg(request.program));
}

StartRequest ScriptedUi::defaultProgram(const QString &fileName)
{
    mProgramLookups << fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? StartRequest{} : mDefaultPrograms.value(fileName.mid(dot + 1).toUpper());
}

} // namespace kv
