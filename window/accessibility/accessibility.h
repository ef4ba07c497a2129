#pragma once
// What screen readers are told about the widgets the toolkit cannot describe
// by itself: the tiles, the whole-screen grid and the charts, which are
// painted, not made of child widgets.

namespace tilvern {

// Makes the accessibility layer describe every tile grid, whole-screen grid
// and chart; call it once, before the first window is made. Safe to call again.
void install_accessibility();

} // namespace tilvern
