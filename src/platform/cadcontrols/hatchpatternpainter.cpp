#include "platform/cadcontrols/hatchpatternpainter.h"

#include "platform/text/lettercase.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace cadcontrols {

namespace {

using namespace hatchpaintlimits;

// Parallels closer than this on the screen lie on one another.
constexpr double kMinSpacingPixels = 1e-6;
// A dash cycle shorter than this on the screen looks like a solid line.
constexpr double kMinCyclePixels = 0.01;

bool isFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

double cycleOf(const QList<double> &dashes)
{
    double cycle = 0;
    for (double dash : dashes)
        cycle += std::abs(dash);
    return cycle;
}

// Drawing units per pixel, so that the largest repeat spans an eighth of the area.
double scaleFor(const HatchPattern &pattern, const QRectF &area)
{
    const double eighth = std::min(area.width(), area.height()) / 8;
    double largest = 0;
    for (const HatchLineFamily &family : pattern.families) {
        const double repeat = std::max(std::abs(family.offset.y()), cycleOf(family.dashes));
        if (std::isfinite(repeat))
            largest = std::max(largest, repeat);
    }
    const double scale = largest > 0 ? eighth / largest : eighth;
    return std::isfinite(scale) && scale > 0 ? scale : eighth;
}

// Draws the families of one pattern, counting its work.
class FamilyPainter
{
public:
    FamilyPainter(QPainter &painter, const QRectF &area, double scale)
        : mPainter(painter)
        , mArea(area)
        , mOrigin(area.left() + 0.5, area.bottom() - 0.5)
        , mScale(scale)
    {
    }

    const HatchPaintCount &count() const { return mCount; }

    bool exhausted() const { return mCount.segments >= kSegmentsPerPaint; }

    void paint(const HatchLineFamily &family)
    {
        const double radians = std::fmod(family.angle, 360.0) * std::numbers::pi / 180;
        // Screen y runs down: along the line and across it, as the screen has them.
        mAlong = QPointF(std::cos(radians), -std::sin(radians));
        mAcross = QPointF(-std::sin(radians), -std::cos(radians));
        const QPointF origin = family.origin * mScale;
        double along = origin.x() * std::cos(radians) + origin.y() * std::sin(radians);
        double across = -origin.x() * std::sin(radians) + origin.y() * std::cos(radians);
        double shift = family.offset.x() * mScale;
        double spacing = family.offset.y() * mScale;
        mDashes.clear();
        for (double dash : family.dashes)
            mDashes.append(dash * mScale);
        mCycle = cycleOf(mDashes);
        if (!isFinite({along, across, shift, spacing, mCycle}))
            return;
        measureArea();
        if (spacing < 0) {
            spacing = -spacing;
            shift = -shift;
        }
        if (spacing < kMinSpacingPixels) {
            if (across >= mAcrossMin && across <= mAcrossMax)
                line(across, along);
            return;
        }
        // The base line moved by whole spacings next to the area, so that
        // far origins keep their precision.
        double nearAcross = std::fmod(across, spacing);
        if (nearAcross < 0)
            nearAcross += spacing;
        const double steps = std::round((across - nearAcross) / spacing);
        const double nearAlong = std::isfinite(steps * shift) ? along - steps * shift : 0;
        const double first = std::ceil((mAcrossMin - nearAcross) / spacing);
        const double last = std::floor((mAcrossMax - nearAcross) / spacing);
        int lines = 0;
        for (double k = first; k <= last && lines < kLinesPerFamily && !exhausted(); ++k, ++lines)
            line(nearAcross + k * spacing, std::isfinite(k * shift) ? nearAlong + k * shift : 0);
    }

private:
    // The span of the area along and across the lines, from the origin.
    void measureArea()
    {
        mAlongMin = mAcrossMin = std::numeric_limits<double>::max();
        mAlongMax = mAcrossMax = std::numeric_limits<double>::lowest();
        for (const QPointF &corner : {mArea.topLeft(), mArea.topRight(), mArea.bottomLeft(), mArea.bottomRight()}) {
            const QPointF relative = corner - mOrigin;
            const double along = QPointF::dotProduct(relative, mAlong);
            const double across = QPointF::dotProduct(relative, mAcross);
            mAlongMin = std::min(mAlongMin, along);
            mAlongMax = std::max(mAlongMax, along);
            mAcrossMin = std::min(mAcrossMin, across);
            mAcrossMax = std::max(mAcrossMax, across);
        }
    }

    QPointF at(const QPointF &base, double along) const { return base + along * mAlong; }

    // One line of the family, its dash cycle starting at start along it.
    void line(double across, double start)
    {
        ++mCount.lines;
        const QPointF base = mOrigin + across * mAcross;
        if (mDashes.isEmpty() || mCycle < kMinCyclePixels) {
            ++mCount.segments;
            const bool drawn = mDashes.isEmpty() || std::any_of(mDashes.begin(), mDashes.end(), [](double d) { return d >= 0; });
            if (drawn)
                mPainter.drawLine(QLineF(at(base, mAlongMin), at(base, mAlongMax)));
            return;
        }
        double t = mAlongMin + std::fmod(start - mAlongMin, mCycle);
        if (t > mAlongMin)
            t -= mCycle;
        while (t < mAlongMax && !exhausted()) {
            for (double dash : std::as_const(mDashes)) {
                if (t >= mAlongMax || exhausted())
                    break;
                ++mCount.segments;
                if (dash > 0)
                    mPainter.drawLine(QLineF(at(base, t), at(base, t + dash)));
                else if (dash == 0)
                    mPainter.fillRect(QRectF(at(base, t) - QPointF(0.5, 0.5), QSizeF(1, 1)), Qt::black);
                t += std::abs(dash);
            }
        }
    }

    QPainter &mPainter;
    QRectF mArea;
    QPointF mOrigin;
    double mScale;
    HatchPaintCount mCount;
    QPointF mAlong;
    QPointF mAcross;
    QList<double> mDashes;
    double mCycle = 0;
    double mAlongMin = 0;
    double mAlongMax = 0;
    double mAcrossMin = 0;
    double mAcrossMax = 0;
};

} // namespace

HatchPaintCount paintHatchPattern(QPainter &painter, const QRectF &area, const HatchPattern &pattern)
{
    if (area.isEmpty())
        return {};
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    HatchPaintCount count;
    if (kv::equalsNoCase(QStringView(pattern.name).trimmed(), u"SOLID")) {
        painter.fillRect(area, Qt::black);
        count = {0, 1};
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
        FamilyPainter families(painter, area, scaleFor(pattern, area));
        for (const HatchLineFamily &family : pattern.families) {
            if (families.exhausted())
                break;
            families.paint(family);
        }
        count = families.count();
    }
    painter.restore();
    return count;
}

} // namespace cadcontrols
