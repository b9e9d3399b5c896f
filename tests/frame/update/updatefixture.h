#pragma once

#include "../framefixture.h"

#include <QByteArray>
#include <QStringList>

namespace testsupport {
class LoopbackFtpServer;
}

// The frame's test environment with the work folder C:\ZONARA\DBK\, its SYS
// folder, and a local version text; the update server's settings under
// HKEY_LOCAL_MACHINE are set by the test.
class UpdateTest : public FrameTest
{
protected:
    UpdateTest();
    ~UpdateTest() override;

    // Writes the local VERSION.DAT.
    void setLocalVersion(const QByteArray &text) const;

    // Sets a value under the product's HKEY_LOCAL_MACHINE key.
    void setMachine(const QString &name, const QString &value) const;

    // Points the settings at a loopback server: its address and certificate.
    void useServer(const testsupport::LoopbackFtpServer &server) const;

    // The prefix's netrc file.
    QString netrc() const;

    // The message boxes shown so far, as "caption: text".
    QStringList boxes() const;

    // The files and folders below C:\ZONARA\, as paths relative to it (a
    // folder ending with "/"), sorted.
    QStringList zonaraFiles() const;
};
