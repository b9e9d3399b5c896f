#include "tablefixture.h"

#include <QFile>
#include <QProcess>

namespace xbasetest {

QByteArray TableTest::fileBytes(const QString &windowsPath) const
{
    QFile file(prefix.host(windowsPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TableTest::writeBytes(const QString &windowsPath, const QByteArray &bytes) const
{
    prefix.writeFile(windowsPath, bytes);
}

kv::Error errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const kv::Error &error) {
        return error;
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

namespace {

QStringList &capturedLines()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QByteArrayView(context.category) == "korvanel.xbase")
        capturedLines().append(message);
    else if (previousHandler())
        previousHandler()(type, context, message);
}

} // namespace

TraceCapture::TraceCapture()
{
    capturedLines().clear();
    previousHandler() = qInstallMessageHandler(capture);
}

TraceCapture::~TraceCapture()
{
    qInstallMessageHandler(previousHandler());
}

QString TraceCapture::text() const
{
    return capturedLines().join(u'\n');
}

QByteArray runPerl(const QStringList &arguments, const QByteArray &input)
{
    QProcess perl;
    perl.start(QStringLiteral("perl"), QStringList{QStringLiteral(XBASE_PERL_SCRIPT)} + arguments);
    if (!perl.waitForStarted(10000)) {
        ADD_FAILURE() << "perl does not start";
        return {};
    }
    perl.write(input);
    perl.closeWriteChannel();
    if (!perl.waitForFinished(60000) || perl.exitCode() != 0) {
        ADD_FAILURE() << "perl failed: " << perl.readAllStandardError().toStdString();
        return {};
    }
    return perl.readAllStandardOutput();
}

} // namespace xbasetest
