#include "frame/help/helpviewer.h"

#include "frame/help/compiledhelp.h"
#include "frame/help/helpbrowser.h"

#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace frame {

HelpViewer::HelpViewer(const QString &hostFile, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , mFile(hostFile)
{
    setObjectName(QStringLiteral("HELPVIEWER"));
    setAttribute(Qt::WA_DeleteOnClose);
    if (hostFile.endsWith(u".qch", Qt::CaseInsensitive))
        mHelp = std::make_unique<CompiledHelp>(hostFile);
    mBrowser = new HelpBrowser(mHelp.get(), this);

    auto *toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *back = toolBar->addAction(QStringLiteral("Zurück"), mBrowser, &QTextBrowser::backward);
    QAction *forward = toolBar->addAction(QStringLiteral("Vorwärts"), mBrowser, &QTextBrowser::forward);
    toolBar->addAction(QStringLiteral("Startseite"), this, [this] { showTopic({}); });
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(mBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(mBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(mBrowser, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);

    mSplitter = new QSplitter(Qt::Horizontal, this);
    if (isCompiled() && mHelp->isValid())
        buildNavigation();
    mSplitter->addWidget(mBrowser);
    mSplitter->setStretchFactor(mSplitter->count() - 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(mSplitter);

    resize(900, 640);
    setWindowTitle(QFileInfo(hostFile).completeBaseName());
    setView(isCompiled() ? HelpView::Full : HelpView::PageOnly);
}

// The engine goes first, its contents and index widgets after it with the window.
HelpViewer::~HelpViewer() = default;

bool HelpViewer::isValid() const
{
    return isCompiled() ? mHelp->isValid() : QFileInfo(mFile).isFile();
}

void HelpViewer::buildNavigation()
{
    QHelpEngine &engine = mHelp->engine();
    mNavigation = new QTabWidget(mSplitter);
    mNavigation->setObjectName(QStringLiteral("HELPNAVIGATION"));

    QHelpContentWidget *contents = engine.contentWidget();
    contents->setObjectName(QStringLiteral("HELPCONTENTS"));
    contents->setHeaderHidden(true);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpViewer::showPage);
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, contents, [contents] { contents->expandToDepth(0); });
    mNavigation->addTab(contents, QStringLiteral("Inhalt"));

    auto *indexPage = new QWidget(mNavigation);
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(QStringLiteral("Zu suchendes Schlüsselwort:"), indexPage));
    mIndexSearch = new QLineEdit(indexPage);
    mIndexSearch->setObjectName(QStringLiteral("HELPINDEXSEARCH"));
    indexLayout->addWidget(mIndexSearch);
    QHelpIndexWidget *index = engine.indexWidget();
    index->setObjectName(QStringLiteral("HELPINDEX"));
    indexLayout->addWidget(index);
    connect(mIndexSearch, &QLineEdit::textChanged, this, &HelpViewer::applyIndexSearch);
    connect(mIndexSearch, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { showPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &documents) { showPage(documents.first().url); });
    connect(engine.indexModel(), &QHelpIndexModel::indexCreated, this, &HelpViewer::applyIndexSearch);
    mNavigation->addTab(indexPage, QStringLiteral("Index"));

    mSplitter->addWidget(mNavigation);
    mSplitter->setSizes({260, 640});
    engine.contentModel()->createContents(QString());
    engine.indexModel()->createIndex(QString());
}

void HelpViewer::setView(HelpView view)
{
    mView = mNavigation ? view : HelpView::PageOnly;
    if (mNavigation)
        mNavigation->setVisible(mView == HelpView::Full);
}

bool HelpViewer::showTopic(const QString &topic)
{
    if (!isCompiled()) {
        showPage(QUrl::fromLocalFile(mFile));
        return topic.isEmpty();
    }
    const QUrl page = topic.isEmpty() ? QUrl() : mHelp->topic(topic);
    showPage(page.isValid() ? page : mHelp->defaultTopic());
    return topic.isEmpty() || page.isValid();
}

void HelpViewer::showContents()
{
    setView(HelpView::Full);
    if (mNavigation)
        mNavigation->setCurrentIndex(0);
    if (currentPage().isEmpty())
        showTopic({});
}

void HelpViewer::showIndex(const QString &keyword)
{
    setView(HelpView::Full);
    if (mNavigation) {
        mNavigation->setCurrentIndex(1);
        mIndexSearch->setText(keyword);
        mIndexSearch->setFocus();
    }
    if (currentPage().isEmpty())
        showTopic({});
}

bool HelpViewer::showKeyword(const QString &keyword)
{
    const QUrl page = isCompiled() ? mHelp->keyword(keyword) : QUrl();
    if (page.isValid())
        showPage(page);
    return page.isValid();
}

bool HelpViewer::showIdentifier(const QString &id)
{
    const QUrl page = isCompiled() ? mHelp->identifier(id) : QUrl();
    if (page.isValid())
        showPage(page);
    return page.isValid();
}

QUrl HelpViewer::currentPage() const
{
    return mBrowser->source();
}

QString HelpViewer::indexSearch() const
{
    return mIndexSearch ? mIndexSearch->text() : QString();
}

void HelpViewer::showPage(const QUrl &url)
{
    if (url.isValid())
        mBrowser->setSource(url);
}

// The index widget filters its model anew on every search, and the model is
// filled in the background: both show the rows of the identifiers again.
void HelpViewer::applyIndexSearch()
{
    mHelp->engine().indexWidget()->filterIndices(mIndexSearch->text());
    hideIdentifierRows();
}

// Identifiers without a keyword (the associative links) have no name to list.
void HelpViewer::hideIdentifierRows()
{
    QHelpIndexWidget *index = mHelp->engine().indexWidget();
    for (int row = 0; row < index->model()->rowCount(); ++row)
        index->setRowHidden(row, index->model()->index(row, 0).data().toString().isEmpty());
}

void HelpViewer::updateTitle()
{
    const QString page = mBrowser->documentTitle();
    const QString file = QFileInfo(mFile).completeBaseName();
    setWindowTitle(page.isEmpty() ? file : file + QStringLiteral(" - ") + page);
}

} // namespace frame
