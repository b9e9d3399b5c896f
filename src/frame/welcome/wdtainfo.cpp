#include "frame/welcome/wdtainfo.h"

#include "gui/mydir.h"
#include "frame/resources/resourceclasses.h"
#include "settings/globals.h"
#include "settings/loadlangstring.h"
#include "settings/logging.h"
#include "settings/productlinks.h"
#include "settings/version.h"
#include "frame/welcome/contentfile.h"
#include "frame/welcome/makersnotice.h"

#include "platform/media/clipplayer.h"
#include "platform/text/germandate.h"

#include <QLabel>

namespace {

// The last change of the CAD application in the program folder; null when it
// is not there.
QDate cadApplicationDate()
{
    const QList<winpath::DirEntry> files = MyDir(globals().gcPRGPath + QStringLiteral("KORVANEL.VLX"));
    return files.isEmpty() ? QDate() : files.first().date;
}

QString labelled(const QString &label, const QString &value)
{
    return value.isEmpty() ? QString() : label + value;
}

} // namespace

WDTAINFO::WDTAINFO(QObject *owner)
    : WDTAINFO_FRM(qobject_cast<QWidget *>(owner))
{
    setAttribute(Qt::WA_DeleteOnClose);
    INIT();
}

void WDTAINFO::INIT()
{
    setWindowTitle(QStringLiteral("Über Zonara Korvanel 5"));
    setWindowIcon(ICOINFO().icon());
    LOGGING(QStringLiteral("Show wdtaInfo"));
    const QDate cad = cadApplicationDate();
    LOGGING(QStringLiteral("Show wdtaInfo - x"));
    mFT_VERSION->setText(QStringLiteral("Version: ") + GETVERSION());
    // Without the CAD application there is no date: nothing follows "CAD:".
    mFTDETAIL->setText(QStringLiteral("DB: 15.18.05 CAD: ") + (cad.isValid() ? kv::formatGermanDate(cad) : QString()));
    mFT_COPYRIGHT->setText(frame::makersNotice().first());
    mTXT9->setText(QStringLiteral("Meridal Softwareentwicklung"));
    mFT_1->setText(QStringLiteral("Projektverwaltung für die"));
    mFT_2->setText(QStringLiteral("Bauleitplanung mit CAD"));
    mFT_3->setText(QStringLiteral("Fragen zum Programm beantwortet"));
    mFT_4->setText(QStringLiteral("der Support Ihrer Installation."));
    mFTINTERNET->setText(labelled(QStringLiteral("Internet: "), frame::homepageSetting()));
    mFTEMAIL->setText(labelled(QStringLiteral("E-Mail: "), frame::supportMailSetting()));
    LOGGING(QStringLiteral("Show wdtaInfo - y"));

    // The clip plays whenever there is a player; without the file it shows
    // nothing. The page does not wait for the player to load.
    mFTVERMERK->hide();
    media::prepareClipPlayers(this, [this] { playClip(); });
}

void WDTAINFO::playClip()
{
    OCXFILM(media::createClipPlayer());
    if (!OCXFILM()->isWorking())
        return;
    OCXFILM()->play(frame::workFolderFile(QStringLiteral("korva.mpg")));
    mFTVERMERK->setText(LOADLANGSTRING(
        QStringLiteral("Der Film entstand mit freundlicher Unterstützung des Planungsbüros Stadt & Raum, Kerbach."), 5026));
    mFTVERMERK->show();
}

void WDTAINFO::PBOK()
{
    close();
}
