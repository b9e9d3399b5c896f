#pragma once

#include "../window/windowfixture.h"

#include "catalogue/services/cataloguepassword.h"

#include <QStringList>
#include <QVariant>

// The object-management tests with the catalogue password: its registry
// value read and written through a handle of its own, the password dialog's
// class known, and every trace line of the run kept, so that a test can look
// for a password in them.
class PasswordTest : public ObjectWindowTest
{
protected:
    PasswordTest();
    ~PasswordTest() override;

    // Writes the stored value as it is (a digest, a clear value, the empty text).
    void storeValue(const QString &value) const;

    // The stored value; invalid when missing.
    QVariant storedValue() const;

    // Both registry files of the prefix as text.
    QString registryFiles() const;

    // Overwrites system.reg with a line the store cannot read.
    void damageRegistry() const;

    // Every trace line and log line of the run so far, and the texts of all
    // boxes and prompts: a password must appear in none of them.
    QString everythingShown() const;

public:
    // The trace lines of the run, kept by the message handler the test installs.
    static QStringList traced;

private:
    catalogue::CheapPasswordDigestScope mCheapDigests;
};
