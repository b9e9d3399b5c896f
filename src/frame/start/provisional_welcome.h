#pragma once

// The welcome page as far as the start needs it: the page with its progress
// text, version line, notice and logo, shown from the start's step 11 to 28.
// It plays no intro clip and no animation yet (the media player control and an
// animation player are not part of this system), so their places stay empty,
// as with missing content files.

#include "frame/kv/mydatawindow.h"

#include <QString>

class QLabel;

// The logo area: paints "kor.bmp" of the current folder stretched over itself;
// nothing when the file is missing.
class WSDTALOGO : public MyDataWindow
{
    Q_OBJECT

public:
    explicit WSDTALOGO(QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mLogo;
};

// The form of the welcome page: 452 by 230 dialog units, white, without
// caption, border or system menu.
class WDTAWELCOME_FRM : public MyDataWindow
{
    Q_OBJECT

public:
    // Builds the controls at their dialog-unit places.
    explicit WDTAWELCOME_FRM(QWidget *owner = nullptr);

protected:
    QLabel *mTXT_ACTION;          // 106: the progress text
    QLabel *mFT_COPYRIGHT;        // 107: the maker's notice
    WSDTALOGO *mWSDTALOGO;        // 108: the logo
    QLabel *mFTVERSION;           // 109: the version text
    QWidget *mOCXFILM;            // 110: the place of the intro clip
    QWidget *mWSDTAWELCOMEBITMAP; // 111: the bordered place of the animation
};

// The welcome page the start shows while its checks run; a top-level window
// of its own. Its frame is painted: thick on the lower and left edges.
class WDTAWELCOME : public WDTAWELCOME_FRM
{
    Q_OBJECT

public:
    // The page with its product caption and version text; not yet shown.
    WDTAWELCOME(QObject *owner, const QString &caption, const QString &version);

    // The progress text now shown.
    QString TXTACTION() const;

    // Sets the progress text and returns the text now shown.
    QString TXTACTION(const QString &text);

    // Shows the page centred on the screen (show state 3 also brings it to the
    // front), then fills in the notice and the version line.
    void SHOW(int showState = 1);

    // Closes and destroys the page.
    void Destroy();

    // The place of the animation.
    QWidget *WELCOMEBITMAP() const { return mWSDTAWELCOMEBITMAP; }

    // The product caption and the version text the page was made with.
    const QString &productCaption() const { return mCaption; }
    const QString &versionText() const { return mVersion; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mCaption;
    QString mVersion;
};
