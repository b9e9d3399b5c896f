#pragma once

#include "platform/cadcontrols/hatchpatternfile.h"
#include "platform/cadcontrols/hatchpatternpainter.h"

#include <QFrame>
#include <QString>

#include <optional>

namespace cadcontrols {

// Our stand-in for the CAD system's hatch-pattern preview control (ProgID
// "AutoCAD.HatchpatternCtrl.1"): draws one pattern of a pattern file, fitted
// to the control. A file or pattern that cannot be found shows an empty
// picture without a message; why is traced.
class HatchPatternWidget : public QFrame
{
    Q_OBJECT

public:
    explicit HatchPatternWidget(QWidget *parent = nullptr);

    // The pattern shown, exactly as it was set.
    const QString &Pattern() const { return mPattern; }

    // Shows a pattern given as the Windows-form path of its file followed by
    // "(", the pattern's name and ")". The path may hold a "(", the name
    // cannot: the text is split at its last "(".
    void Pattern(const QString &pattern);

    // Whether the drawing units are metric. The picture is fitted to the
    // control, so the units change nothing in it.
    bool Metric() const { return mMetric; }
    void Metric(bool metric) { mMetric = metric; }

    // The pattern drawn; nothing while the picture is empty.
    const std::optional<HatchPattern> &shownPattern() const { return mShown; }

    // The work the last paint took.
    const HatchPaintCount &lastPaintCount() const { return mLastPaintCount; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mPattern;
    bool mMetric = false;
    std::optional<HatchPattern> mShown;
    HatchPaintCount mLastPaintCount;
};

} // namespace cadcontrols
