#pragma once
// The screen to draw on: both planes of a screen, the editor state's or a
// snapshot's, and nothing else. The fill primitive and the drawing
// operations write through this, so they can reach no other value of the
// state.

#include "document/plane.h"
#include "document/screen_snapshot.h"

namespace tilvern {

struct ScreenPlanes {
    // Implicit, so that a drawing takes a screen as it is: the editor
    // state is one (editor_state.h).
    ScreenPlanes(ScreenSnapshot& screen) : chr(screen.screen_chr), clr(screen.screen_clr) {}

    Plane& chr;
    Plane& clr;
};

} // namespace tilvern
