#pragma once
// Both planes of the screen as one value: what the screen held at one
// moment. It owns its bytes and never refers to the live planes, so it stays
// as it was taken whatever is drawn afterwards. The editor state's screen is
// one (editor_state.h).

#include "document/plane.h"

namespace tilvern {

struct ScreenSnapshot {
    Plane screen_chr;
    Plane screen_clr;

    friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};

} // namespace tilvern
