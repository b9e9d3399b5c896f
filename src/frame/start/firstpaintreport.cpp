#include "frame/start/firstpaintreport.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace frame {

namespace {

// Calls its action on the window's first paint, then goes.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> action)
        : QObject(window)
        , mAction(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            mAction();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> mAction;
};

// The peak resident memory of this process so far, in KiB.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The processor time of this process so far, in ms.
long processorMs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return long(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

} // namespace

void reportFirstPaint(QWidget *window, const char *line)
{
    if (!window || !qEnvironmentVariableIsSet(kReportFirstPaintVariable))
        return;
    new FirstPaintWatch(window, [line] {
        // The figures of this moment: what follows (a fill after the paint) is not counted.
        std::fprintf(stdout, "%s peak_kib=%ld cpu_ms=%ld\n", line, peakKiB(), processorMs());
        std::fflush(stdout);
    });
}

void afterFirstPaint(QWidget *window, std::function<void()> action)
{
    if (!window)
        return;
    new FirstPaintWatch(window, [window, action = std::move(action)] {
        // Queued, so that the paint under way ends first.
        QTimer::singleShot(0, window, action);
    });
}

} // namespace frame
