#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class QLineEdit;
class QSplitter;
class QTabWidget;

namespace frame {

class CompiledHelp;
class HelpBrowser;

// How much the help viewer shows: contents and index beside the page, or the page alone.
enum class HelpView { Full, PageOnly };

// The help viewer: a window over one compiled help file (.qch) with its
// contents, its index and the page, or over one HTML page (.html), which has
// neither contents nor index and always shows the page alone.
class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The viewer of a help file (host path) for its owner window (none: a window
    // of its own); isValid() tells whether the file could be read. Not shown yet.
    HelpViewer(const QString &hostFile, QWidget *owner);
    ~HelpViewer() override;

    // The host path of the file.
    const QString &file() const { return mFile; }

    bool isValid() const;

    // Whether the file is a compiled help (with contents and index).
    bool isCompiled() const { return mHelp != nullptr; }

    // The part shown; an HTML page is always shown alone.
    HelpView view() const { return mView; }
    void setView(HelpView view);

    // Shows a page by its name (letter case aside), or the file's first page
    // for an empty name. False, with the first page shown, when there is no such page.
    bool showTopic(const QString &topic);

    // Shows the contents beside the page.
    void showContents();

    // Shows the index beside the page, at the keyword when one is given.
    void showIndex(const QString &keyword = {});

    // Shows the first page of a keyword or an identifier; false when none has it.
    bool showKeyword(const QString &keyword);
    bool showIdentifier(const QString &id);

    // The page shown.
    QUrl currentPage() const;

    // The text the index is searched for.
    QString indexSearch() const;

private:
    void buildNavigation();
    void showPage(const QUrl &url);
    void applyIndexSearch();
    void hideIdentifierRows();
    void updateTitle();

    QString mFile;
    std::unique_ptr<CompiledHelp> mHelp;
    HelpView mView = HelpView::Full;
    HelpBrowser *mBrowser = nullptr;
    QSplitter *mSplitter = nullptr;
    QTabWidget *mNavigation = nullptr;
    QLineEdit *mIndexSearch = nullptr;
};

} // namespace frame
