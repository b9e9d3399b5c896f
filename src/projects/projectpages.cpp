#include "projects/projectpages.h"

#include "projects/placeholderpage.h"
#include "projects/tab_zeichn.h"
#include "projects/wdtapm.h"

namespace projects {

ProjectPage *createDrawingsPage(WDTAPM *window)
{
    return new TAB_ZEICHN(window);
}

// Until the file page class comes, a placeholder stands in for it.

ProjectPage *createFilePage(WDTAPM *window, const QString &languageLibrary)
{
    Q_UNUSED(languageLibrary)
    return new PlaceholderPage(window);
}

} // namespace projects
