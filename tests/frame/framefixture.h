#pragma once

#include "platform/clock/clock.h"
#include "platform/error/errorhandler.h"
#include "platform/ui/scriptedui.h"

#include "qtprinters.h"
#include "tempprefix.h"

#include <QList>

#include <gtest/gtest.h>

// A fresh prefix with the work folder C:\ZONARA\DBK\ current, a scripted UI
// that fails the test on a dialog it did not expect, a fake clock at
// 14.12.2026 09:30:05, and an error handler that records what it is given.
class FrameTest : public ::testing::Test
{
protected:
    FrameTest();

    // The sample table in the work folder (sampletable.h), written once per test.
    static const QString kSample;

    // The texts of the message boxes shown so far.
    QStringList messageTexts() const;

    testsupport::TempPrefix prefix;
    kv::FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
    kv::ClockScope clockScope{clock};
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
    QList<kv::Error> handled;
    kv::ErrorHandlerScope handler{[this](const kv::Error &error) { handled.append(error); }};
};

// Runs the deferred deletions of closed windows.
void deleteClosedWindows();
