#pragma once

#include "xbase/index/tagkeys.h"

#include <QByteArray>
#include <QString>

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

// A path of the checked-in test data.
QString dataFile(const QString &relative);

} // namespace indexfixtures
