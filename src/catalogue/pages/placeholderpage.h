#pragma once

#include "catalogue/pages/cataloguepage.h"

namespace catalogue {

// Stands for a page whose class is not registered (not built yet): one
// disabled line that names the page, so its tab shows the red mark.
class PlaceholderPage : public CataloguePage
{
    Q_OBJECT

public:
    // The page of the owner for the class of that name and the tab's caption.
    PlaceholderPage(QWidget *owner, const QString &className, const QString &caption);
};

} // namespace catalogue
