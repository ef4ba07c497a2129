#pragma once
// The screen to draw on: both planes of the editor state, and nothing else
// of it. The fill primitive and the drawing operations write through this,
// so they can reach no other value of the state.

#include "document/editor_state.h"
#include "document/plane.h"

namespace tilvern {

struct ScreenPlanes {
    // Implicit, so that a drawing takes the state's screen as it is.
    ScreenPlanes(EditorState& state) : chr(state.screen_chr), clr(state.screen_clr) {}

    Plane& chr;
    Plane& clr;
};

} // namespace tilvern
