// The libcurl client against a real FTP server on the loopback interface: the
// login from the netrc file, TLS with the server's certificate checked, sizes,
// the first bytes of a file, downloads in chunks, and the errors it records.

#include "platform/ftp/curlftpclient.h"

#include "ftp/loopbackftpserver.h"
#include "qtprinters.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CurlFtpClientTest : public ::testing::Test
{
protected:
    // The server the client reaches: the loopback fixture's address and certificate.
    kv::FtpServer serverOf(const testsupport::LoopbackFtpServer &fixture, bool tls = true) const
    {
        const QStringList parts = fixture.address().split(u':');
        return {parts[0], parts[1].toInt(), tls, netrc, tls ? fixture.certificateFile() : QString()};
    }

    QByteArray netrcText() const
    {
        QFile file(netrc);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString netrc = dir.filePath(QStringLiteral("update.netrc"));
    kv::CurlFtpClient client;
};

TEST_F(CurlFtpClientTest, LogsInOverTlsAndReadsSizesHeadsAndWholeFiles)
{
    testsupport::LoopbackFtpServer fixture(netrc);
    QByteArray pack(6000, '\0');
    for (int i = 0; i < pack.size(); ++i)
        pack[i] = char(i * 7);
    fixture.writeFile(QStringLiteral("pub/korva5/version.dat"), "5 010102" + QByteArray(150, ' ') + "tail");
    fixture.writeFile(QStringLiteral("pub/korva5/sp010102.exe"), pack);

    ASSERT_TRUE(client.connectTo(serverOf(fixture))) << qPrintable(client.lastErrorText());
    EXPECT_FALSE(client.changeDir(QStringLiteral("nowhere")));
    EXPECT_TRUE(client.changeDir(QStringLiteral("pub/korva5")));
    EXPECT_EQ(client.lastError(), 0);
    EXPECT_EQ(client.fileSize(QStringLiteral("sp010102.exe")), 6000);
    EXPECT_EQ(client.fileSize(QStringLiteral("missing.exe")), std::nullopt);
    EXPECT_EQ(client.lastError(), CURLE_REMOTE_FILE_NOT_FOUND);
    // Only the bytes asked for are read.
    EXPECT_EQ(client.readHead(QStringLiteral("version.dat"), 100), "5 010102" + QByteArray(92, ' '));

    QByteArray received;
    int chunks = 0;
    EXPECT_TRUE(client.download(QStringLiteral("sp010102.exe"), [&](QByteArrayView chunk) {
        received += chunk;
        ++chunks;
        return true;
    }));
    EXPECT_EQ(received, pack);
    EXPECT_GE(chunks, 1);
    // The connection still serves after a transfer.
    EXPECT_EQ(client.fileSize(QStringLiteral("version.dat")), 162);

    // A handler that refuses a chunk stops the transfer.
    EXPECT_FALSE(client.download(QStringLiteral("sp010102.exe"), [](QByteArrayView) { return false; }));
    EXPECT_EQ(client.lastError(), CURLE_WRITE_ERROR);
}

TEST_F(CurlFtpClientTest, RefusesALoginThatIsNotSafe)
{
    testsupport::LoopbackFtpServer fixture(netrc);
    const QByteArray account = netrcText();
    const QString password = QString::fromLatin1(account).section(QStringLiteral(" password "), 1).trimmed();
    ASSERT_FALSE(password.isEmpty());

    // A netrc file that others may read is not used.
    QFile::setPermissions(netrc, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_FALSE(client.connectTo(serverOf(fixture)));
    EXPECT_EQ(client.lastError(), CURLE_LOGIN_DENIED);
    QFile::setPermissions(netrc, QFile::ReadOwner | QFile::WriteOwner);

    // A wrong password is refused, and its text names no secret.
    QFile file(netrc);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(account).replace(password.toLatin1(), "wrong"));
    file.close();
    EXPECT_FALSE(client.connectTo(serverOf(fixture)));
    EXPECT_EQ(client.lastError(), CURLE_LOGIN_DENIED);
    EXPECT_FALSE(client.lastErrorText().contains(password));
    EXPECT_FALSE(client.lastErrorText().contains(QStringLiteral("wrong")));

    // An address that is no plain host is not sent.
    file.open(QIODevice::WriteOnly);
    file.write(account);
    file.close();
    kv::FtpServer odd = serverOf(fixture);
    odd.host = QStringLiteral("127.0.0.1/x");
    EXPECT_FALSE(client.connectTo(odd));
    EXPECT_EQ(client.lastError(), CURLE_URL_MALFORMAT);
}

TEST_F(CurlFtpClientTest, TlsNeedsAServerThatSpeaksItWithATrustedCertificate)
{
    {
        testsupport::LoopbackFtpServer plain(netrc, {.tls = false});
        EXPECT_FALSE(client.connectTo(serverOf(plain)));
        EXPECT_EQ(client.lastError(), CURLE_USE_SSL_FAILED);
        // Plain FTP only when asked for.
        EXPECT_TRUE(client.connectTo(serverOf(plain, false))) << qPrintable(client.lastErrorText());
        client.disconnect();
    }
    testsupport::LoopbackFtpServer fixture(netrc);
    kv::FtpServer untrusted = serverOf(fixture);
    untrusted.caFile.clear(); // the system's certificates do not know it
    EXPECT_FALSE(client.connectTo(untrusted));
    EXPECT_EQ(client.lastError(), CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(CurlFtpClientTest, ACutTransferIsAFailure)
{
    testsupport::LoopbackFtpServer fixture(netrc, {.cutAfter = 2500});
    fixture.writeFile(QStringLiteral("sp010102.exe"), QByteArray(6000, 'x'));
    ASSERT_TRUE(client.connectTo(serverOf(fixture))) << qPrintable(client.lastErrorText());
    qsizetype received = 0;
    EXPECT_FALSE(client.download(QStringLiteral("sp010102.exe"), [&](QByteArrayView chunk) {
        received += chunk.size();
        return true;
    }));
    EXPECT_EQ(received, 2500);
    EXPECT_EQ(client.lastError(), CURLE_PARTIAL_FILE);
}

TEST(CurlFtpClientErrorText, KnowsLibcurlsCodesOnly)
{
    EXPECT_EQ(kv::CurlFtpClient::errorText(CURLE_PARTIAL_FILE), QStringLiteral("Transferred a partial file"));
    EXPECT_TRUE(kv::CurlFtpClient::errorText(0).isEmpty());
    EXPECT_TRUE(kv::CurlFtpClient::errorText(CURL_LAST).isEmpty());
    EXPECT_TRUE(kv::CurlFtpClient::errorText(CURLE_OBSOLETE20).isEmpty());
    EXPECT_TRUE(kv::CurlFtpClient::errorText(-5).isEmpty());
}

} // namespace
