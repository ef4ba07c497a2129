/*
 * Registers one factory per painted grid class; each answers only for its own class name, so their
 * order is free.
 */
#include "window/accessibility/accessibility.h"

#include "window/accessibility/chart_grid_accessible.h"
#include "window/accessibility/tile_grid_accessible.h"
#include "window/accessibility/whole_screen_grid_accessible.h"

namespace tilvern {

void install_accessibility() {
    install_tile_grid_accessibility();
    install_whole_screen_grid_accessibility();
    install_chart_grid_accessibility();
}

} // namespace tilvern
