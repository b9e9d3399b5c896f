#include "frame/timeofdaylabel.h"

#include "platform/clock/clock.h"

#include <QDateTime>

namespace frame {

TimeOfDayLabel::TimeOfDayLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("TimeOfDay"));
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16);
    connect(&mTimer, &QTimer::timeout, this, &TimeOfDayLabel::showTime);
    mTimer.start(1000);
    showTime();
}

void TimeOfDayLabel::showTime()
{
    setText(kv::Clock::instance().currentDateTime().time().toString(QStringLiteral("hh:mm:ss")));
}

} // namespace frame
