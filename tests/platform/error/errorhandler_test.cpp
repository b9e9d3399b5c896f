/*
 * Checks the error path: kv::raise hands the error to the current handler, if one is installed,
 * and then throws it to the nearest catch. ErrorHandlerScope installs a handler for its lifetime
 * and restores the previous one when it ends. That holds whether the scope ends by leaving a
 * block, by unwinding, or from inside the running handler. raiseAndCatch requires every raise to
 * end in a throw, and each test leaves no handler behind for the tests that start with none. The
 * last test fixes the text that toString() and what() build from the fields.
 */
#include "platform/error/errorhandler.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

namespace {

// Sets every optional field through the chained setters, so the handler test can check each one
// and toString() has all its parts.
kv::Error sampleError()
{
    return kv::Error(QStringLiteral("BASE"), kv::GenCode::Open, QStringLiteral("Datei fehlt"),
                     QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"))
        .setSubCode(5)
        .setArgs({QStringLiteral("PROJEKTE"), 3})
        .setCallSite(QStringLiteral("CHKPROJEKTDB"));
}

// Raises and reports what reached the recovery block; the error must arrive there.
kv::Error raiseAndCatch(const kv::Error &error)
{
    try {
        kv::raise(error);
    } catch (const kv::Error &caught) {
        return caught;
    }
    // Reached only if raise() came back without throwing; the default Error lets callers go on.
    ADD_FAILURE() << "raise() returned";
    return {};
}

} // namespace

TEST(ErrorHandler, NoHandlerInstalledRaiseStillThrows)
{
    // Relies on no earlier scope being left installed.
    EXPECT_FALSE(kv::currentErrorHandler());
    const kv::Error caught = raiseAndCatch(sampleError());
    EXPECT_EQ(caught.subSystem(), QStringLiteral("BASE"));
}

TEST(ErrorHandler, HandlerSeesEveryFieldBeforeTheRecoveryBlock)
{
    QStringList order;
    kv::Error seen;
    kv::ErrorHandlerScope scope([&](const kv::Error &error) {
        order << QStringLiteral("handler");
        seen = error;
    });

    try {
        kv::raise(sampleError());
    } catch (const kv::Error &caught) {
        order << QStringLiteral("recovery");
        EXPECT_EQ(caught.genCode(), kv::GenCode::Open);
    }

    // The handler runs inside raise(), before the catch block.
    EXPECT_EQ(order, (QStringList{QStringLiteral("handler"), QStringLiteral("recovery")}));
    EXPECT_EQ(seen.subSystem(), QStringLiteral("BASE"));
    EXPECT_EQ(seen.genCode(), kv::GenCode::Open);
    EXPECT_EQ(seen.subCode(), 5);
    EXPECT_EQ(seen.description(), QStringLiteral("Datei fehlt"));
    EXPECT_EQ(seen.fileName(), QStringLiteral("C:\\ZONARA\\DBK\\PROJEKTE.DBF"));
    EXPECT_EQ(seen.args(), (QVariantList{QStringLiteral("PROJEKTE"), 3}));
    EXPECT_EQ(seen.callSite(), QStringLiteral("CHKPROJEKTDB"));
}

TEST(ErrorHandler, RaiseThrowsToTheNearestRecoveryBlockOnly)
{
    int handlerCalls = 0;
    kv::ErrorHandlerScope scope([&](const kv::Error &) { ++handlerCalls; });
    bool outerReached = false;
    bool innerReached = false;
    try {
        try {
            kv::raise(sampleError());
        } catch (const kv::Error &) {
            innerReached = true;
        }
    } catch (const kv::Error &) {
        outerReached = true;
    }
    EXPECT_TRUE(innerReached);
    EXPECT_FALSE(outerReached);
    // The inner catch ends the error, and the handler ran once, at the raise.
    EXPECT_EQ(handlerCalls, 1);
}

TEST(ErrorHandler, NestedScopesRestoreThePreviousHandlerOnExit)
{
    QStringList calls;
    const auto handlerNamed = [&](const QString &name) {
        return [&calls, name](const kv::Error &) { calls << name; };
    };

    {
        kv::ErrorHandlerScope outer(handlerNamed(QStringLiteral("outer")));
        raiseAndCatch(sampleError());
        {
            kv::ErrorHandlerScope inner(handlerNamed(QStringLiteral("inner")));
            raiseAndCatch(sampleError());
        }
        raiseAndCatch(sampleError());
    }
    // Leaving the outer scope restores the empty state, so the raise after it calls no handler.
    EXPECT_FALSE(kv::currentErrorHandler());
    raiseAndCatch(sampleError());

    EXPECT_EQ(calls, (QStringList{QStringLiteral("outer"), QStringLiteral("inner"), QStringLiteral("outer")}));
}

TEST(ErrorHandler, ScopeIsRestoredWhenTheRecoveryBlockLeavesIt)
{
    QStringList calls;
    kv::ErrorHandlerScope outer([&](const kv::Error &) { calls << QStringLiteral("outer"); });
    try {
        kv::ErrorHandlerScope inner([&](const kv::Error &) { calls << QStringLiteral("inner"); });
        kv::raise(sampleError());
    } catch (const kv::Error &) {
        // Unwinding has ended the inner scope before the recovery block runs.
        raiseAndCatch(sampleError());
    }
    // The inner handler saw the first raise, and the outer handler saw the one made inside the
    // catch block.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("inner"), QStringLiteral("outer")}));
}

TEST(ErrorHandler, HandlerThatInstallsAnotherWhileRunning)
{
    QStringList calls;
    kv::ErrorHandlerScope outer([&](const kv::Error &error) {
        calls << QStringLiteral("outer:") + error.description();
        // A handler that shows a box may itself meet an error; while it runs its
        // own handler is in force, and the first handler stays alive and in place.
        kv::ErrorHandlerScope during([&](const kv::Error &nested) {
            calls << QStringLiteral("during:") + nested.description();
        });
        // This nested raise goes to the during handler, not back into outer, so there is no
        // recursion.
        raiseAndCatch(kv::Error(QStringLiteral("BASE"), kv::GenCode::Io, QStringLiteral("nested")));
        calls << QStringLiteral("outer done");
    });

    const kv::Error caught = raiseAndCatch(kv::Error(QStringLiteral("AutoCAD"), 1, QStringLiteral("first")));
    EXPECT_EQ(caught.description(), QStringLiteral("first"));
    // The second raise shows the outer handler is back in force once the first call and its inner
    // scope have ended.
    raiseAndCatch(kv::Error(QStringLiteral("AutoCAD"), 1, QStringLiteral("second")));

    EXPECT_EQ(calls, (QStringList{QStringLiteral("outer:first"), QStringLiteral("during:nested"),
                                  QStringLiteral("outer done"), QStringLiteral("outer:second"),
                                  QStringLiteral("during:nested"), QStringLiteral("outer done")}));
}

TEST(ErrorHandler, HandlerThatEndsItsOwnScopeWhileRunning)
{
    // Ending the scope from inside the handler destroys the installed function;
    // raise() must go on with its own copy and still throw.
    QStringList calls;
    std::optional<kv::ErrorHandlerScope> scope;
    scope.emplace([&, text = QStringLiteral("captured text")](const kv::Error &) {
        // reset() destroys this lambda while it runs; reading text afterwards works only because
        // raise() calls its own copy of the handler.
        scope.reset();
        calls << text;
    });
    raiseAndCatch(sampleError());
    EXPECT_EQ(calls, QStringList{QStringLiteral("captured text")});
    // The reset scope has removed the handler.
    EXPECT_FALSE(kv::currentErrorHandler());
}

TEST(Error, ToStringNamesSubSystemCodeFileAndSite)
{
    // The format is subsystem/code: description, then [file] and (call site); GenCode::Open is
    // expected to print as 21.
    EXPECT_EQ(sampleError().toString(),
              QStringLiteral("BASE/21: Datei fehlt [C:\\ZONARA\\DBK\\PROJEKTE.DBF] (CHKPROJEKTDB)"));
    // Without a file and a call site, their bracketed parts are left out.
    EXPECT_EQ(kv::Error(QStringLiteral("AutoCAD"), 7, QStringLiteral("busy")).toString(),
              QStringLiteral("AutoCAD/7: busy"));
    // what() gives the same text as a C string.
    EXPECT_STREQ(kv::Error(QStringLiteral("DBF"), 33, QStringLiteral("Größe")).what(), "DBF/33: Größe");
}
