// The record count between handles and processes, the crash rule and its
// repair, and the header stamp of a commit.

#include "tablefixture.h"

#include <QtEndian>

using namespace xbase;

namespace {

constexpr int kHeaderLength = 32 + 32 + 1; // one field
constexpr int kRecordLength = 1 + 4;

class SharedFile : public xbasetest::TableTest
{
protected:
    void SetUp() override
    {
        createTable(QStringLiteral("ZAEHLER"), {{"NR", 'N', 4}});
        Table t;
        t.open(QStringLiteral("ZAEHLER"));
        for (int i = 1; i <= 3; ++i) {
            t.append();
            t.setValue(1, i);
        }
        t.close();
    }

    QByteArray bytes() const { return fileBytes(QStringLiteral("ZAEHLER.DBF")); }

    static quint32 headerCount(const QByteArray &file)
    {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(file.constData() + 4));
    }

    static void setHeaderCount(QByteArray &file, quint32 count)
    {
        qToLittleEndian<quint32>(count, reinterpret_cast<uchar *>(file.data() + 4));
    }
};

TEST_F(SharedFile, HeaderCountAheadOfTheDataTrustsTheFileSize)
{
    QByteArray file = bytes();
    setHeaderCount(file, 5);
    writeBytes(QStringLiteral("ZAEHLER.DBF"), file);

    Table shared;
    shared.open(QStringLiteral("ZAEHLER"));
    EXPECT_EQ(shared.recCount(), 3);
    shared.goBottom();
    EXPECT_EQ(shared.recNo(), 3);
    shared.close();
    EXPECT_EQ(headerCount(bytes()), 5u) << "a shared open leaves the header alone";

    Table exclusive;
    exclusive.open(QStringLiteral("ZAEHLER"), OpenOptions().setShared(false));
    EXPECT_EQ(headerCount(bytes()), 3u) << "the exclusive open mends it";
}

TEST_F(SharedFile, RecordWrittenWithoutItsCountIsDroppedAndCutOff)
{
    // A process that died between writing an appended record and its count.
    QByteArray file = bytes();
    setHeaderCount(file, 2);
    writeBytes(QStringLiteral("ZAEHLER.DBF"), file);

    {
        Table shared;
        shared.open(QStringLiteral("ZAEHLER"));
        EXPECT_EQ(shared.recCount(), 2);
        shared.goBottom();
        EXPECT_EQ(shared.value(1).toDouble(), 2);
    }
    Table exclusive;
    exclusive.open(QStringLiteral("ZAEHLER"), OpenOptions().setShared(false));
    EXPECT_EQ(bytes().size(), kHeaderLength + 2 * kRecordLength + 1);
    EXPECT_EQ(bytes().right(1), QByteArray("\x1A"));
    exclusive.append();
    exclusive.setValue(1, 9);
    exclusive.save();
    EXPECT_EQ(headerCount(bytes()), 2u) << "the only writer keeps the count until its commit";
    exclusive.commit();
    EXPECT_EQ(headerCount(bytes()), 3u);
    EXPECT_EQ(bytes().mid(kHeaderLength + 2 * kRecordLength, kRecordLength), QByteArray("    9"));
}

TEST_F(SharedFile, RecordsAppendedByAnotherProcessAreSeen)
{
    Table t;
    t.open(QStringLiteral("ZAEHLER"));
    t.goBottom();

    // What another process's append leaves on disk: the record, then the count.
    QByteArray file = bytes();
    file.chop(1);
    file.append("   4\x1A");
    file.insert(kHeaderLength + 3 * kRecordLength, ' ');
    setHeaderCount(file, 4);
    writeBytes(QStringLiteral("ZAEHLER.DBF"), file);

    t.skip();
    EXPECT_FALSE(t.isEof());
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_EQ(t.value(1).toDouble(), 4);
    EXPECT_EQ(t.recCount(), 4);
    t.append();
    t.save();
    EXPECT_EQ(t.recNo(), 5) << "the append continues after the other process's record";
}

TEST_F(SharedFile, AppendsOfTwoHandlesShareOneCount)
{
    Table a, b;
    a.open(QStringLiteral("ZAEHLER"));
    b.open(QStringLiteral("ZAEHLER"));
    a.append();
    b.append();
    b.setValue(1, 20);
    b.save();
    a.setValue(1, 10);
    a.save();
    EXPECT_EQ(b.recNo(), 4);
    EXPECT_EQ(a.recNo(), 5);
    EXPECT_EQ(headerCount(bytes()), 5u);
    EXPECT_EQ(a.recCount(), 5);
    b.goBottom();
    EXPECT_EQ(b.value(1).toDouble(), 10);
}

TEST_F(SharedFile, CommitWritesTheDateAndCount)
{
    clock.advance(qint64(19) * 24 * 3600 * 1000); // 2027-01-02
    Table t;
    t.open(QStringLiteral("ZAEHLER"));
    t.setValue(1, 42);
    t.commit();
    EXPECT_EQ(bytes().mid(1, 7), QByteArray("\x7F\x01\x02\x03\x00\x00\x00", 7));
    EXPECT_EQ(bytes().mid(kHeaderLength, kRecordLength), QByteArray("   42"));
}

// A shared writer's append writes the count at once, with the date taken from
// the clock once until the next commit; the only writer (here by its file
// lock) keeps the count until its unlock, and other processes see the header
// it had before.
TEST_F(SharedFile, TheOnlyWriterKeepsTheCountAndTheDateIsTakenOncePerCommit)
{
    const auto headerDate = [this] { return bytes().mid(1, 3); };
    const QByteArray december14("\x7E\x0C\x0E", 3);
    const QByteArray december15("\x7E\x0C\x0F", 3);
    Table writer;
    writer.open(QStringLiteral("ZAEHLER"));
    auto appendNumber = [&](int number) {
        writer.append();
        writer.setValue(1, number);
        writer.save();
    };
    appendNumber(4);
    EXPECT_EQ(headerCount(bytes()), 4u);
    EXPECT_EQ(headerDate(), december14);
    clock.advance(qint64(24) * 3600 * 1000);
    appendNumber(5);
    EXPECT_EQ(headerCount(bytes()), 5u);
    EXPECT_EQ(headerDate(), december14) << "the date of the first write until the commit";
    writer.commit();
    EXPECT_EQ(headerDate(), december15);

    ASSERT_TRUE(writer.lockFile());
    appendNumber(6);
    appendNumber(7);
    EXPECT_EQ(writer.recCount(), 7);
    EXPECT_EQ(headerCount(bytes()), 5u) << "kept in memory while the file lock is held";
    writer.unlock();
    EXPECT_EQ(headerCount(bytes()), 7u);
    EXPECT_EQ(bytes().mid(kHeaderLength + 6 * kRecordLength, kRecordLength), QByteArray("    7"));
}

TEST_F(SharedFile, OneOpenFileObjectPerPath)
{
    // Two spellings of one file reach the same shared object: a pending append
    // of one handle is not visible, a saved one is.
    Table a, b;
    a.open(QStringLiteral("C:\\ZONARA\\DBK\\ZAEHLER.DBF"));
    b.open(QStringLiteral("zaehler"));
    EXPECT_EQ(a.hostPath(), b.hostPath());
    a.goTo(2);
    b.goTo(2);
    b.setValue(1, 77);
    b.save();
    EXPECT_EQ(a.value(1).toDouble(), 77);
}

} // namespace
