#pragma once

#include "tempprefix.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A prefix with the exchange folder C:\TAUSCH\, where the archives lie and
// whose host files the tests read and write.
class ZipTest : public ::testing::Test
{
protected:
    static inline const QString kFolder = QStringLiteral("C:\\TAUSCH\\");

    // Writes bytes to a file of the exchange folder (Windows form: kFolder + name).
    QString put(const QString &name, const QByteArray &bytes) const;

    // The bytes of a file at a Windows-form path; empty when there is none.
    QByteArray bytesOf(const QString &path) const;

    // The names in the exchange folder, files and folders, sorted.
    QStringList folderListing() const;

    // Bytes of every value and a run of text, so that a copy shows any change.
    static QByteArray sampleBytes(int repeat);

    testsupport::TempPrefix prefix;
};
