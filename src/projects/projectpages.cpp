/*
 * Builds each page with the window as owner; a file page gets identifier 0, no server and the
 * language library.
 */
#include "projects/projectpages.h"

#include "projects/pm_tab.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

namespace projects {

ProjectPage *createDrawingsPage(WDTAPM *window)
{
    return new TAB_ZEICHN(window);
}

ProjectPage *createFilePage(WDTAPM *window, const QString &languageLibrary)
{
    return new PM_TAB(window, 0, nullptr, languageLibrary);
}

} // namespace projects
