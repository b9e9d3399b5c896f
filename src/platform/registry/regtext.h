#pragma once

#include "platform/error/error.h"
#include "platform/registry/regkey.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv {

// The REGEDIT4 text form of a registry file, as Windows' regedit exports it:
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\SOFTWARE\Meridal]
//   "Name"="text"
//   "Num"=dword:00000001
//   @="default"
//   "Bin"=hex:01,02,03     (long hex data goes on in the next line after a "\")
// Windows-1252 text; a file that begins with a UTF-8 byte-order mark is read as
// UTF-8. Lines beginning with ";" or "#" are comments. Inside quotes the reader
// takes the escapes regedit writes (\\, \", \n, \r, \0; a text ends at its first
// NUL, as Windows reads it); the writer escapes \\ and \" only and writes a text
// with line breaks as hex(1). The tree returned has the roots
// ("HKEY_CURRENT_USER", ...) as children of a nameless top key.

// Parses the bytes of a .reg file whose sections may only name the given roots
// ("HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"); sections of HKEY_CLASSES_ROOT are
// read into HKEY_LOCAL_MACHINE\SOFTWARE\Classes, as Windows does on import.
// An empty file is an empty tree. Throws kv::Error
// (GenCode::Data, the file name, the line number as first argument) for a file
// that does not follow the format.
std::unique_ptr<RegKey> parseRegText(const QByteArray &bytes, const QStringList &roots,
                                     const QString &fileName);

// The file bytes of a tree: CRLF line ends, every key as a section, keys and
// values in stored order, values of other types and comments as they were read.
QByteArray formatRegText(const RegKey &top);

// The error that reports a damaged registry file (GenCode::Data, the file name,
// the line number as first argument); line 0 for damage that has no line, as a
// file that is no regular file or is too large to be read.
Error regFileDamage(const QString &fileName, int line, const QString &reason);

// Where HKEY_CLASSES_ROOT lives: HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
QStringList regClassesRootPath();

} // namespace kv
