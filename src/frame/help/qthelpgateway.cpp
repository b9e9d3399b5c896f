#include "frame/help/qthelpgateway.h"

#include "frame/help/helpaddress.h"
#include "frame/help/helptrace.h"

#include "platform/text/lettercase.h"
#include "platform/ui/uiservices.h"
#include "platform/winpath/winpath.h"

#include <QFileInfo>

namespace frame {

namespace {

// The host path of the help file's form; empty when there is none.
QString hostFileOf(const QString &file)
{
    const QString form = helpFileForm(file);
    if (form.isEmpty())
        return {};
    const winpath::Environment &environment = winpath::Environment::instance();
    const QString absolute = environment.absolute(form);
    if (!environment.isFile(absolute))
        return {};
    return environment.tryResolve(absolute).value_or(QString());
}

HelpView viewOf(const QString &windowType)
{
    return kv::equalsNoCase(windowType, kPageOnlyWindowType) ? HelpView::PageOnly : HelpView::Full;
}

} // namespace

QtHelpGateway::~QtHelpGateway()
{
    for (const QPointer<HelpViewer> &viewer : std::as_const(mViewers))
        delete viewer.data();
}

QList<HelpViewer *> QtHelpGateway::viewers() const
{
    QList<HelpViewer *> open;
    for (const QPointer<HelpViewer> &viewer : mViewers) {
        if (viewer)
            open.append(viewer.data());
    }
    return open;
}

QWidget *QtHelpGateway::request(QWidget *owner, const QString &address, HelpCommand command, const HelpData &data)
{
    const HelpAddress parsed = parseHelpAddress(address);
    const QString hostFile = hostFileOf(parsed.file);
    if (hostFile.isEmpty()) {
        qCDebug(lcHelp).noquote() << "no help file for" << address;
        return nullptr;
    }
    const auto *lookup = std::get_if<HelpLookup>(&data);
    const QString *text = std::get_if<QString>(&data);
    HelpViewer *viewer = viewerFor(hostFile, viewOf(lookup ? lookup->windowType : parsed.windowType), owner);
    if (!viewer->isValid()) {
        qCDebug(lcHelp).noquote() << "help file not readable:" << hostFile;
        delete viewer;
        return nullptr;
    }

    switch (command) {
    case HelpCommand::DisplayTopic: {
        const QString topic = text ? *text : QString();
        if (!viewer->showTopic(topic))
            qCDebug(lcHelp).noquote() << "no page" << topic << "in" << hostFile << "- its first page shown";
        break;
    }
    case HelpCommand::DisplayToc:
        viewer->showContents();
        break;
    case HelpCommand::DisplayIndex:
        viewer->showIndex(text ? *text : QString());
        break;
    case HelpCommand::HelpContext: {
        const int *number = std::get_if<int>(&data);
        if (!number || !viewer->showIdentifier(QString::number(*number)))
            return notFound(viewer, {}, owner);
        break;
    }
    case HelpCommand::KeywordLookup:
    case HelpCommand::ALinkLookup: {
        if (!lookup)
            return notFound(viewer, {}, owner);
        const bool found = command == HelpCommand::KeywordLookup ? viewer->showKeyword(lookup->keyword)
                                                                 : viewer->showIdentifier(kALinkPrefix + lookup->keyword);
        if (!found)
            return notFound(viewer, *lookup, owner);
        break;
    }
    }
    present(viewer);
    return viewer;
}

// Nothing found: the index at the word, or the look-up's box and no new window.
QWidget *QtHelpGateway::notFound(HelpViewer *viewer, const HelpLookup &lookup, QWidget *owner)
{
    if (lookup.indexOnFail && viewer->isCompiled()) {
        viewer->showIndex(lookup.keyword);
        present(viewer);
        return viewer;
    }
    qCDebug(lcHelp).noquote() << "nothing found for" << lookup.keyword << "in" << viewer->file();
    if (!viewer->isVisible())
        delete viewer;
    if (!lookup.messageText.isEmpty())
        kv::ui().messages->show({.owner = owner, .text = lookup.messageText, .caption = lookup.messageTitle,
                                 .icon = kv::MessageIcon::Information});
    return nullptr;
}

HelpViewer *QtHelpGateway::viewerFor(const QString &hostFile, HelpView view, QWidget *owner)
{
    mViewers.removeAll(nullptr);
    for (const QPointer<HelpViewer> &open : std::as_const(mViewers)) {
        if (open->file() == hostFile && (open->view() == view || !open->isCompiled()))
            return open.data();
    }
    auto *viewer = new HelpViewer(hostFile, owner);
    viewer->setView(view);
    mViewers.append(viewer);
    return viewer;
}

void QtHelpGateway::present(HelpViewer *viewer)
{
    if (!viewer->isVisible()) {
        if (viewer->parentWidget())
            viewer->show();
        else
            viewer->showMaximized();
    }
    viewer->raise();
    viewer->activateWindow();
}

} // namespace frame
