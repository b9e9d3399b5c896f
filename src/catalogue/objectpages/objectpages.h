#pragma once

namespace catalogue {

// Registers the object-management window's own pages with the page registry
// by class name: the type page, the legend and balance page and the layer page.
void registerObjectPages();

} // namespace catalogue
