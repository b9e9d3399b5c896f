#pragma once

#include <QImage>
#include <QWidget>

namespace media {

// Shows the current picture of a clip stretched over the whole widget: the
// clips are made for their area, and a dialog font of other proportions
// changes the area's a little.
class ClipView : public QWidget
{
    Q_OBJECT

public:
    explicit ClipView(QWidget *parent = nullptr);

    // Shows a picture; a null one leaves the last one standing.
    void setPicture(const QImage &picture);

    // The picture now shown.
    const QImage &picture() const { return mPicture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage mPicture;
};

} // namespace media
