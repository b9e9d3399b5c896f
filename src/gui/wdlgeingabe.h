#pragma once

#include <QString>

class QWidget;

// The modal input dialog of the maker's window library, run through the input
// prompt service: a prompt, a line of text, OK and Cancel.
class wdlgEingabe
{
public:
    // The answers RESULT reports.
    static constexpr int kOk = 1;
    static constexpr int kCancelled = 2;

    // The dialog with its owner (none: a window of its own), prompt text,
    // whether the typed characters are hidden (a password) and its caption;
    // without one it bears the caption of the window it belongs to.
    wdlgEingabe(QWidget *owner, const QString &prompt, bool masked, const QString &caption = {});

    // The caption the dialog bears.
    const QString &caption() const { return mCaption; }

    // Runs the dialog modally and returns RESULT.
    int Show();

    // The text as typed; empty when cancelled.
    const QString &EINGABE() const { return mText; }

    // kOk when confirmed, kCancelled when cancelled; 0 before Show.
    int RESULT() const { return mResult; }

private:
    QWidget *mOwner;
    QString mPrompt;
    bool mMasked;
    QString mCaption;
    QString mText;
    int mResult = 0;
};
