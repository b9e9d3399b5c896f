#pragma once

#include "gui/mydialogwindow.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WSDTA_NEUESPROJEKTBILD;

// The form of the new-project wizard: the picture at the left; at the right
// the project's name as a heading and the step's group box with its
// explanation, the edit field and "Suchen..."; below them Zurück,
// Weiter (Fertig in its place on the last step) and Abbrechen. The
// description field takes the explanation's place on the last step.
class WDTAPROJEKTNEU_FRM : public MyDialogWindow
{
    Q_OBJECT

public:
    // The modeless form with its owner.
    explicit WDTAPROJEKTNEU_FRM(QWidget *owner);

    // The text of the edit field and of the description field.
    QString SLE_NEU() const;
    void SLE_NEU(const QString &text);
    QString MLE_INFO() const;
    void MLE_INFO(const QString &text);

    // The commands of the buttons.
    virtual void PB_WEITER() = 0;
    virtual void PB_BACK() = 0;
    virtual void PB_SUCHEN() = 0;
    virtual void PB_FERTIG() = 0;
    virtual void PB_ABBRUCH() = 0;

    // The text of an edit control changed.
    virtual void EDITCHANGE(QWidget *control) = 0;

protected:
    QFrame *mPicture;                         // 100: holds the picture
    WSDTA_NEUESPROJEKTBILD *mPictureWindow;   // on 100
    QGroupBox *mGB_PROJEKTNEU;                // 101: captioned with the step's title
    QLabel *mFT_INFO;                         // 102: the step's explanation
    QLineEdit *mSLE_NEU;                      // 103: the name or a folder
    QPushButton *mPB_WEITER;                  // 104
    QPushButton *mPB_BACK;                    // 105
    QPushButton *mPB_SUCHEN;                  // 106
    QPushButton *mPB_FERTIG;                  // 107: where 104 is
    QLabel *mFT_PROJEKTNAME;                  // 108: the name as a heading
    QPushButton *mPB_ABBRUCH;                 // 109
    QPlainTextEdit *mMLE_INFO;                // 110: the description, where 102 is
};
