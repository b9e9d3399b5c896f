#pragma once

// The line the anchors of the start benchmark write on their first paint, as
// the program writes it: the moment, the peak memory and the processor time.

#include <QEvent>
#include <QFile>
#include <QMainWindow>

#include <cstdio>
#include <ctime>

namespace startbench {

inline void reportPaint(const char *line)
{
    long peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &text : status.readAll().split('\n')) {
            if (text.startsWith("VmHWM:"))
                peak = text.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    std::fprintf(stdout, "%s peak_kib=%ld cpu_ms=%ld\n", line, peak, long(used.tv_sec) * 1000 + used.tv_nsec / 1000000);
    std::fflush(stdout);
}

// A main window that writes the program's line on its first paint.
class FirstPaintWindow : public QMainWindow
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !mPainted) {
            mPainted = true;
            reportPaint("korvanel: first paint");
        }
        return QMainWindow::event(event);
    }

private:
    bool mPainted = false;
};

} // namespace startbench
