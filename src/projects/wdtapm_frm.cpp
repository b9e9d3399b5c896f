/*
 * Builds the project form: a tab control that fills the window inside a margin of two dialog
 * units, then the server binding, then the information page as the first tab, selected. The
 * binding must come before TAB_INFO is created.
 */
#include "projects/wdtapm_frm.h"

#include "projects/tab_info.h"

#include "gui/mytabcontrol.h"
#include "frame/resources/resourceclasses.h"
#include "tables/pm_db.h"

#include <QVBoxLayout>

WDTAPM_FRM::WDTAPM_FRM(QWidget *owner, QObject *server)
    : frame::RecordDataWindow(owner, QStringLiteral("WDTAPM_FRM"))
    , mTabControl(new MYTABCONTROL(this, QStringLiteral("100")))
{
    setWindowTitle(QStringLiteral("Projektmanager"));
    setWindowIcon(ICOPROJEKTLADEN_FRM().icon());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(units().x(2), units().y(2), units().x(2), units().y(2));
    layout->addWidget(mTabControl);

    Use(server ? server : new PM_DB({}, {}, {}, {}, this));
    // The page takes the window's server.
    mInfoPage = new TAB_INFO(this);
    mTabControl->APPENDTAB(QStringLiteral("TAB_INFO"), QStringLiteral("&Projektinformationen"), mInfoPage, 0);
    mTabControl->setCurrentWidget(mInfoPage);
}

QSize WDTAPM_FRM::sizeHint() const
{
    // The hint is the layout's total, so it follows the tab control's own hint.
    return layout()->totalSizeHint();
}
