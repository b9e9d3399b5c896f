#include "frame/help/helpbrowser.h"

#include "frame/help/compiledhelp.h"
#include "frame/help/helptrace.h"

#include "platform/ui/uiservices.h"

namespace frame {

HelpBrowser::HelpBrowser(const CompiledHelp *help, QWidget *parent)
    : QTextBrowser(parent)
    , mHelp(help)
{
    setObjectName(QStringLiteral("HELPPAGE"));
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

// Pictures and style sheets come with names relative to the page.
QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (mHelp && url.scheme() == u"qthelp")
        return mHelp->data(url);
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::followLink(const QUrl &link)
{
    const QUrl target = source().resolved(link);
    if (target.scheme() == u"http" || target.scheme() == u"https")
        kv::ui().desktop->openUrl(target);
    else if (target.scheme() == (mHelp ? u"qthelp" : u"file"))
        setSource(target);
    else
        qCDebug(lcHelp).noquote() << "link not followed:" << target.toString();
}

} // namespace frame
