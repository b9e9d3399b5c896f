#pragma once

#include "frame/help/helpcommand.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

// A small object over one compiled help file with its folder and two window
// types of the file: one for the full view, one for messages (a page alone).
// It opens topics, the contents, the index, context numbers, keyword and
// associative-link look-ups, each through FRMHTMLHELP. The window it opens
// stays open when the object ends.
class FRM25HELP
{
public:
    // The object for its owner window, whose handle it keeps.
    explicit FRM25HELP(QWidget *owner = nullptr);

    // Routes a request "<prefix><argument>" by its first three characters in any
    // case: "AL_" an ALink, "KL_" a keyword, "ID_" a context number (the
    // argument's leading number), "FI_" a topic; as a message, the look-ups show
    // their box and the page shows alone. Shorter requests and other prefixes do nothing.
    void HHREQUEST(const QString &request, bool asMessage = false);

    // Sets every member: the owner's handle, the help file, its folder (none:
    // the file name alone) and the text put before topics (none: nothing), and
    // the two window types by name.
    void INIT(QWidget *owner, const QString &file, const QString &folder, const QString &topicPrefix,
              const QString &fullPane, const QString &singlePane);

    // The window type of messages, by name.
    void SETSWINSINGLEPANE(const QString &name);

    // The text put before every topic.
    void SETSHTMLPATH(const QString &text);

    // The window type of the full view, by name; without a name nothing changes.
    void SETSWINFULLPANE(const std::optional<QString> &name = std::nullopt);

    // The help file's name.
    void SETSCHMFILE(const QString &text);

    // The help file's folder with trailing "\"; without one nothing changes.
    void SETSCHMPATH(const std::optional<QString> &text = std::nullopt);

    // The end of the object: releases nothing, an open help window stays.
    void AXIT() {}

    // A topic (none: the file's first page), in the message window or the full view.
    void DISPLAYTOPICMESSAGE(const std::optional<QString> &topic = std::nullopt);
    void DISPLAYTOPIC(const std::optional<QString> &topic = std::nullopt);

    // The contents, and the index, in the full view.
    void DISPLAYTOC();
    void DISPLAYINDEX();

    // The page of a context number, in the full view or the message window.
    void CONTEXTFROMID(int number);
    void CONTEXTFROMIDMSG(int number);

    // The index in the full view, with the keyword selected.
    void CONTEXTFROMINDEX(const QString &keyword);

    // The look-ups of keywords and associative links. Without "ERR" the index
    // opens at the word when nothing matches; with it, a box says so. "MSG"
    // shows the page in the message window.
    void CONTEXTFROMKEYWORDMSG(const QString &keyword);
    void CONTEXTFROMALINKERR(const QString &name);
    void CONTEXTFROMALINKERRMSG(const QString &name);
    void CONTEXTFROMALINKMSG(const QString &name);
    void CONTEXTFROMKEYWORD(const QString &keyword);
    void CONTEXTFROMKEYWORDERR(const QString &keyword);
    void CONTEXTFROMKEYWORDERRMSG(const QString &keyword);
    void CONTEXTFROMALINK(const QString &name);

    // --- The members ---
    QWidget *HWNDOWNER() const { return mOwner.data(); }
    const QString &SCHMFILE() const { return mChmFile; }
    const QString &SCHMPATH() const { return mChmPath; }
    const QString &SHTMLPATH() const { return mHtmlPath; }
    const QString &SWINFULLPANE() const { return mWinFullPane; }
    const QString &SWINSINGLEPANE() const { return mWinSinglePane; }

private:
    enum class Pane { Full, Single };
    enum class OnFail { Index, Message };

    QString mainAddress() const;
    QString messageAddress() const;
    void displayTopic(const QString &address, const std::optional<QString> &topic);
    void lookUp(frame::HelpCommand command, const QString &word, Pane pane, OnFail onFail);

    QPointer<QWidget> mOwner;
    QString mChmFile;
    QString mChmPath;
    QString mHtmlPath;
    QString mWinFullPane;
    QString mWinSinglePane;
};
