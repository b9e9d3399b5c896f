#pragma once

#include "catalogue/pages/pagechoosers.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace testsupport {

// The pages' choosers as a test scripts them: each call takes the next
// answer queued for its kind (none queued: a cancel), runs the answer's
// action while the chooser is "open" (where the real dialog would keep the
// event loop running), and is recorded with its arguments. Installed for the
// lifetime of the object:
//     testsupport::ScriptedChoosers choosers;
//     choosers.answerDrawing(QStringLiteral("BAUM1"));
class ScriptedChoosers : public catalogue::PageChoosers
{
public:
    // One call of a chooser, as the page made it.
    struct Call
    {
        enum Kind { Drawing, List, Colour } kind;
        QPointer<QWidget> owner;
        QStringList texts; // the folders, or the list's texts
        QString title;     // the list's title
        int colour = 0;    // the colour's start
        bool byLayer = false;
        bool byBlock = false;
    };

    ScriptedChoosers();
    ~ScriptedChoosers() override;

    // Queues the answer of the next call of a kind; the action runs while it is open.
    void answerDrawing(const QString &name, const std::function<void()> &whileOpen = {});
    void answerList(const QString &text, const std::function<void()> &whileOpen = {});
    void answerColour(int colour, const std::function<void()> &whileOpen = {});

    // The calls made, in order.
    const QList<Call> &calls() const { return mCalls; }

    QString chooseDrawing(QWidget *owner, const QStringList &folders) override;
    QString chooseFromList(QWidget *owner, const QString &title, const QStringList &texts) override;
    int chooseColour(QWidget *owner, int colour, bool byLayer, bool byBlock) override;

private:
    struct Answer
    {
        Call::Kind kind;
        QString text;
        int colour;
        std::function<void()> whileOpen;
    };

    // The next answer of a kind, taken off the queue; a cancel when none is queued.
    Answer take(Call::Kind kind);

    QList<Answer> mAnswers;
    QList<Call> mCalls;
};

} // namespace testsupport
