#pragma once

#include "xbase/createtable.h"
#include "xbase/table.h"

#include "platform/clock/clock.h"
#include "platform/error/error.h"

#include "tempprefix.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>

#include "qtprinters.h"

namespace xbasetest {

// A temporary prefix (C:\ZONARA\DBK\ current) and a fake clock on 14.12.2026.
class TableTest : public ::testing::Test
{
protected:
    // The bytes of a file on the prefix.
    QByteArray fileBytes(const QString &windowsPath) const;

    // Replaces a file on the prefix.
    void writeBytes(const QString &windowsPath, const QByteArray &bytes) const;

    testsupport::TempPrefix prefix;
    kv::FakeClock clock;
    kv::ClockScope clockScope{clock};
};

// The error a call raises; fails the test when it raises none.
kv::Error errorOf(const std::function<void()> &call);

// Hex text of bytes, for readable failure messages.
std::string hex(const QByteArray &bytes);

// Collects what the table layer traces while it lives (one line a message).
class TraceCapture
{
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture &) = delete;
    TraceCapture &operator=(const TraceCapture &) = delete;

    QString text() const;
};

// Runs xbasedump.pl (Debian's Perl module XBase) with the arguments and
// input; its standard output, or a test failure and nothing.
QByteArray runPerl(const QStringList &arguments, const QByteArray &input = {});

} // namespace xbasetest
