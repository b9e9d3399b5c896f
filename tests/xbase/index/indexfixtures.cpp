#include "indexfixtures.h"

#include "xbase/index/keylist.h"

#include "tempprefix.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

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

void put16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    for (int b = 0; b < 4; ++b)
        bytes[at + b] = char((value >> (8 * b)) & 0xFF);
}

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

} // namespace

void damageFile(const QString &path, const Damage &damage)
{
    QByteArray bytes = readAll(path);
    damage.apply(bytes);
    writeAll(path, bytes);
}

void forEachRandomDamage(const QString &source, const QString &target, int rounds, const std::function<void()> &check)
{
    const QByteArray original = readAll(source);
    std::mt19937 random(99);
    for (int round = 0; round < rounds; ++round) {
        QByteArray bytes = original;
        for (int hits = 0; hits < 8; ++hits)
            bytes[random() % bytes.size()] = char(random() & 0xFF);
        writeAll(target, bytes);
        check();
    }
}

QString dataFile(const QString &relative)
{
    return testsupport::testDataDir() + QStringLiteral("/xbase/") + relative;
}

namespace {

const char *kPerlIndexDumpScript = R"perl(
use strict;
use XBase::Index;
binmode STDOUT;
my $file = shift;
my $index = XBase::Index->new($file, type => 'C') or die XBase::Index->errstr;
my @tags = $index->tags;
print "TAGS ", join(' ', @tags), "\n";
@tags = ('') unless @tags;
for my $tag (@tags) {
    my %options = (type => 'C');
    $options{tag} = $tag if $tag ne '';
    my $order = XBase::Index->new($file, %options) or die XBase::Index->errstr;
    $order->prepare_select or die $order->errstr;
    print "TAG $tag\n";
    while (my ($key, $rec) = $order->fetch) {
        print "$key\t$rec\n";
    }
}
)perl";

} // namespace

QByteArray withoutTrailingBlanks(QByteArray key)
{
    while (key.endsWith(' '))
        key.chop(1);
    return key;
}

PerlIndexDump perlIndexDump(const QString &indexFile)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("dump.pl");
    QFile out(script);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kPerlIndexDumpScript);
    out.close();

    QProcess perl;
    perl.start("perl", {script, indexFile});
    EXPECT_TRUE(perl.waitForFinished(120000));
    EXPECT_EQ(perl.exitCode(), 0) << perl.readAllStandardError().toStdString();

    PerlIndexDump dump;
    QString current;
    for (const QByteArray &line : perl.readAllStandardOutput().split('\n')) {
        if (line.startsWith("TAGS ")) {
            dump.tags = QString::fromLatin1(line.mid(5)).split(' ', Qt::SkipEmptyParts);
        } else if (line.startsWith("TAG ")) {
            current = QString::fromLatin1(line.mid(4));
            dump.entries[current];
        } else if (line.contains('\t')) {
            const qsizetype tab = line.lastIndexOf('\t');
            dump.entries[current].emplace_back(withoutTrailingBlanks(line.left(tab)), line.mid(tab + 1).toUInt());
        }
    }
    return dump;
}

} // namespace indexfixtures
