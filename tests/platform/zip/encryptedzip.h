#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// The bytes of a ZIP archive the zip program wrote with a password, its
// entries (name and content) in order, each encrypted the traditional way.
QByteArray encryptedZip(const QList<QPair<QByteArray, QByteArray>> &entries);
