#include "projects/projectpages.h"

#include "projects/placeholderpage.h"
#include "projects/wdtapm.h"

namespace projects {

// Until the page classes come, a placeholder stands in for each.

ProjectPage *createDrawingsPage(WDTAPM *window)
{
    return new PlaceholderPage(window);
}

ProjectPage *createFilePage(WDTAPM *window, const QString &languageLibrary)
{
    Q_UNUSED(languageLibrary)
    return new PlaceholderPage(window);
}

} // namespace projects
