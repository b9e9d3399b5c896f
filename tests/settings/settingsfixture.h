#pragma once

#include "settings/globals.h"

#include "platform/clock/clock.h"
#include "platform/ui/scriptedui.h"

#include "qtprinters.h"
#include "tempprefix.h"

#include <gtest/gtest.h>

// A fresh prefix with the work folder C:\ZONARA\DBK\, a scripted UI that fails
// the test on an unscripted dialog, a fake clock, and global settings that are
// released after each test.
class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest();
    ~SettingsTest() override;

    // Writes a text file (Windows-1252) at a Windows-form path of the prefix.
    void writeText(const QString &windowsPath, const QString &text) const;

    // The bytes of a file at a Windows-form path; empty when it is missing.
    QByteArray readBytes(const QString &windowsPath) const;

    testsupport::TempPrefix prefix;
    kv::FakeClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))};
    kv::ClockScope clockScope{clock};
    kv::ScriptedUi ui;
    kv::UiScope uiScope{ui.services()};
};
