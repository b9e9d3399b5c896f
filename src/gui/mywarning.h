#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// A Yes/No question with the warning icon (box type 52). Show gives 6 for Yes
// and 7 for No; callers treat anything but 6 as not confirmed. Its Yes deletes
// wherever the program asks it, so No is the default button: Enter keeps.
class MYWARNING
{
public:
    // The answer codes of Show.
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    // The box with its owner, caption and text.
    MYWARNING(QWidget *owner, const QString &caption, const QString &text);

    // Shows the box modally and returns the answer.
    int Show();

private:
    QPointer<QWidget> mOwner;
    QString mCaption;
    QString mText;
};
