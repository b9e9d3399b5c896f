#pragma once

#include "tempprefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Makes a FIFO at a Windows-form path of the prefix, creating folders: what a
// reader of files from outside must refuse instead of blocking on it.
inline void writeFifo(const testsupport::TempPrefix &prefix, const QString &windowsPath)
{
    const QString path = prefix.host(windowsPath);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}
