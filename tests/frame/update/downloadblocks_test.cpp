// The download's blocks of 2500 bytes: one bar step and one status per block,
// the last one short (0 bytes included), whatever chunks the transfer brings.

#include "frame/update/downloadblocks.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadBlocks, OneStepPerBlockAndAShortLastOne)
{
    const struct
    {
        qint64 size;
        int chunk;
        int maximum;
        QList<qsizetype> blocks;
        QString lastStatus;
    } cases[] = {
        {0, 1000, 2, {0}, "Download von Datei sp010102.exe (0 von 0 Bytes)"},
        {7, 3, 2, {7}, "Download von Datei sp010102.exe (7 von 7 Bytes)"},
        {5000, 1700, 4, {2500, 2500, 0}, "Download von Datei sp010102.exe (5000 von 5000 Bytes)"},
        {5000, 16384, 4, {2500, 2500, 0}, "Download von Datei sp010102.exe (5000 von 5000 Bytes)"},
        {6001, 2500, 4, {2500, 2500, 1001}, "Download von Datei sp010102.exe (6001 von 6001 Bytes)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        QByteArray file(c.size, '\0');
        for (qsizetype i = 0; i < file.size(); ++i)
            file[i] = char(i % 251);
        frame::DownloadBlocks cutter;
        QByteArray joined;
        QList<qsizetype> sizes;
        qint64 total = 0;
        QString status;
        const auto take = [&](const QByteArray &block) {
            joined += block;
            sizes.append(block.size());
            total += block.size();
            status = frame::downloadStatus(QStringLiteral("sp010102.exe"), total, c.size);
        };
        for (qsizetype at = 0; at < file.size(); at += c.chunk) {
            for (const QByteArray &block : cutter.add(QByteArrayView(file).sliced(at, std::min<qsizetype>(c.chunk, file.size() - at))))
                take(block);
        }
        take(cutter.finish());

        EXPECT_EQ(frame::downloadProgressMaximum(c.size), c.maximum);
        // The bar starts at 1 and ends at its maximum.
        EXPECT_EQ(1 + sizes.size(), c.maximum);
        EXPECT_EQ(sizes, c.blocks);
        EXPECT_EQ(joined, file);
        EXPECT_EQ(status, c.lastStatus);
    }
    EXPECT_EQ(frame::downloadStartStatus(QStringLiteral("sp010102.exe"), 5000),
              "Download von Datei sp010102.exe (5000 Bytes)");
}

} // namespace
