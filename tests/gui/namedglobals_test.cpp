/*
 * Tests the process-wide named-globals store: values of any QVariant type are set and read under
 * symbols whose case is ignored. An object handed over as std::unique_ptr is owned by the store
 * and deleted on replacement or release, while a raw pointer is only referenced and is dropped
 * from the store once its owner deletes it. AxitGlobal releases everything, and the fixture calls
 * it after each test, so no entry leaks into the next. Probe sets a caller's flag in its
 * destructor, which lets the tests see each deletion.
 */
#include "gui/namedglobals.h"

#include <QBrush>
#include <QFont>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// An object that tells when it is deleted.
class Probe : public QObject
{
    Q_OBJECT

public:
    // mDeleted points to a flag owned by the test, which the destructor sets to true.
    explicit Probe(bool *deleted) : mDeleted(deleted) {}
    ~Probe() override { *mDeleted = true; }

private:
    bool *mDeleted;
};

class NamedGlobalsTest : public ::testing::Test
{
protected:
    // The store is one shared instance, so it is emptied after every test.
    void TearDown() override { AxitGlobal(); }
};

TEST_F(NamedGlobalsTest, ValuesOfAnyKindUnderSymbolsWithoutCase)
{
    SetGlobal(QStringLiteral("CDBKPATH"), QStringLiteral("C:\\ZONARA\\DBK\\"));
    SetGlobal(QStringLiteral("GLEDITSELECTALL"), true);
    SetGlobal(QStringLiteral("GOBRUSHFOCUS"), QBrush(Qt::yellow));
    SetGlobal(QStringLiteral("EditFont"), QFont(QStringLiteral("Courier"), 10));

    EXPECT_EQ(GetGlobal(QStringLiteral("cdbkpath")).toString(), QStringLiteral("C:\\ZONARA\\DBK\\"));
    EXPECT_EQ(GetGlobal(QStringLiteral("GlEditSelectAll")), QVariant(true));
    EXPECT_EQ(GetGlobal(QStringLiteral("GOBRUSHFOCUS")).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(GetGlobal(QStringLiteral("EDITFONT")).value<QFont>().family(), QStringLiteral("Courier"));
    // A symbol never set reads as an invalid QVariant.
    EXPECT_FALSE(GetGlobal(QStringLiteral("OINI")).isValid());

    // The value last set counts.
    SetGlobal(QStringLiteral("cdbkpath"), QStringLiteral("D:\\DBK\\"));
    EXPECT_EQ(GetGlobal(QStringLiteral("CDBKPATH")).toString(), QStringLiteral("D:\\DBK\\"));
}

TEST_F(NamedGlobalsTest, ReleasedObjectIsDeletedAndItsHandleReadsNull)
{
    bool deleted = false;
    // Passing a unique_ptr hands ownership to the store.
    SetGlobal(QStringLiteral("OINI"), std::make_unique<Probe>(&deleted));
    const QPointer<Probe> handle = GetGlobalObject<Probe>(QStringLiteral("oini"));
    ASSERT_FALSE(handle.isNull());
    // The same object is also readable through GetGlobal as a QObject pointer.
    EXPECT_EQ(GetGlobal(QStringLiteral("OINI")).value<QObject *>(), handle.data());

    AxitGlobal();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(handle.isNull());
    EXPECT_FALSE(GetGlobal(QStringLiteral("OINI")).isValid());
    EXPECT_TRUE(GetGlobalObject<Probe>(QStringLiteral("OINI")).isNull());

    // A second release does nothing more.
    AxitGlobal();
    // Releasing an empty store leaves it empty.
    EXPECT_FALSE(GetGlobal(QStringLiteral("OINI")).isValid());
}

TEST_F(NamedGlobalsTest, HeldObjectStaysWithItsOwner)
{
    bool deleted = false;
    auto *statusBar = new Probe(&deleted);
    SetGlobal(QStringLiteral("OSTATUSBAR"), statusBar);
    AxitGlobal();
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(GetGlobal(QStringLiteral("OSTATUSBAR")).isValid());

    // An object its owner deletes is no longer reachable either.
    SetGlobal(QStringLiteral("OSTATUSBAR"), statusBar);
    // The store notices when the owner deletes the object: both the QVariant and object() read
    // empty afterwards.
    delete statusBar;
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(GetGlobal(QStringLiteral("OSTATUSBAR")).isValid());
    EXPECT_EQ(kv::NamedGlobals::instance().object(QStringLiteral("OSTATUSBAR")), nullptr);
}

TEST_F(NamedGlobalsTest, ReplacingOrReleasingOneSymbolDeletesOnlyItsOwnedObject)
{
    bool first = false, second = false;
    SetGlobal(QStringLiteral("DBZAEHLER"), std::make_unique<Probe>(&first));
    // Replacing an owned object under the same symbol deletes the earlier one at once.
    SetGlobal(QStringLiteral("DBZAEHLER"), std::make_unique<Probe>(&second));
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    // Publishing the same object again keeps it.
    QObject *same = kv::NamedGlobals::instance().object(QStringLiteral("DBZAEHLER"));
    SetGlobal(QStringLiteral("DBZAEHLER"), same);
    EXPECT_FALSE(second);

    SetGlobal(QStringLiteral("CDGMPATH"), QStringLiteral("C:\\ZONARA\\DGM\\"));
    // Releasing one symbol, named in another case, deletes only its own object and leaves other
    // symbols in place.
    kv::NamedGlobals::instance().release(QStringLiteral("dbzaehler"));
    EXPECT_TRUE(second);
    EXPECT_TRUE(kv::NamedGlobals::instance().contains(QStringLiteral("CDGMPATH")));
}

TEST_F(NamedGlobalsTest, WrongClassReadsNull)
{
    bool deleted = false;
    SetGlobal(QStringLiteral("OINI"), std::make_unique<Probe>(&deleted));
    // Asking for the wrong class gives a null handle rather than a pointer of the wrong type.
    EXPECT_TRUE(GetGlobalObject<QTimer>(QStringLiteral("OINI")).isNull());
}

} // namespace

#include "namedglobals_test.moc"
