#include "faultof.h"
#include "sampleserver.h"

#include "platform/automation/automationref.h"
#include "platform/automation/collection.h"
#include "platform/automation/windowdirectory.h"

#include <gtest/gtest.h>

#include <optional>

using kv::AutomationFault;
using kv::AutomationRef;

TEST(Collection, KeysCompareWithoutCaseAndKeepTheirSpelling)
{
    kv::Collection collection;
    SampleServer project;
    AutomationRef ref(&collection);
    ref.call(QStringLiteral("Add"), {AutomationRef(&project).toVariant(), QStringLiteral("STRASSE_SUED")});
    ref.call(QStringLiteral("add"), {QStringLiteral("Wert"), 17});
    EXPECT_EQ(ref.get(QStringLiteral("Count")), QVariant(2));
    EXPECT_EQ(AutomationRef::fromVariant(ref.call(QStringLiteral("Item"), {QStringLiteral("strasse_sued")})).object(),
              &project);
    EXPECT_EQ(ref.call(QStringLiteral("Item"), {QStringLiteral("17")}), QVariant(QStringLiteral("Wert")));
    EXPECT_EQ(collection.keys(), (QStringList{"STRASSE_SUED", "17"}));

    ref.call(QStringLiteral("Remove"), {QStringLiteral("Strasse_Sued")});
    EXPECT_EQ(collection.count(), 1);
    EXPECT_FALSE(collection.contains(QStringLiteral("STRASSE_SUED")));
}

TEST(Collection, MissingDuplicateAndUnusableKeysRaise)
{
    kv::Collection collection;
    AutomationRef ref(&collection);
    ref.call(QStringLiteral("Add"), {1, QStringLiteral("A")});
    struct Case
    {
        const char *member;
        QVariantList args;
        AutomationFault fault;
    };
    const Case cases[] = {
        {"Item", {QStringLiteral("B")}, AutomationFault::NotFound},
        {"Remove", {QStringLiteral("B")}, AutomationFault::NotFound},
        {"Add", {2, QStringLiteral("a")}, AutomationFault::Exception},
        {"Item", {QVariant()}, AutomationFault::ArgumentType},
        {"Item", {QVariantList{}}, AutomationFault::ArgumentType},
    };
    for (const Case &c : cases)
        EXPECT_EQ(faultOf([&] { ref.call(QString::fromLatin1(c.member), c.args); }), c.fault) << c.member;
    EXPECT_EQ(collection.count(), 1);
}

TEST(Collection, TheProgramMayStackItemsOnAKeyAndTakeOneOutByItsObject)
{
    kv::Collection collection;
    SampleServer first;
    SampleServer second;
    collection.append(QStringLiteral("STRASSE_SUED"), AutomationRef(&first).toVariant());
    collection.append(QStringLiteral("Strasse_Sued"), AutomationRef(&second).toVariant());
    const AutomationRef ref(&collection);
    EXPECT_EQ(ref.get(QStringLiteral("Count")), QVariant(2));
    auto item = [&] { return AutomationRef::fromVariant(ref.call(QStringLiteral("Item"), {QStringLiteral("strasse_sued")})).object(); };
    EXPECT_EQ(item(), &second) << "the item added last answers for the key";
    EXPECT_EQ(collection.values(QStringLiteral("STRASSE_SUED")).size(), 2);

    EXPECT_EQ(collection.removeObject(&second), 1);
    EXPECT_EQ(item(), &first);
    EXPECT_EQ(collection.removeObject(&second), 0);
    EXPECT_EQ(collection.removeObject(&first), 1);
    EXPECT_EQ(faultOf([&] { item(); }), AutomationFault::NotFound);

    // A collection the program keeps to itself: clients look up, never change.
    collection.append(QStringLiteral("NORD"), AutomationRef(&first).toVariant());
    collection.setClientsMayChange(false);
    EXPECT_EQ(faultOf([&] { ref.call(QStringLiteral("add"), {1, QStringLiteral("SUED")}); }), AutomationFault::NoMember);
    EXPECT_EQ(faultOf([&] { ref.call(QStringLiteral("Remove"), {QStringLiteral("NORD")}); }), AutomationFault::NoMember);
    EXPECT_EQ(AutomationRef::fromVariant(ref.call(QStringLiteral("Item"), {QStringLiteral("nord")})).object(), &first);
    EXPECT_EQ(ref.get(QStringLiteral("Count")), QVariant(1));
}

namespace {

class RecordingWindow : public kv::TopLevelWindow
{
public:
    QString title;
    QStringList calls;
    QString caption() const override { return title; }
    void showMaximized() override { calls.append(QStringLiteral("max")); }
    void bringToFront() override { calls.append(QStringLiteral("front")); }
};

} // namespace

TEST(WindowDirectory, FindsAWindowByItsWholeCaptionWithoutCase)
{
    RecordingWindow window;
    window.title = QStringLiteral("AutoCAD Map - [C:\\PLAN.DWG]");
    auto &directory = kv::WindowDirectory::instance();
    const quintptr handle = directory.add(&window);
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(directory.find(QStringLiteral("autocad map - [c:\\plan.dwg]")), handle);
    EXPECT_EQ(directory.find(QStringLiteral("AutoCAD Map")), 0u);
    EXPECT_TRUE(directory.showMaximized(handle));
    EXPECT_TRUE(directory.bringToFront(handle));
    EXPECT_EQ(window.calls, (QStringList{"max", "front"}));
    directory.remove(&window);
    EXPECT_EQ(directory.find(window.title), 0u);
    EXPECT_FALSE(directory.bringToFront(handle));
}
