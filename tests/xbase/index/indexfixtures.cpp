#include "indexfixtures.h"

#include "xbase/index/keylist.h"

#include "tempprefix.h"

#include <gtest/gtest.h>

namespace indexfixtures {

std::vector<QByteArray> trimmedKeys(const xbase::TagKeys &tag)
{
    std::vector<QByteArray> keys;
    for (qsizetype i = 0; i < tag.count(); ++i) {
        QByteArray key = tag.key(i).toByteArray();
        while (key.endsWith(' '))
            key.chop(1);
        keys.push_back(key);
    }
    return keys;
}

const xbase::TagKeys &tagNamed(const std::vector<xbase::TagKeys> &tags, const QString &name)
{
    for (const xbase::TagKeys &tag : tags) {
        if (tag.info.name == name)
            return tag;
    }
    ADD_FAILURE() << "no tag " << name.toStdString();
    static const xbase::TagKeys none;
    return none;
}

xbase::TagKeys textTag(const QString &name, const QString &expression, int keyLength,
                       const std::vector<QByteArray> &keys, const QString &condition)
{
    xbase::KeyList list(keyLength);
    quint32 rec = 0;
    for (const QByteArray &key : keys)
        list.insert(key, ++rec);
    xbase::TagKeys tag;
    tag.info.name = name;
    tag.info.keyExpression = expression;
    tag.info.condition = condition;
    tag.info.keyLength = keyLength;
    list.exportTo(tag.keys, tag.recNos);
    return tag;
}

QString dataFile(const QString &relative)
{
    return testsupport::testDataDir() + QStringLiteral("/xbase/") + relative;
}

} // namespace indexfixtures
