#include "framefixture.h"

#include "sampletable.h"

#include <QCoreApplication>
#include <QEvent>

const QString FrameTest::kSample = QStringLiteral("C:\\ZONARA\\DBK\\BPLAENE.DBF");

FrameTest::FrameTest()
{
    ui.setUnscriptedHandler([](const QString &call) { ADD_FAILURE() << "unexpected dialog: " << qPrintable(call); });
    frametest::writeSampleTable(kSample);
}

QStringList FrameTest::messageTexts() const
{
    QStringList texts;
    for (const kv::MessageRequest &request : ui.messages())
        texts.append(request.text);
    return texts;
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
