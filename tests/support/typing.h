#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Types text into a widget with key events that carry the text, so that umlauts
// arrive (QTest::keyClicks cannot produce them).
void typeText(QWidget *widget, const QString &text);

} // namespace testsupport
