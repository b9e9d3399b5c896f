/*
 * Checks the Qt message box service against a real QMessageBox. Each test arms a whenShown
 * callback that inspects the box and ends it by clicking a button or pressing a key. It then calls
 * show and compares the returned MessageAnswer and what the callback saw. The tests cover
 * left-to-right button order and the answer of each button, Enter and Escape, icon mapping, the
 * caption and owner, conversion of \r\n and lone \r to \n in plain-text format, breaking of an
 * overlong word, and when the box stays on top. Buttons are matched by their text with '&'
 * mnemonic markers removed.
 */
#include "dialogdriver.h"

#include "platform/ui/qtmessageboxservice.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

using kv::MessageAnswer;
using kv::MessageButtons;

namespace {

// Takes the string by value so that remove works on a copy. Removing every '&' lets a text
// carrying a mnemonic marker compare equal to the plain word.
QString plain(QString text)
{
    return text.remove(u'&');
}

// The buttons from left to right as the user sees them.
QList<QAbstractButton *> buttonsLeftToRight(QMessageBox *box)
{
    // The order returned by buttons() is not taken as the visual one. The buttons are sorted by
    // the x of their top-left corner mapped into the box's coordinates.
    QList<QAbstractButton *> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton *a, QAbstractButton *b) {
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    return buttons;
}

QStringList texts(const QList<QAbstractButton *> &buttons)
{
    QStringList result;
    for (QAbstractButton *button : buttons)
        result << plain(button->text());
    return result;
}

// One click case. shown is the expected button texts left to right, and click is the text of the
// button to press.
struct ClickCase
{
    MessageButtons buttons;
    QStringList shown; // left to right
    QString click;
    MessageAnswer expected;
};

} // namespace

TEST(QtMessageBox, ButtonsStandInWindowsOrderAndAnswerWithWindowsCodes)
{
    const QStringList yesNo{QStringLiteral("Ja"), QStringLiteral("Nein")};
    const QStringList abortRetryIgnore{QStringLiteral("Abbrechen"), QStringLiteral("Wiederholen"),
                                       QStringLiteral("Ignorieren")};
    // Abort and Cancel both read "Abbrechen", so clicking "Abbrechen" gives Abort on an
    // Abort/Retry/Ignore box and Cancel on the others. The answer therefore depends on which
    // buttons the box has.
    const ClickCase cases[] = {
        {MessageButtons::Ok, {QStringLiteral("OK")}, QStringLiteral("OK"), MessageAnswer::Ok},
        {MessageButtons::OkCancel, {QStringLiteral("OK"), QStringLiteral("Abbrechen")}, QStringLiteral("OK"), MessageAnswer::Ok},
        {MessageButtons::OkCancel, {QStringLiteral("OK"), QStringLiteral("Abbrechen")}, QStringLiteral("Abbrechen"), MessageAnswer::Cancel},
        {MessageButtons::YesNo, yesNo, QStringLiteral("Ja"), MessageAnswer::Yes},
        {MessageButtons::YesNo, yesNo, QStringLiteral("Nein"), MessageAnswer::No},
        {MessageButtons::YesNoCancel, yesNo + QStringList{QStringLiteral("Abbrechen")}, QStringLiteral("Abbrechen"), MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, {QStringLiteral("Wiederholen"), QStringLiteral("Abbrechen")}, QStringLiteral("Wiederholen"), MessageAnswer::Retry},
        {MessageButtons::AbortRetryIgnore, abortRetryIgnore, QStringLiteral("Abbrechen"), MessageAnswer::Abort},
        {MessageButtons::AbortRetryIgnore, abortRetryIgnore, QStringLiteral("Wiederholen"), MessageAnswer::Retry},
        {MessageButtons::AbortRetryIgnore, abortRetryIgnore, QStringLiteral("Ignorieren"), MessageAnswer::Ignore},
    };
    for (const ClickCase &c : cases) {
        // A label such as "Nein/Ja,Nein" that names the clicked button and the expected row in
        // failure output.
        const QString label = plain(c.click) + u'/' + c.shown.join(u',');
        QStringList shown;
        testsupport::whenShown<QMessageBox>([&](QMessageBox *box) {
            const QList<QAbstractButton *> buttons = buttonsLeftToRight(box);
            shown = texts(buttons);
            // Every button whose text matches is clicked. In each row of the table the click text
            // appears on exactly one button of its box.
            for (QAbstractButton *button : buttons) {
                if (plain(button->text()) == c.click)
                    button->click();
            }
        });
        kv::QtMessageBoxService service;
        EXPECT_EQ(service.show({.text = QStringLiteral("Frage"), .buttons = c.buttons}), c.expected) << qPrintable(label);
        EXPECT_EQ(shown, c.shown) << qPrintable(label);
    }
}

namespace {

// One key case. An empty defaultButton means the request names no default.
struct KeyCase
{
    const char *name;
    MessageButtons buttons;
    std::optional<MessageAnswer> defaultButton;
    Qt::Key key;
    MessageAnswer expected; // after the key; a key without effect is followed by a click on the first button
};

} // namespace

TEST(QtMessageBox, EnterAndEscapeActAsOnWindows)
{
    // Escape on a lone OK gives Ok. On Yes/No and Abort/Retry/Ignore, Escape is ignored, and the
    // follow-up click on the first button gives Yes or Abort, so those expectations show the key
    // had no effect.
    const KeyCase cases[] = {
        {"Enter presses the default No", MessageButtons::YesNo, MessageAnswer::No, Qt::Key_Return, MessageAnswer::No},
        {"Enter without default: first", MessageButtons::OkCancel, {}, Qt::Key_Return, MessageAnswer::Ok},
        {"Escape cancels", MessageButtons::YesNoCancel, MessageAnswer::Yes, Qt::Key_Escape, MessageAnswer::Cancel},
        {"Escape on OK alone", MessageButtons::Ok, {}, Qt::Key_Escape, MessageAnswer::Ok},
        {"Escape ignored on Yes/No", MessageButtons::YesNo, MessageAnswer::No, Qt::Key_Escape, MessageAnswer::Yes},
        {"Escape ignored on Abort/Retry/Ignore", MessageButtons::AbortRetryIgnore, {}, Qt::Key_Escape, MessageAnswer::Abort},
    };
    for (const KeyCase &c : cases) {
        testsupport::whenShown<QMessageBox>([&](QMessageBox *box) {
            QTest::keyClick(box, c.key);
            // A key the box ignores leaves it open; the first button then ends it.
            if (box->isVisible() && !box->clickedButton())
                buttonsLeftToRight(box).first()->click();
        });
        kv::QtMessageBoxService service;
        EXPECT_EQ(service.show({.text = QStringLiteral("Taste"), .buttons = c.buttons, .defaultButton = c.defaultButton}),
                  c.expected)
            << c.name;
    }
}

TEST(QtMessageBox, ShowsCaptionIconAndWindowsLineBreaksAsPlainText)
{
    // Each kv icon paired with the QMessageBox icon it must become. Error maps to Critical.
    const std::pair<kv::MessageIcon, QMessageBox::Icon> icons[] = {
        {kv::MessageIcon::None, QMessageBox::NoIcon},
        {kv::MessageIcon::Information, QMessageBox::Information},
        {kv::MessageIcon::Warning, QMessageBox::Warning},
        {kv::MessageIcon::Error, QMessageBox::Critical},
        {kv::MessageIcon::Question, QMessageBox::Question},
    };
    // One owner serves every round. The callback checks that the box is parented to it.
    QWidget owner;
    for (const auto &[icon, qtIcon] : icons) {
        // Stays null if the callback never ran, which the ASSERT after show catches before the
        // other checks.
        QMessageBox *seen = nullptr;
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        testsupport::whenShown<QMessageBox>([&](QMessageBox *box) {
            seen = box;
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            shownIcon = box->icon();
            EXPECT_EQ(box->parentWidget(), &owner);
            box->buttons().first()->click();
        });
        kv::QtMessageBoxService service;
        // The text holds '<', '>' and '&', which rich text or mnemonics would alter, and mixes
        // \r\n with a lone \r. The expected text keeps every character and turns each break into a
        // single \n.
        service.show({.owner = &owner,
                      .text = QStringLiteral("Ich konnte die Datei <C:\\A&B.DBF> nicht öffnen!\r\nZeile 2\rZeile 3"),
                      .caption = QStringLiteral("Fehler"),
                      .icon = icon});
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(title, QStringLiteral("Fehler"));
        EXPECT_EQ(text, QStringLiteral("Ich konnte die Datei <C:\\A&B.DBF> nicht öffnen!\nZeile 2\nZeile 3"));
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shownIcon, qtIcon);
    }
}

// A name of 200 letters without a blank breaks over lines inside the box
// instead of running past its edge; what the box says stays the same.
TEST(QtMessageBox, AWordWiderThanTheBoxBreaksOverLines)
{
    // A 200-letter run with no blank, which the label cannot wrap at a word boundary.
    const QString name = QString(200, u'N') + QStringLiteral("… (10485760 Zeichen)");
    const QString text = QStringLiteral("Datei FL_") + name + QStringLiteral(" nicht gefunden!");
    QString shown;
    int needed = 0; // the narrowest the text can be laid out
    int given = 0;
    testsupport::whenShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        // The box has other QLabel children, so the message label is found by comparing its text
        // with the box text.
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == shown) {
                // If the label could not break the long word, this minimum width would exceed the
                // width the label was given.
                needed = label->minimumSizeHint().width();
                given = label->width();
            }
        }
        box->buttons().first()->click();
    });
    kv::QtMessageBoxService().show({.text = text, .caption = QStringLiteral("Achtung")});
    // Zero-width spaces (U+200B) are dropped before comparing, so break points placed inside the
    // long word do not count as a change of text.
    EXPECT_EQ(shown.remove(QChar(0x200B)), text);
    // Guards against the label not being found, in which case 0 <= 0 would pass without testing
    // anything.
    ASSERT_GT(given, 0);
    EXPECT_LE(needed, given) << "the text runs past the label's edge";
}

TEST(QtMessageBox, ATopmostBoxStaysAboveOtherWindows)
{
    for (const bool topmost : {false, true}) {
        // Starts as the opposite of the expectation, so a callback that never ran fails the check.
        bool onTop = !topmost;
        testsupport::whenShown<QMessageBox>([&](QMessageBox *box) {
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->buttons().first()->click();
        });
        kv::QtMessageBoxService service;
        service.show({.text = QStringLiteral("Nachricht"), .caption = QStringLiteral("Zonara Korvanel 5"), .topmost = topmost});
        EXPECT_EQ(onTop, topmost);
    }
}

// A box of the shell while a window that stays on top is shown (the balance
// viewer over the CAD system) stays on top as well, so that it comes above
// that window, never under it; without such a window it is an ordinary box.
TEST(QtMessageBox, ABoxWhileAWindowStaysOnTopComesAboveIt)
{
    struct Case
    {
        const char *what;
        bool viewerShown;
        bool viewerOnTop;
        bool onTop;
    };
    // Only a viewer that is both shown and kept on top makes the box stay on top. A hidden on-top
    // viewer or a shown ordinary one leaves it an ordinary box.
    const Case cases[] = {
        {"viewer on top, shown", true, true, true},
        {"viewer on top, hidden", false, true, false},
        {"ordinary viewer", true, false, false},
    };
    // The shell is shown once and owns every box. Each viewer lives only for its own round, so no
    // viewer from an earlier case is still present.
    QWidget shell;
    shell.setWindowTitle(QStringLiteral("Zonara Korvanel 5 Manager"));
    shell.show();
    for (const Case &c : cases) {
        QWidget viewer;
        viewer.setWindowTitle(QStringLiteral("Bilanz"));
        viewer.setWindowFlag(Qt::WindowStaysOnTopHint, c.viewerOnTop);
        viewer.setVisible(c.viewerShown);
        bool onTop = !c.onTop;
        testsupport::whenShown<QMessageBox>([&](QMessageBox *box) {
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            EXPECT_EQ(box->parentWidget(), &shell);
            box->buttons().first()->click();
        });
        kv::QtMessageBoxService service;
        service.show({.owner = &shell, .text = QStringLiteral("Nachricht"), .caption = QStringLiteral("Zonara Korvanel 5")});
        EXPECT_EQ(onTop, c.onTop) << c.what;
    }
}
