#pragma once
// Lettering and the game's screen: the lettering placed on a screen, as the
// screen session puts a screen in place, and the lettering alone as art,
// as the converter writes it.

#include "document/screen_snapshot.h"
#include "formats/art.h"
#include "formats/lettering.h"
#include "formats/screen_art.h"

namespace tilvern {

struct PlacedLettering {
    ScreenSnapshot screen;
    // Whether some of the lettering fell past the screen's edges.
    bool cut = false;
};

// The screen with the lettering's drawn cells written from `to` on, its top
// left corner, which may lie anywhere; blank cells leave the screen's cells
// as they were, and what falls past the screen's edges is cut.
PlacedLettering place_lettering(const Lettering& lettering, CellPosition to,
                                const ScreenSnapshot& screen);

// Whether the lettering, its top left corner at `to`, reaches past the
// screen's edges.
bool is_cut(const Lettering& lettering, CellPosition to);

// The lettering alone as art as wide and as tall as it is, each blank cell
// a blank in light grey on black.
Art art_of_lettering(const Lettering& lettering);

} // namespace tilvern
