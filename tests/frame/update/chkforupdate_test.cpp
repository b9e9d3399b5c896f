// The update check against a real FTP server on the loopback interface, one
// case per row: what the server holds, how the installation is set up, what
// the user answers; the result, the boxes shown and the files written.

#include "updatefixture.h"

#include "frame/update/chkforupdate.h"

#include "ftp/loopbackftpserver.h"

#include <QDir>
#include <QFile>

namespace {

// Tls and Plain differ only in encryption; Cutting ends a transfer after 2500 bytes;
// RefusingThePack lists the pack but refuses to open it.
enum class ServerKind { Tls, Plain, Cutting, RefusingThePack };
enum class Setup { None, WrongPassword, PackInWorkFolder, PackInSpFolder, PlainFtpAllowed };

// The "6000 Bytes" in the question matches the size of packBytes.
const QString kQuestion = QStringLiteral(
    "Zonara Korvanel 5 Servicepack: Ich habe das Servicepack 010102\r\nzum Download gefunden!\r\n"
    "Soll ich das Servicepack (6000 Bytes) jetzt herunterladen?");

QString fetched(const char *file)
{
    // %1 receives the full path of the fetched pack.
    return QStringLiteral("Zonara Korvanel 5 Servicepack: Nach Beenden von Zonara Korvanel 5\r\n"
                          "können Sie das Servicepack 010102 durch Start der Datei \r\n\r\n%1\r\n\r\ninstallieren.")
        .arg(QString::fromLatin1(file));
}

// With the defaults, the server holds "5 010102" and the pack in korva5/ over TLS, with no answers
// queued. A row that sets only name and remote therefore expects false, no boxes and nothing
// written.
struct UpdateCase
{
    const char *name;
    const char *remote = "5 010102"; // version.dat on the server; none when null
    const char *ftpDir = "";
    const char *serverFolder = "korva5/";
    bool packOnServer = true;
    ServerKind server = ServerKind::Tls;
    Setup setup = Setup::None;
    QList<kv::MessageAnswer> answers{}; // to the boxes, in order
    bool result = false;
    QStringList boxes{};    // "caption: text"
    // Entries ending in "/" are folders.
    QStringList written{};  // new files and folders below C:\ZONARA\; a file holds the pack
};

void PrintTo(const UpdateCase &c, std::ostream *out)
{
    *out << c.name;
}

const UpdateCase kCases[] = {
    {.name = "NewerPackFetched", .answers = {kv::MessageAnswer::Yes, kv::MessageAnswer::Ok}, .result = true,
     .boxes = {kQuestion, fetched("C:\\ZONARA\\SP010102\\sp010102.exe")},
     .written = {"SP010102/", "SP010102/sp010102.exe"}},
    {.name = "NewerPackDeclined", .answers = {kv::MessageAnswer::No}, .result = true, .boxes = {kQuestion}},
    {.name = "EqualDates", .remote = "5 311201"},
    {.name = "OtherEdition", .remote = "7700q 010102"},
    {.name = "VersionFileMissing", .remote = nullptr},
    {.name = "WrongPassword", .setup = Setup::WrongPassword},
    {.name = "PackMissingOnServer", .packOnServer = false},
    {.name = "PackInWorkFolderCountsAsFetched", .setup = Setup::PackInWorkFolder},
    // Only the work folder counts: the pack is offered again, and as its SP
    // folder exists already, it goes into the work folder.
    {.name = "PackOnlyInSpFolderIsOfferedAgain", .setup = Setup::PackInSpFolder, .answers = {kv::MessageAnswer::Yes, kv::MessageAnswer::Ok},
     .result = true, .boxes = {kQuestion, fetched("C:\\ZONARA\\DBK\\sp010102.exe")}, .written = {"DBK/sp010102.exe"}},
    {.name = "FtpDirBeforeTheEditionFolder", .ftpDir = "pub/", .serverFolder = "pub/korva5/",
     .answers = {kv::MessageAnswer::No}, .result = true, .boxes = {kQuestion}},
    {.name = "CutTransfer", .server = ServerKind::Cutting, .answers = {kv::MessageAnswer::Yes, kv::MessageAnswer::Ok, kv::MessageAnswer::Ok}, .result = true,
     .boxes = {kQuestion, QStringLiteral("Fehler: Transferred a partial file"),
               QStringLiteral("Zonara Korvanel 5 Servicepack: Ich konnte das Servicepack 010102\r\nnicht speichern!\r\n"
                              "(Fehler: transfer closed with 3500 bytes remaining to read)")},
     .written = {"SP010102/"}},
    // The server lists the pack but will not open it: no "Fehler" box, as
    // nothing was read; the failure box gives the server's answer.
    {.name = "PackTheServerWillNotOpen", .server = ServerKind::RefusingThePack,
     .answers = {kv::MessageAnswer::Yes, kv::MessageAnswer::Ok}, .result = true,
     .boxes = {kQuestion, QStringLiteral("Zonara Korvanel 5 Servicepack: Ich konnte das Servicepack 010102\r\n"
                                        "nicht speichern!\r\n(Fehler: RETR response: 550)")},
     .written = {"SP010102/"}},
    {.name = "BuildThatIsNoDate", .remote = "5 ../x"},
    {.name = "ServerWithoutTlsWhileTlsIsRequired", .server = ServerKind::Plain},
    {.name = "PlainFtpWhenTheInstallationAllowsIt", .server = ServerKind::Plain, .setup = Setup::PlainFtpAllowed,
     .answers = {kv::MessageAnswer::No}, .result = true, .boxes = {kQuestion}},
};

QByteArray packBytes()
{
    // 6000 bytes, matching the size in kQuestion.
    QByteArray bytes(6000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31) % 256);
    return bytes;
}

void replacePassword(const QString &netrc)
{
    QFile file(netrc);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    // The cut keeps everything up to and including " password ", which is 10 characters, and drops
    // the real password so a wrong one can be appended.
    text.truncate(text.indexOf(" password ") + 10);
    text += "not-the-password\n";
    file.resize(0);
    file.write(text);
}

class UpdateCases : public UpdateTest, public ::testing::WithParamInterface<UpdateCase>
{
};

TEST_P(UpdateCases, ResultBoxesAndFiles)
{
    const UpdateCase &c = GetParam();
    // TLS is used for every kind except Plain; cutAfter 0 and an empty refused name leave the
    // server unrestricted.
    testsupport::LoopbackFtpServer server(
        netrc(), {.tls = c.server != ServerKind::Plain,
                  .cutAfter = c.server == ServerKind::Cutting ? 2500 : 0,
                  .refused = c.server == ServerKind::RefusingThePack ? QStringLiteral("sp010102.exe") : QString()});
    useServer(server);
    setMachine(QStringLiteral("FTPDir"), QString::fromLatin1(c.ftpDir));
    const QString folder = QString::fromLatin1(c.serverFolder);
    // A null remote leaves version.dat off the server.
    if (c.remote)
        server.writeFile(folder + QStringLiteral("version.dat"), c.remote);
    if (c.packOnServer)
        server.writeFile(folder + QStringLiteral("sp010102.exe"), packBytes());
    switch (c.setup) {
    case Setup::None:
        break;
    case Setup::WrongPassword:
        replacePassword(netrc());
        break;
    case Setup::PackInWorkFolder:
        prefix.writeFile(QStringLiteral("C:\\ZONARA\\DBK\\SP010102.EXE"), "old");
        break;
    case Setup::PackInSpFolder:
        prefix.writeFile(QStringLiteral("C:\\ZONARA\\SP010102\\sp010102.exe"), "old");
        break;
    case Setup::PlainFtpAllowed:
        setMachine(QStringLiteral("UpdateFtps"), QStringLiteral("0"));
        setMachine(QStringLiteral("UpdateCaFile"), QString());
        break;
    }
    // Answers are queued in box order before the check runs; any left over fail the pendingAnswers
    // check.
    for (const kv::MessageAnswer answer : c.answers)
        ui.answerMessage(answer);
    // The listing taken before the check lets the test see only what the check itself created.
    const QStringList before = zonaraFiles();

    EXPECT_EQ(CHKFORUPDATE(), c.result);
    // Each case expects exactly one server session, whether it succeeds, fails or is declined.
    EXPECT_EQ(server.sessions(), 1) << "one control connection per check";

    EXPECT_EQ(boxes(), c.boxes);
    for (const kv::MessageRequest &box : ui.messages()) {
        EXPECT_EQ(box.owner, nullptr);
        // Question boxes are recognised by their text. They use YesNo with a Question icon, the
        // "Fehler" box uses no icon, and every other box is an Ok box with Information.
        const bool question = box.text.startsWith(u"Ich habe");
        EXPECT_EQ(box.buttons, question ? kv::MessageButtons::YesNo : kv::MessageButtons::Ok);
        EXPECT_EQ(box.icon, question                      ? kv::MessageIcon::Question
                            : box.caption == u"Fehler" ? kv::MessageIcon::None
                                                          : kv::MessageIcon::Information);
    }
    EXPECT_EQ(ui.pendingAnswers(), 0);

    QStringList written;
    for (const QString &entry : zonaraFiles()) {
        if (!before.contains(entry))
            written.append(entry);
    }
    EXPECT_EQ(written, c.written);
    for (const QString &entry : written) {
        // Folders are only listed; every new file must hold exactly the pack's bytes.
        if (!entry.endsWith(u'/')) {
            QFile file(QDir(prefix.host(QStringLiteral("C:\\ZONARA\\"))).filePath(entry));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), packBytes());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Server, UpdateCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
