#pragma once

#include "frame/help/helpgateway.h"
#include "frame/help/helpviewer.h"

#include <QList>
#include <QPointer>

namespace frame {

// The help viewer behind FRMHTMLHELP. An address names a help file as the
// program knows it (".chm", ".hlp"); its form here (helpFileForm) opens in a
// HelpViewer, one window per file and view, which a later command for the same
// file and view reuses. The window type "SmallWin" shows the page alone, every
// other one contents and index beside it. A viewer of its own (no owner window)
// opens maximised.
//
// Topics are the pages of the file, keywords its keywords, context numbers its
// identifiers, associative links its identifiers under kALinkPrefix. A look-up
// that finds nothing opens the index at the word when the look-up says so,
// else shows the look-up's box; no window opens then.
class QtHelpGateway : public HelpGateway
{
public:
    QtHelpGateway() = default;
    // Closes the viewers it opened.
    ~QtHelpGateway() override;

    QWidget *request(QWidget *owner, const QString &address, HelpCommand command, const HelpData &data) override;

    // The viewers open now, oldest first.
    QList<HelpViewer *> viewers() const;

private:
    HelpViewer *viewerFor(const QString &hostFile, HelpView view, QWidget *owner);
    static void present(HelpViewer *viewer);
    QWidget *notFound(HelpViewer *viewer, const HelpLookup &lookup, QWidget *owner);

    QList<QPointer<HelpViewer>> mViewers;
};

} // namespace frame
