#pragma once

namespace representation {

// Registers the representation pages with the object-management window's page
// registry, by class name; a page not registered yet keeps its placeholder.
void registerRepresentationPages();

} // namespace representation
