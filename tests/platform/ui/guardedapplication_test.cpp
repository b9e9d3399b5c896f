/*
 * Runs under the program's own application class and checks how it guards the event loop. An
 * exception of any kind thrown from a queued call is caught and beeps an error through the
 * scripted UI, and the loop keeps running. An error raised through kv::raise reaches the installed
 * handler first and is then stopped at the loop.
 */
#include "platform/error/errorhandler.h"
#include "platform/ui/guardedapplication.h"
#include "platform/ui/scriptedui.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace {

// One kind of exception to throw: name labels the failure messages, and fail throws it.
struct ThrowCase
{
    const char *name;
    std::function<void()> fail;
};

} // namespace

TEST(GuardedApplication, IsTheApplicationOfThisProgram)
{
    ASSERT_NE(qobject_cast<kv::GuardedApplication *>(QCoreApplication::instance()), nullptr);
    // Qt's own dialog texts are German.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(GuardedApplication, AThrowingSlotLeavesTheLoopRunningAndBeeps)
{
    const ThrowCase cases[] = {
        {"kv::Error", [] { throw kv::Error(QStringLiteral("BASE"), kv::GenCode::Io, QStringLiteral("Schreibfehler")); }},
        {"std::exception", [] { throw std::runtime_error("kaputt"); }},
        {"anything else", [] { throw 42; }},
    };
    for (const ThrowCase &c : cases) {
        kv::ScriptedUi ui;
        kv::UiScope scope(ui.services());
        QEventLoop loop;
        bool laterEventRan = false;
        // Both calls are queued on the same loop in this order, so the second one runs only if the
        // throw from the first did not end the loop.
        QTimer::singleShot(0, &loop, c.fail);
        QTimer::singleShot(0, &loop, [&] {
            laterEventRan = true;
            loop.quit();
        });
        loop.exec();
        EXPECT_TRUE(laterEventRan) << c.name;
        EXPECT_EQ(ui.beeps(), QList<kv::BeepKind>{kv::BeepKind::Error}) << c.name;
    }
}

TEST(GuardedApplication, ARaisedErrorPassesTheHandlerThenStopsAtTheLoop)
{
    kv::ScriptedUi ui;
    kv::UiScope scope(ui.services());
    QStringList seen;
    kv::ErrorHandlerScope handler([&](const kv::Error &error) { seen << error.description(); });

    QTimer timer;
    int ticks = 0;
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // The third tick quits before it raises, so three errors are still seen and the loop ends
        // after that call.
        if (++ticks == 3)
            loop.quit();
        kv::raise(kv::Error(QStringLiteral("AutoCAD"), 1, QStringLiteral("Aufruf %1").arg(ticks)));
    });
    timer.start(0);
    loop.exec();

    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Aufruf 1"), QStringLiteral("Aufruf 2"), QStringLiteral("Aufruf 3")}));
    EXPECT_EQ(ui.beeps().size(), 3);
}
