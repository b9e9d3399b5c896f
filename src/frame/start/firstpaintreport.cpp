#include "frame/start/firstpaintreport.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace frame {

namespace {

// Writes the line on the window's first paint, then goes.
class FirstPaintReport : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fputs("korvanel: first paint\n", stdout);
            std::fflush(stdout);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void reportFirstPaint(QWidget *window)
{
    if (window && qEnvironmentVariableIsSet(kReportFirstPaintVariable))
        window->installEventFilter(new FirstPaintReport(window));
}

} // namespace frame
