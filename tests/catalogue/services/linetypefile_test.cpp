// A line-type file on the CAD system's support path comes from outside:
// whatever lies there under a name ending in .LIN is read only when it is a
// regular file of a sensible size.

#include "catalogue/services/linetypefile.h"

#include "../../platform/cadcontrols/fifo.h"
#include "tempprefix.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "qtprinters.h"

namespace {

// Windows-style folder that holds every case whose name does not start with Q; its host
// counterpart is created before each case runs.
const QString kFolder = QStringLiteral("C:\\LIN\\");

// What lies at a name: the file made, what reading it gives (the names, or
// none and a reason that holds the text given).
struct SpecialCase
{
    const char *name;
    // Puts something at the path before the read; a null function leaves the path empty, which the
    // missing-file cases rely on.
    std::function<void(const testsupport::TempPrefix &, const QString &windowsPath)> make;
    // Expected result of the read; nullopt means the read must fail and give a reason.
    std::optional<QStringList> names;
    // Phrase the reason must contain; it is checked only when names is nullopt, so successful
    // cases give an empty string.
    const char *why;
};

// Lets googletest print a case by its label instead of its raw bytes.
void PrintTo(const SpecialCase &c, std::ostream *out)
{
    *out << c.name;
}

// Writes one line, then grows the file to size without writing the rest, so the size the file
// system reports can far exceed what was written.
void sparse(const testsupport::TempPrefix &prefix, const QString &path, qint64 size)
{
    prefix.writeFile(path, "*GROSS,am Anfang\r\n");
    QFile file(prefix.host(path));
    // A failed ASSERT returns only from this helper, not from the test that called it.
    ASSERT_TRUE(file.resize(size)) << file.errorString().toStdString();
}

class LineTypeFileSpecial : public ::testing::TestWithParam<SpecialCase>
{
protected:
    testsupport::TempPrefix prefix;
};

TEST_P(LineTypeFileSpecial, IsReadOnlyWhenARegularFileOfASensibleSize)
{
    const SpecialCase &c = GetParam();
    // For example Q:\fehlt.lin is used as it stands, while eigen.lin becomes C:\LIN\eigen.lin.
    const QString path = QString::fromLatin1(c.name).startsWith(u'Q') ? QString::fromLatin1(c.name)
                                                                      : kFolder + QString::fromLatin1(c.name);
    // Made even for the missing-file cases, so their failure comes from the absent file, not from
    // an absent folder.
    QDir().mkpath(prefix.host(kFolder));
    if (c.make)
        c.make(prefix, path);
    QString why;
    const std::optional<QStringList> names = catalogue::readLineTypeFile(path, &why);
    EXPECT_EQ(names, c.names);
    // A failed read must name the path and give the expected phrase in its reason.
    if (!c.names) {
        EXPECT_TRUE(why.contains(path)) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.why))) << why.toStdString();
    }
}

// The 27-byte header line is padded with semicolons so the file is exactly kLineTypeFileBytes long
// and must still be read; knapp.lin is one byte longer and is refused.
const QByteArray kAtTheLimit = [] {
    QByteArray content = "*RAND,genau an der Grenze\r\n";
    content += QByteArray(catalogue::kLineTypeFileBytes - content.size(), ';');
    return content;
}();

// Cases are named by index because googletest allows only letters, digits and underscores in
// names; eigen.lin also mixes CRLF and LF endings, and both lines must yield a name.
INSTANTIATE_TEST_SUITE_P(
    Files, LineTypeFileSpecial,
    ::testing::Values(
        SpecialCase{"eigen.lin",
                    [](const testsupport::TempPrefix &p, const QString &f) { p.writeFile(f, "*EIGEN,x\r\n*ZWEI,y\n"); },
                    QStringList{QStringLiteral("EIGEN"), QStringLiteral("ZWEI")}, ""},
        SpecialCase{"fehlt.lin", nullptr, std::nullopt, "lässt sich nicht öffnen"},
        SpecialCase{"Q:\\fehlt.lin", nullptr, std::nullopt, "lässt sich nicht öffnen"},
        SpecialCase{"rohr.lin", [](const testsupport::TempPrefix &p, const QString &f) { writeFifo(p, f); },
                    std::nullopt, "ist keine Linientypdatei"},
        SpecialCase{"ordner.lin",
                    [](const testsupport::TempPrefix &p, const QString &f) { QDir().mkpath(p.host(f)); },
                    std::nullopt, "ist keine Linientypdatei"},
        SpecialCase{"null.lin",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        // A link to an endless character device, which is not a regular file and
                        // must be refused rather than read.
                        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p.host(f)));
                    },
                    std::nullopt, "ist keine Linientypdatei"},
        SpecialCase{"duenn.lin",
                    [](const testsupport::TempPrefix &p, const QString &f) { sparse(p, f, qint64(64) << 30); },
                    std::nullopt, "größer als 4 MB"},
        SpecialCase{"knapp.lin",
                    [](const testsupport::TempPrefix &p, const QString &f) {
                        sparse(p, f, catalogue::kLineTypeFileBytes + 1);
                    },
                    std::nullopt, "größer als 4 MB"},
        SpecialCase{"grenze.lin",
                    [](const testsupport::TempPrefix &p, const QString &f) { p.writeFile(f, kAtTheLimit); },
                    QStringList{QStringLiteral("RAND")}, ""}),
    [](const ::testing::TestParamInfo<SpecialCase> &info) { return std::to_string(info.index); });

} // namespace
