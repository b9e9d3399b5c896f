#include "indexfixtures.h"

#include "xbase/index/cdxfile.h"
#include "xbase/index/ntxfile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace indexfixtures;
using xbase::TagKeys;

namespace {

// Dumps an index file with Debian's XBase::Index: "TAGS <names>" for a compound
// file, then per tag "TAG <name>" and one "key<TAB>record" line per key.
const char *kDumpScript = R"perl(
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

struct Dump
{
    QStringList tags;
    std::map<QString, std::vector<std::pair<QByteArray, quint32>>> keys;
};

QByteArray trimmed(QByteArray key)
{
    while (key.endsWith(' '))
        key.chop(1);
    return key;
}

Dump dumpWithPerl(const QTemporaryDir &dir, const QString &file)
{
    const QString script = dir.filePath("dump.pl");
    QFile out(script);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kDumpScript);
    out.close();

    QProcess perl;
    perl.start("perl", {script, file});
    EXPECT_TRUE(perl.waitForFinished(60000));
    EXPECT_EQ(perl.exitCode(), 0) << perl.readAllStandardError().toStdString();

    Dump dump;
    QString current;
    for (const QByteArray &line : perl.readAllStandardOutput().split('\n')) {
        if (line.startsWith("TAGS ")) {
            dump.tags = QString::fromLatin1(line.mid(5)).split(' ', Qt::SkipEmptyParts);
        } else if (line.startsWith("TAG ")) {
            current = QString::fromLatin1(line.mid(4));
        } else if (line.contains('\t')) {
            const qsizetype tab = line.lastIndexOf('\t');
            dump.keys[current].emplace_back(trimmed(line.left(tab)), line.mid(tab + 1).toUInt());
        }
    }
    return dump;
}

std::vector<std::pair<QByteArray, quint32>> entries(const TagKeys &tag)
{
    std::vector<std::pair<QByteArray, quint32>> result;
    for (qsizetype i = 0; i < tag.count(); ++i)
        result.emplace_back(trimmed(tag.key(i).toByteArray()), tag.recNos[size_t(i)]);
    return result;
}

std::vector<QByteArray> balanceCodes(int count)
{
    std::vector<QByteArray> codes;
    std::mt19937 random(3);
    for (int i = 0; i < count; ++i)
        codes.push_back("1" + QByteArray::number(random() % 900 + 100) + (i % 4 ? "" : "A"));
    return codes;
}

// The other program walks our B+ trees (leaves and interior pages) and sees our tags and key order.
TEST(PerlReader, ReadsOurCompoundIndex)
{
    QTemporaryDir dir;
    std::vector<TagKeys> tags;
    tags.push_back(textTag("CODE_NR", "UPPER(CODE_NR)", 20, balanceCodes(5000)));
    tags.push_back(textTag("OBJ_ID", "UPPER(OBJ_ID)", 10, {"1A3", "1A", "ZZ", "1A", "\xC4RGER", "AB"}));
    tags.push_back(textTag("LEER", "NAME", 12, {}));
    const QString file = dir.filePath("FL_PLAN1.CDX");
    ASSERT_TRUE(xbase::CdxFile::write(file, tags));

    const Dump dump = dumpWithPerl(dir, file);
    EXPECT_EQ(dump.tags, (QStringList{"CODE_NR", "LEER", "OBJ_ID"}));
    for (const TagKeys &tag : tags) {
        const auto it = dump.keys.find(tag.info.name);
        const auto seen = it == dump.keys.end() ? decltype(it->second){} : it->second;
        EXPECT_EQ(seen, entries(tag)) << tag.info.name.toStdString();
        EXPECT_EQ(seen.size(), size_t(tag.count()));
    }
}

TEST(PerlReader, ReadsOurNtxFile)
{
    QTemporaryDir dir;
    const TagKeys tag = textTag("ACADDWG", "UPPER(PROJEKT)+UPPER(NAME)", 30, balanceCodes(3000));
    const QString file = dir.filePath("ACADDWG.NTX");
    ASSERT_TRUE(xbase::NtxFile::write(file, tag));

    const Dump dump = dumpWithPerl(dir, file);
    ASSERT_EQ(dump.keys.count(QString()), 1u);
    EXPECT_EQ(dump.keys.at(QString()), entries(tag));
}

} // namespace
