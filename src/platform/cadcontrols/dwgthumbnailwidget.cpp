#include "platform/cadcontrols/dwgthumbnailwidget.h"

#include "platform/cadcontrols/dwgpreviewreader.h"
#include "platform/error/errorhandler.h"

#include <QMouseEvent>
#include <QPainter>

namespace cadcontrols {

DwgThumbnailWidget::DwgThumbnailWidget(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void DwgThumbnailWidget::DwgFileName(const QString &file)
{
    mFileName = file;
    mPicture = QImage();
    update();
    if (file.isEmpty())
        return;
    DwgPreview preview = readDwgPreviewFile(file);
    if (preview.status == DwgPreview::Status::Unreadable)
        kv::raise(kv::Error(QString::fromLatin1(kSubSystem), kv::GenCode::Data, preview.error, file));
    mPicture = std::move(preview.picture);
}

void DwgThumbnailWidget::NoMagnify(bool noMagnify)
{
    mNoMagnify = noMagnify;
    update();
}

void DwgThumbnailWidget::Refresh()
{
    repaint();
}

QRect DwgThumbnailWidget::pictureRect() const
{
    if (mPicture.isNull())
        return {};
    const QRect area = contentsRect().adjusted(2, 2, -2, -2);
    QSize size = mPicture.size();
    if (!mNoMagnify || size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    return placed;
}

void DwgThumbnailWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (mPicture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), mPicture);
}

void DwgThumbnailWidget::mousePressEvent(QMouseEvent *)
{
    mInDoubleClick = false;
}

void DwgThumbnailWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mInDoubleClick) {
        mInDoubleClick = false;
        return;
    }
    emit Click();
}

void DwgThumbnailWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mInDoubleClick = true;
    emit DblClick();
}

} // namespace cadcontrols
