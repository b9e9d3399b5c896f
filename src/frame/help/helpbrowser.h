#pragma once

#include <QTextBrowser>

namespace frame {

class CompiledHelp;

// The page of the help viewer: shows the pages of a compiled help from the
// file itself (qthelp: addresses), or a plain HTML page with its neighbours
// from the folder it lies in. A link to the web opens in the desktop's browser;
// links of any other kind go nowhere.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    // A page over a compiled help; none for plain HTML pages.
    HelpBrowser(const CompiledHelp *help, QWidget *parent);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    void followLink(const QUrl &link);

    const CompiledHelp *mHelp;
};

} // namespace frame
