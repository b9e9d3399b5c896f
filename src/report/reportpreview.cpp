/*
 * Shows a report document's pages in a dialog with a toolbar for printing, paging and zoom.
 * PageView lays the pages out as a column, one step (page height plus a gap) apart, and sets the
 * scroll ranges from that layout. On paint it draws only the pages the exposed rectangle crosses,
 * rendering each through the document into a cached pixmap at the zoom in force. Changing the
 * zoom, or resizing while fitting the width, empties the cache so pages are redrawn at the new
 * scale. ReportPreview wires the toolbar actions to the view and refreshes the page label whenever
 * the vertical scroll bar moves.
 */
#include "report/reportpreview.h"

#include "report/reportdocument.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCache>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace report {

// The pages of a document one below the other on a grey ground. A page is
// drawn into a picture when it first comes into view at the zoom in force;
// the pictures of the last few pages seen are kept for scrolling back.
class PageView : public QAbstractScrollArea
{
public:
    explicit PageView(const ReportDocument &document, QWidget *parent = nullptr)
        : QAbstractScrollArea(parent)
        , mDocument(document)
        , mPictures(kKeptPictures)
    {
        // The viewport fills itself with its palette's Window colour, which is replaced here by
        // the ground colour shown between the pages.
        viewport()->setAutoFillBackground(true);
        viewport()->setBackgroundRole(QPalette::Window);
        QPalette ground = viewport()->palette();
        ground.setColor(QPalette::Window, QColor(0x80, 0x84, 0x8a));
        viewport()->setPalette(ground);
        setFrameShape(QFrame::NoFrame);
    }

    // Zoom 1 shows a page at 96 dpi; 0 fits the page's width to the view.
    void setZoom(qreal zoom)
    {
        // A zoom of 0 or less means fit-to-width (see zoom()). Every kept picture was drawn at the
        // old scale, so the cache is emptied before the scroll ranges are recomputed.
        mZoom = zoom;
        mPictures.clear();
        layOut();
        viewport()->update();
    }
    // Fit-to-width is resolved on each call from the current viewport width. A caller that
    // multiplies zoom() by a factor therefore leaves fit mode for a fixed zoom.
    qreal zoom() const { return mZoom > 0 ? mZoom : fittingZoom(); }

    // The page at the middle of the view.
    int currentPage() const
    {
        // The scroll position of the view's middle is divided by the page step. Example: pages
        // 1000 pixels high (step 1016), scroll value 1500 and a 600-pixel view give a middle of
        // 1800, which is page 1. The clamp keeps the result within 0 to pageCount-1, and gives 0
        // for an empty document.
        const qreal middle = verticalScrollBar()->value() + viewport()->height() / 2.0;
        return std::clamp(int(middle / pageStep()), 0, std::max(0, mDocument.pageCount() - 1));
    }

    // Scrolls a page's top into view.
    void showPage(int page)
    {
        // Clamping lets the previous and next actions run past either end: -1 becomes 0 and
        // pageCount becomes the last page. The scroll bar also clamps the value to its range, so
        // the last pages may stop short of the view's top.
        page = std::clamp(page, 0, std::max(0, mDocument.pageCount() - 1));
        verticalScrollBar()->setValue(int(page * pageStep()));
    }

    // Counts every rendering into a picture, including redraws after a zoom change or after the
    // cache dropped a page.
    int pagesDrawn() const { return mPagesDrawn; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(viewport());
        const QSize size = pagePixels();
        const qreal step = pageStep();
        const int top = verticalScrollBar()->value();
        // The page is centred when the view is wider than the page plus both gaps; otherwise it
        // keeps one gap on the left and follows the horizontal scroll bar.
        const int left = std::max(kGap, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
        // Only pages crossing the exposed rectangle are drawn. Its top and bottom, shifted by the
        // scroll value and divided by the step, give the first and last index. Example: step 1016,
        // value 1500 and rows 0 to 599 give pages 1 and 2.
        const int first = std::max(0, int((top + event->rect().top()) / step));
        // For an empty document this is -1, so the loop draws nothing.
        const int last = std::min(mDocument.pageCount() - 1, int((top + event->rect().bottom()) / step));
        for (int page = first; page <= last; ++page) {
            // Page n's top lies at kGap + n·step in content coordinates; subtracting the scroll
            // value moves it into viewport coordinates.
            const QPoint at(left, int(kGap + page * step) - top);
            // The shadow is filled first, offset by 3 pixels, so the page picture covers all of it
            // but a strip at the right and the bottom.
            painter.fillRect(QRect(at + QPoint(3, 3), size), QColor(0x50, 0x54, 0x5a)); // the page's shadow
            // picture() may render the page here, so a page is drawn only once it is actually
            // painted.
            painter.drawPixmap(at, picture(page));
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        // Only fit-to-width pictures depend on the viewport width; at a fixed zoom the kept
        // pictures stay valid across resizes.
        if (mZoom <= 0)
            mPictures.clear();
        layOut();
    }

    // Nothing is shifted pixel-wise: the whole viewport repaints, and paintEvent places the pages
    // from the current scroll values.
    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    static constexpr int kGap = 16;
    static constexpr int kKeptPictures = 6;

    qreal fittingZoom() const
    {
        // The page width maps to the viewport width less a gap on each side. The floor of 0.1
        // keeps a very narrow view from giving a zero or negative zoom.
        return std::max<qreal>(0.1, (viewport()->width() - 2 * kGap) / mDocument.pageSize().width());
    }

    QSize pagePixels() const { return (mDocument.pageSize() * zoom()).toSize(); }
    qreal pageStep() const { return pagePixels().height() + kGap; }

    void layOut()
    {
        const QSize size = pagePixels();
        // The content height is a top gap plus one step per page. The range subtracts the view
        // height so that the end of the last page's step can be scrolled to the view's bottom.
        verticalScrollBar()->setRange(0, std::max(0, int(kGap + mDocument.pageCount() * pageStep()) - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(20);
        // The horizontal range is non-zero only when a page plus both gaps is wider than the view;
        // at fit-to-width it stays 0.
        horizontalScrollBar()->setRange(0, std::max(0, size.width() + 2 * kGap - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
    }

    const QPixmap &picture(int page)
    {
        if (const QPixmap *kept = mPictures.object(page))
            return *kept;
        // Each page is rendered on white at the zoom's pixel size. The painter is scaled so the
        // document paints in its own units.
        auto *drawn = new QPixmap(pagePixels());
        drawn->fill(Qt::white);
        QPainter painter(drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(zoom(), zoom());
        mDocument.paintPage(painter, page);
        // The painter must end before the pixmap goes to the cache. The cache takes ownership and
        // may delete the least recently used of its six pictures.
        painter.end();
        ++mPagesDrawn;
        mPictures.insert(page, drawn);
        // The reference is fetched back from the cache, which now owns the pixmap.
        return *mPictures.object(page);
    }

    // Held by reference: the document must outlive the view.
    const ReportDocument &mDocument;
    qreal mZoom = 0;
    QCache<int, QPixmap> mPictures;
    int mPagesDrawn = 0;
};

// The document and the printer are held by reference, so both must outlive the dialog.
ReportPreview::ReportPreview(const ReportDocument &document, QPrinter &printer, const QString &printText,
                             QWidget *parent)
    : QDialog(parent)
    , mDocument(document)
    , mPrinter(printer)
    , mView(new PageView(document, this))
    , mPageNumber(new QLabel(this))
{
    auto *tools = new QToolBar(this);
    QAction *print = tools->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), printText);
    print->setToolTip(printText);
    print->setObjectName(QStringLiteral("print"));
    if (auto *button = qobject_cast<QToolButton *>(tools->widgetForAction(print)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Printing closes the preview only when the print dialog was accepted; a cancel leaves the
    // preview open.
    connect(print, &QAction::triggered, this, [this] {
        if (this->print())
            accept();
    });
    tools->addSeparator();
    // Each paging action maps the current page to a target through its function. showPage clamps
    // the target, so "previous" on the first page stays there.
    const auto pageAction = [&](QStyle::StandardPixmap icon, const QString &text, auto page) {
        QAction *action = tools->addAction(style()->standardIcon(icon), text);
        connect(action, &QAction::triggered, this, [this, page] { mView->showPage(page(currentPage())); });
    };
    // The last page is taken once, at construction. For an empty document it is -1, which showPage
    // clamps to 0.
    const int last = document.pageCount() - 1;
    pageAction(QStyle::SP_MediaSkipBackward, QStringLiteral("Erste Seite"), [](int) { return 0; });
    pageAction(QStyle::SP_MediaSeekBackward, QStringLiteral("Vorige Seite"), [](int page) { return page - 1; });
    tools->addWidget(mPageNumber);
    pageAction(QStyle::SP_MediaSeekForward, QStringLiteral("Nächste Seite"), [](int page) { return page + 1; });
    pageAction(QStyle::SP_MediaSkipForward, QStringLiteral("Letzte Seite"), [last](int) { return last; });
    tools->addSeparator();
    // Zooming steps by 1.25 from the resolved zoom, so zooming in or out from fit-to-width
    // switches to a fixed zoom.
    connect(tools->addAction(QStringLiteral("Verkleinern")), &QAction::triggered, this,
            [this] { mView->setZoom(mView->zoom() / 1.25); });
    connect(tools->addAction(QStringLiteral("Vergrößern")), &QAction::triggered, this,
            [this] { mView->setZoom(mView->zoom() * 1.25); });
    // Zoom 0 returns the view to fitting the page width.
    connect(tools->addAction(QStringLiteral("Seitenbreite")), &QAction::triggered, this, [this] { mView->setZoom(0); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(mView, 1);
    connect(mView->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreview::showPageNumber);
    // Sets the label once for the initial scroll position; afterwards it follows the scroll bar.
    showPageNumber();
}

int ReportPreview::currentPage() const
{
    return mView->currentPage();
}

int ReportPreview::pagesDrawn() const
{
    return mView->pagesDrawn();
}

bool ReportPreview::print()
{
    QPrintDialog dialog(&mPrinter, this);
    dialog.setWindowTitle(windowTitle());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The whole document goes to the printer, independent of which pages the view has drawn.
    mDocument.paint(mPrinter);
    return true;
}

void ReportPreview::showPageNumber()
{
    // Shown from 1: current page 0 of 12 reads "Seite 1 von 12".
    mPageNumber->setText(QStringLiteral("  Seite %1 von %2  ").arg(currentPage() + 1).arg(mDocument.pageCount()));
}

} // namespace report
