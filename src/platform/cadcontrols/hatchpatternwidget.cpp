#include "platform/cadcontrols/hatchpatternwidget.h"

#include "platform/error/error.h"

#include <QLoggingCategory>
#include <QPainter>

namespace cadcontrols {

namespace {

Q_LOGGING_CATEGORY(lcHatchPreview, "kv.cadcontrols")

// The file and the pattern name of "path(name)"; nothing without the brackets.
std::optional<std::pair<QString, QString>> splitPattern(const QString &pattern)
{
    const qsizetype open = pattern.lastIndexOf(u'(');
    if (open < 0 || !pattern.endsWith(u')') || open == pattern.size() - 1)
        return std::nullopt;
    return std::pair(pattern.left(open), pattern.mid(open + 1, pattern.size() - open - 2));
}

} // namespace

HatchPatternWidget::HatchPatternWidget(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void HatchPatternWidget::Pattern(const QString &pattern)
{
    mPattern = pattern;
    mShown.reset();
    update();
    const std::optional<std::pair<QString, QString>> parts = splitPattern(pattern);
    if (!parts) {
        qCDebug(lcHatchPreview).noquote() << "no pattern in" << pattern;
        return;
    }
    try {
        mShown = findHatchPattern(readHatchPatternFile(parts->first), parts->second);
    } catch (const kv::Error &error) {
        qCDebug(lcHatchPreview).noquote() << "no preview:" << error.toString();
        return;
    }
    if (!mShown)
        qCDebug(lcHatchPreview).noquote() << "no pattern" << parts->second << "in" << parts->first;
}

QSize HatchPatternWidget::sizeHint() const
{
    return {96, 96};
}

void HatchPatternWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRectF area = contentsRect();
    painter.fillRect(area, Qt::white);
    mLastPaintCount = mShown ? paintHatchPattern(painter, area, *mShown) : HatchPaintCount();
}

} // namespace cadcontrols
