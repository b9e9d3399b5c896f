#include "frame/wdlglizenz.h"

#include "platform/text/codepage.h"
#include "platform/winpath/winpath.h"

#include <QFile>
#include <QPlainTextEdit>

WDLGLIZENZ::WDLGLIZENZ(QWidget *owner)
    : WDLGLIZENZ_FRM(owner)
{
    const std::optional<QString> host = winpath::Environment::instance().tryResolve(QStringLiteral("LIZENZ.TXT"));
    QFile file(host.value_or(QString()));
    if (!host || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    // A line ends where the file ends it: CR LF, or a CR or LF alone.
    QString text = kv::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    mMLE_LIZENZ->setPlainText(text);
    mLoaded = true;
}

QString WDLGLIZENZ::text() const
{
    return mMLE_LIZENZ->toPlainText();
}

void WDLGLIZENZ::PBOK()
{
    EndDialog(1);
}
