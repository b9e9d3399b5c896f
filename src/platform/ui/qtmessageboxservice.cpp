#include "platform/ui/qtmessageboxservice.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace kv {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A box breaks its lines between words only; a run of characters without a
// blank wider than that (a client's name of 200 letters) would run past the
// right edge. Such a run may break after every so many characters.
QString breakableLongRuns(const QString &text)
{
    constexpr qsizetype kLongestRun = 60;
    QString result;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun && !c.isLowSurrogate()) {
            result += QChar(0x200B); // zero width space: a place to break, nothing shown
            run = 1;
        }
        result += c;
    }
    return result;
}

// Texts come with Windows line ends; the box shows them as plain text, so that a
// file name with "<" or "&" in it is shown as it is.
QString plainLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return breakableLongRuns(text);
}

// The text on the button of an answer; "&" marks the letter key that presses it.
QString buttonText(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return QStringLiteral("OK");
    case MessageAnswer::Cancel: return QStringLiteral("Abbrechen");
    case MessageAnswer::Abort: return QStringLiteral("&Abbrechen");
    case MessageAnswer::Retry: return QStringLiteral("&Wiederholen");
    case MessageAnswer::Ignore: return QStringLiteral("&Ignorieren");
    case MessageAnswer::Yes: return QStringLiteral("&Ja");
    case MessageAnswer::No: return QStringLiteral("&Nein");
    }
    return {};
}

// Whether a window that stays on top of the others is shown (a balance viewer
// over the CAD system, an explorer): a box below it would wait unseen.
bool topmostWindowShown(const QWidget *box)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [box](const QWidget *window) {
        return window != box && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

MessageAnswer QtMessageBoxService::show(const MessageRequest &request)
{
    QMessageBox box(request.owner);
    box.setWindowTitle(request.caption);
    box.setIcon(qtIcon(request.icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(plainLines(request.text));

    // One role for all buttons keeps them in the order given; Escape and the close box
    // then act only where Windows lets them.
    const MessageAnswer defaultAnswer = defaultAnswerOf(request);
    const std::optional<MessageAnswer> escapeAnswer = escapeAnswerOf(request.buttons);
    QHash<QAbstractButton *, MessageAnswer> answers;
    for (const MessageAnswer answer : answersOf(request.buttons)) {
        QPushButton *button = box.addButton(buttonText(answer), QMessageBox::ActionRole);
        answers.insert(button, answer);
        if (answer == defaultAnswer)
            box.setDefaultButton(button);
        if (answer == escapeAnswer)
            box.setEscapeButton(button);
    }

    if (request.topmost || topmostWindowShown(&box)) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    // A box closed without a button (its owner went away) counts as not confirmed.
    return answers.value(box.clickedButton(), escapeAnswer.value_or(MessageAnswer::Cancel));
}

} // namespace kv
