#pragma once

#include "xbase/index/tagkeys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// Helpers shared by the index file tests.
namespace indexfixtures {

// The keys of a tag in key order, trailing blanks removed.
std::vector<QByteArray> trimmedKeys(const xbase::TagKeys &tag);

// The tag of that name; fails the test when there is none.
const xbase::TagKeys &tagNamed(const std::vector<xbase::TagKeys> &tags, const QString &name);

// A tag of text keys sorted by the traditional collation, made from
// "key" texts; record numbers are 1, 2, 3, ... in the given order.
xbase::TagKeys textTag(const QString &name, const QString &expression, int keyLength,
                       const std::vector<QByteArray> &keys, const QString &condition = {});

// A way to damage the bytes of an index file, with a name for messages.
struct Damage
{
    const char *what;
    std::function<void(QByteArray &)> apply;
};

// Little-endian numbers into a byte image.
void put16(QByteArray &bytes, int at, quint16 value);
void put32(QByteArray &bytes, int at, quint32 value);

// Applies a damage to the file in place.
void damageFile(const QString &path, const Damage &damage);

// Writes `rounds` copies of the source with a few random bytes changed to the
// target and calls check after each.
void forEachRandomDamage(const QString &source, const QString &target, int rounds, const std::function<void()> &check);

// A path of the checked-in test data.
QString dataFile(const QString &relative);

// The key without its trailing blanks.
QByteArray withoutTrailingBlanks(QByteArray key);

// An index file as Debian's XBase::Index (Perl) reads it: the tag names of a
// compound file, and per tag (the empty name for a single-order file) its
// entries in the file's order, trailing blanks removed.
struct PerlIndexDump
{
    QStringList tags;
    std::map<QString, std::vector<std::pair<QByteArray, quint32>>> entries;
};

// Runs the Perl reader over the file; fails the test when Perl fails.
PerlIndexDump perlIndexDump(const QString &indexFile);

} // namespace indexfixtures
