#pragma once

#include "frame/recorddatawindow.h"

class MYTABCONTROL;
class TAB_INFO;

// The form of the project window: one tab control (resource 100) that fills
// the window, the caption "Projektmanager" and the icon ICOPROJEKTLADEN_FRM,
// bound to a project-table server (the one given, else a new PM_DB that the
// window owns), with the information page TAB_INFO as its first tab, selected.
class WDTAPM_FRM : public frame::RecordDataWindow
{
    Q_OBJECT

public:
    // The form in its owner, on a server (none: a new PM_DB).
    explicit WDTAPM_FRM(QWidget *owner, QObject *server = nullptr);

    // The tab control.
    MYTABCONTROL *TABCONTROL() const { return mTabControl; }

    // The information page.
    TAB_INFO *infoPage() const { return mInfoPage; }

    // Large enough to show the information page whole.
    QSize sizeHint() const override;

private:
    MYTABCONTROL *mTabControl;
    TAB_INFO *mInfoPage = nullptr;
};
