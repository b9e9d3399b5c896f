#pragma once

#include "platform/winpath/winpath.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How the worker processes of the table tests start: drive C: is the folder
// given first, C:\ZONARA\DBK\ the current folder.
namespace workerstart {

inline void enterTestDrive(const char *folder)
{
    winpath::Environment::instance().mapDrive(u'C', QString::fromLocal8Bit(folder));
    winpath::Environment::instance().setCurrentDir(QStringLiteral("C:\\ZONARA\\DBK\\"));
}

// The arguments of a load worker: folder, worker number, operations, random seed.
struct LoadArguments
{
    int worker = 0;
    int ops = 0;
    quint32 seed = 0;
};

// Enters the test drive and reads the arguments; none when they are too few.
inline std::optional<LoadArguments> startLoadWorker(int argc, char **argv)
{
    if (argc < 5)
        return std::nullopt;
    enterTestDrive(argv[1]);
    return LoadArguments{QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toUInt()};
}

} // namespace workerstart
