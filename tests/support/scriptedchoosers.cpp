#include "scriptedchoosers.h"

namespace testsupport {

ScriptedChoosers::ScriptedChoosers()
{
    catalogue::PageChoosers::install(this);
}

ScriptedChoosers::~ScriptedChoosers()
{
    // Installs nullptr regardless of what was installed in between.
    catalogue::PageChoosers::install(nullptr);
}

void ScriptedChoosers::answerDrawing(const QString &name, const std::function<void()> &whileOpen)
{
    mAnswers.append({Call::Drawing, name, 0, whileOpen});
}

void ScriptedChoosers::answerList(const QString &text, const std::function<void()> &whileOpen)
{
    mAnswers.append({Call::List, text, 0, whileOpen});
}

void ScriptedChoosers::answerColour(int colour, const std::function<void()> &whileOpen)
{
    mAnswers.append({Call::Colour, {}, colour, whileOpen});
}

ScriptedChoosers::Answer ScriptedChoosers::take(Call::Kind kind)
{
    // The search takes the first answer of the wanted kind, not the head of the queue. With
    // Drawing "A", List "B", Drawing "C" queued, chooseFromList gets "B" and the next
    // chooseDrawing gets "A".
    for (qsizetype i = 0; i < mAnswers.size(); ++i) {
        if (mAnswers.at(i).kind == kind) {
            Answer answer = mAnswers.takeAt(i);
            // The answer is already off the queue when the action runs, so a chooser call of the
            // same kind made inside the action takes the next answer.
            if (answer.whileOpen)
                answer.whileOpen();
            return answer;
        }
    }
    // A cancel carries an empty text and colour -1.
    return {kind, {}, -1, {}};
}

QString ScriptedChoosers::chooseDrawing(QWidget *owner, const QStringList &folders)
{
    // The call is recorded before the answer is taken, so a whileOpen action already finds it as
    // the last entry of calls().
    mCalls.append({Call::Drawing, owner, folders});
    return take(Call::Drawing).text;
}

QString ScriptedChoosers::chooseFromList(QWidget *owner, const QString &title, const QStringList &texts)
{
    mCalls.append({Call::List, owner, texts, title});
    return take(Call::List).text;
}

int ScriptedChoosers::chooseColour(QWidget *owner, int colour, bool byLayer, bool byBlock)
{
    mCalls.append({Call::Colour, owner, {}, {}, colour, byLayer, byBlock});
    return take(Call::Colour).colour;
}

} // namespace testsupport
