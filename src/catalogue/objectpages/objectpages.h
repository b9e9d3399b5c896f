#pragma once

namespace catalogue {

// Registers the object-management window's own pages with the page registry
// by class name: the type page and the legend and balance page.
void registerObjectPages();

} // namespace catalogue
