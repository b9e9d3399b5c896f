#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class QHelpEngine;

namespace frame {

// One compiled Qt help file (.qch) opened for reading: its pages (topics), its
// keywords and its identifiers (context numbers, and the associative links
// under kALinkPrefix). The help engine keeps its register of the file in a
// collection of its own in a temporary folder, so that any number of viewers
// and processes read the same file side by side.
class CompiledHelp
{
public:
    // Opens the file at the host path; isValid() tells whether it could be read.
    explicit CompiledHelp(const QString &hostFile);
    ~CompiledHelp();
    CompiledHelp(const CompiledHelp &) = delete;
    CompiledHelp &operator=(const CompiledHelp &) = delete;

    bool isValid() const { return !mNamespace.isEmpty(); }

    // The engine, for the contents and index widgets.
    QHelpEngine &engine() const { return *mEngine; }

    // The page whose path ends with the name ("intro.htm", "3D_Auto"; letter case
    // aside); invalid when there is none.
    QUrl topic(const QString &name) const;

    // The first page: "index.html" when the file has one, else its first page.
    QUrl defaultTopic() const;

    // The first page of a keyword; invalid when no page has it.
    QUrl keyword(const QString &word) const;

    // The first page of an identifier; invalid when no page has it.
    QUrl identifier(const QString &id) const;

    // The bytes of a page, picture or style sheet of the file.
    QByteArray data(const QUrl &url) const;

private:
    QTemporaryDir mCollection;
    std::unique_ptr<QHelpEngine> mEngine;
    QString mNamespace;
};

} // namespace frame
