#pragma once

#include <QLabel>
#include <QTimer>

namespace frame {

// The time of day in the shell's status bar, "hh:mm:ss", taken from the
// program's clock (kv::Clock) and shown anew every second.
class TimeOfDayLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TimeOfDayLabel(QWidget *parent = nullptr);

    // Shows the clock's time now.
    void showTime();

private:
    QTimer mTimer;
};

} // namespace frame
