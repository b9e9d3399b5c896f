#pragma once

#include <QString>

#include <functional>

namespace xbase {

// How writeNewFile() ended.
enum class NewFile {
    Created, // the file is in place, written whole
    Exists,  // a file of that name was there (or came first): it stays, ours is dropped
    Failed   // it could not be written; the reason says why
};

// Creates a file that must never replace one (tables, memo and index files
// are shared by several processes): write() fills a temporary file beside it,
// which is then linked to its name with exclusive create. Readers never see
// it half written, and of two processes creating it at once one wins and the
// other finds the winner's file. (It lives in the index library, the lowest
// that creates files, so that tables and memo files use it too.)
NewFile writeNewFile(const QString &hostPath, const std::function<bool(const QString &path, QString *reason)> &write,
                     QString *reason = nullptr);

} // namespace xbase
