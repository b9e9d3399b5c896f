#include "frame/help/compiledhelp.h"

#include "frame/help/helptrace.h"

#include "platform/text/lettercase.h"

#include <QHelpEngine>
#include <QHelpLink>

namespace frame {

namespace {

QUrl firstOf(const QList<QHelpLink> &links)
{
    return links.isEmpty() ? QUrl() : links.first().url;
}

bool endsWithNoCase(const QString &path, const QString &name)
{
    return path.size() >= name.size() && kv::equalsNoCase(QStringView(path).right(name.size()), name)
           && (path.size() == name.size() || path.at(path.size() - name.size() - 1) == u'/');
}

} // namespace

CompiledHelp::CompiledHelp(const QString &hostFile)
    : mEngine(std::make_unique<QHelpEngine>(mCollection.filePath(QStringLiteral("viewer.qhc"))))
{
    mEngine->setReadOnly(false); // the collection is ours alone; the help file is only read
    mEngine->setUsesFilterEngine(true);
    if (!mCollection.isValid() || !mEngine->setupData() || !mEngine->registerDocumentation(hostFile)) {
        qCDebug(lcHelp).noquote() << "help file not readable:" << hostFile << mEngine->error();
        return;
    }
    mNamespace = QHelpEngineCore::namespaceName(hostFile);
}

CompiledHelp::~CompiledHelp() = default;

QUrl CompiledHelp::topic(const QString &name) const
{
    if (!isValid() || name.isEmpty())
        return {};
    for (const QUrl &url : mEngine->files(mNamespace, QString())) {
        if (endsWithNoCase(url.path(), name))
            return url;
    }
    return {};
}

QUrl CompiledHelp::defaultTopic() const
{
    if (!isValid())
        return {};
    if (const QUrl start = topic(QStringLiteral("index.html")); start.isValid())
        return start;
    for (const QUrl &url : mEngine->files(mNamespace, QString())) {
        const QString path = url.path();
        if (path.endsWith(u".html", Qt::CaseInsensitive) || path.endsWith(u".htm", Qt::CaseInsensitive))
            return url;
    }
    return {};
}

QUrl CompiledHelp::keyword(const QString &word) const
{
    return isValid() && !word.isEmpty() ? firstOf(mEngine->documentsForKeyword(word)) : QUrl();
}

QUrl CompiledHelp::identifier(const QString &id) const
{
    return isValid() && !id.isEmpty() ? firstOf(mEngine->documentsForIdentifier(id)) : QUrl();
}

QByteArray CompiledHelp::data(const QUrl &url) const
{
    return isValid() ? mEngine->fileData(url) : QByteArray();
}

} // namespace frame
