#pragma once

#include <QString>

class WDTAPM;

namespace projects {

class ProjectPage;

// The page classes the project window builds after its information page, each
// constructed with the window as owner. The window owns the page; it becomes a
// child of the tab control when appended.

// The drawings page (TAB_ZEICHN).
ProjectPage *createDrawingsPage(WDTAPM *window);

// A file page (PM_TAB), its captions from the named language library.
ProjectPage *createFilePage(WDTAPM *window, const QString &languageLibrary);

} // namespace projects
