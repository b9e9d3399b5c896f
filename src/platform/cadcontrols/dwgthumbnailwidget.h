#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

namespace cadcontrols {

// Our stand-in for the CAD system's drawing-thumbnail control (ProgID
// "AutoCAD.DWGThumbnailCTRL.1"): shows the preview image kept in a drawing
// file. A drawing without a preview shows an empty picture; a file that cannot
// be read raises an error of the sub-system "DWGTHUMBNAIL".
class DwgThumbnailWidget : public QFrame
{
    Q_OBJECT

public:
    // The sub-system of the errors the control raises.
    static constexpr const char *kSubSystem = "DWGTHUMBNAIL";

    explicit DwgThumbnailWidget(QWidget *parent = nullptr);

    // The drawing shown, exactly as it was set.
    const QString &DwgFileName() const { return mFileName; }

    // Shows the preview of a drawing (a Windows-form path; empty: no picture).
    // Raises kv::Error when the file cannot be read; the name is kept and the
    // picture is empty then.
    void DwgFileName(const QString &file);

    // False: the picture is scaled to fit the control; true (the default): it
    // is made smaller to fit but never larger than it is.
    bool NoMagnify() const { return mNoMagnify; }
    void NoMagnify(bool noMagnify);

    // Redraws the control.
    void Refresh();

    // The preview image; null while there is none.
    const QImage &picture() const { return mPicture; }

    // Where the picture stands inside the control; empty without one.
    QRect pictureRect() const;

signals:
    // A click, and a double click, on the control.
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString mFileName;
    QImage mPicture;
    bool mNoMagnify = true;
    // The release that ends a double click is no click of its own.
    bool mInDoubleClick = false;
};

} // namespace cadcontrols
