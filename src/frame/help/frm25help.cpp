#include "frame/help/frm25help.h"

#include "frame/help/frmhtmlhelp.h"

#include "platform/text/lettercase.h"
#include "platform/text/numbertext.h"

using frame::HelpCommand;

FRM25HELP::FRM25HELP(QWidget *owner)
    : mOwner(owner)
{
}

void FRM25HELP::HHREQUEST(const QString &request, bool asMessage)
{
    if (request.size() < 4)
        return;
    const QString prefix = kv::upper(QStringView(request).left(3));
    const QString argument = request.mid(3);
    if (prefix == u"AL_")
        asMessage ? CONTEXTFROMALINKERRMSG(argument) : CONTEXTFROMALINK(argument);
    else if (prefix == u"KL_")
        asMessage ? CONTEXTFROMKEYWORDERRMSG(argument) : CONTEXTFROMKEYWORD(argument);
    else if (prefix == u"ID_")
        asMessage ? CONTEXTFROMIDMSG(kv::leadingInt(argument)) : CONTEXTFROMID(kv::leadingInt(argument));
    else if (prefix == u"FI_")
        asMessage ? DISPLAYTOPICMESSAGE(argument) : DISPLAYTOPIC(argument);
}

void FRM25HELP::INIT(QWidget *owner, const QString &file, const QString &folder, const QString &topicPrefix,
                     const QString &fullPane, const QString &singlePane)
{
    mOwner = owner;
    mChmFile = file;
    mChmPath = folder;
    mHtmlPath = topicPrefix;
    mWinFullPane = u'>' + fullPane;
    mWinSinglePane = u'>' + singlePane;
}

void FRM25HELP::SETSWINSINGLEPANE(const QString &name)
{
    mWinSinglePane = u'>' + name;
}

void FRM25HELP::SETSHTMLPATH(const QString &text)
{
    mHtmlPath = text;
}

void FRM25HELP::SETSWINFULLPANE(const std::optional<QString> &name)
{
    if (name)
        mWinFullPane = u'>' + *name;
}

void FRM25HELP::SETSCHMFILE(const QString &text)
{
    mChmFile = text;
}

void FRM25HELP::SETSCHMPATH(const std::optional<QString> &text)
{
    if (text)
        mChmPath = *text;
}

void FRM25HELP::DISPLAYTOPICMESSAGE(const std::optional<QString> &topic)
{
    displayTopic(messageAddress(), topic);
}

void FRM25HELP::DISPLAYTOPIC(const std::optional<QString> &topic)
{
    displayTopic(mainAddress(), topic);
}

void FRM25HELP::DISPLAYTOC()
{
    FRMHTMLHELP(mOwner, mainAddress(), HelpCommand::DisplayToc);
}

void FRM25HELP::DISPLAYINDEX()
{
    FRMHTMLHELP(mOwner, mainAddress(), HelpCommand::DisplayIndex);
}

void FRM25HELP::CONTEXTFROMID(int number)
{
    FRMHTMLHELP(mOwner, mainAddress(), HelpCommand::HelpContext, number);
}

void FRM25HELP::CONTEXTFROMIDMSG(int number)
{
    FRMHTMLHELP(mOwner, messageAddress(), HelpCommand::HelpContext, number);
}

void FRM25HELP::CONTEXTFROMINDEX(const QString &keyword)
{
    FRMHTMLHELP(mOwner, mainAddress(), HelpCommand::DisplayIndex, keyword);
}

void FRM25HELP::CONTEXTFROMKEYWORDMSG(const QString &keyword)
{
    lookUp(HelpCommand::KeywordLookup, keyword, Pane::Single, OnFail::Index);
}

void FRM25HELP::CONTEXTFROMALINKERR(const QString &name)
{
    lookUp(HelpCommand::ALinkLookup, name, Pane::Full, OnFail::Message);
}

void FRM25HELP::CONTEXTFROMALINKERRMSG(const QString &name)
{
    lookUp(HelpCommand::ALinkLookup, name, Pane::Single, OnFail::Message);
}

void FRM25HELP::CONTEXTFROMALINKMSG(const QString &name)
{
    lookUp(HelpCommand::ALinkLookup, name, Pane::Single, OnFail::Index);
}

void FRM25HELP::CONTEXTFROMKEYWORD(const QString &keyword)
{
    lookUp(HelpCommand::KeywordLookup, keyword, Pane::Full, OnFail::Index);
}

void FRM25HELP::CONTEXTFROMKEYWORDERR(const QString &keyword)
{
    lookUp(HelpCommand::KeywordLookup, keyword, Pane::Full, OnFail::Message);
}

void FRM25HELP::CONTEXTFROMKEYWORDERRMSG(const QString &keyword)
{
    lookUp(HelpCommand::KeywordLookup, keyword, Pane::Single, OnFail::Message);
}

void FRM25HELP::CONTEXTFROMALINK(const QString &name)
{
    lookUp(HelpCommand::ALinkLookup, name, Pane::Full, OnFail::Index);
}

QString FRM25HELP::mainAddress() const
{
    return mChmPath + mChmFile + mWinFullPane;
}

QString FRM25HELP::messageAddress() const
{
    return mChmPath + mChmFile + mWinSinglePane;
}

void FRM25HELP::displayTopic(const QString &address, const std::optional<QString> &topic)
{
    if (topic)
        FRMHTMLHELP(mOwner, address, HelpCommand::DisplayTopic, mHtmlPath + *topic);
    else
        FRMHTMLHELP(mOwner, address, HelpCommand::DisplayTopic);
}

// The look-up names its window itself, so it goes to the plain file.
void FRM25HELP::lookUp(HelpCommand command, const QString &word, Pane pane, OnFail onFail)
{
    frame::HelpLookup lookup{.keyword = word,
                             .windowType = (pane == Pane::Full ? mWinFullPane : mWinSinglePane).mid(1),
                             .indexOnFail = onFail == OnFail::Index};
    if (onFail == OnFail::Message) {
        const bool keyword = command == HelpCommand::KeywordLookup;
        lookup.messageText = keyword ? QStringLiteral("There is some mistake in this Keyword ") + word
                                     : QStringLiteral("There is some mistake in this ALink name: ") + word;
        lookup.messageTitle = keyword ? QStringLiteral("Keyword not found") : QStringLiteral("ALink search : Not found");
    }
    FRMHTMLHELP(mOwner, mChmPath + mChmFile, command, lookup);
}
