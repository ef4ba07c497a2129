#pragma once
// Both planes of the screen as one value: what the screen held at one
// moment. It owns its bytes and never refers to the live planes, so it stays
// as it was taken whatever is drawn afterwards.

#include "document/editor_state.h"
#include "document/plane.h"

namespace tilvern {

struct ScreenSnapshot {
    Plane screen_chr;
    Plane screen_clr;

    friend bool operator==(const ScreenSnapshot&, const ScreenSnapshot&) = default;
};

inline ScreenSnapshot snapshot_of(const EditorState& state) {
    return {state.screen_chr, state.screen_clr};
}

// Puts both planes back as the snapshot holds them; nothing else changes.
inline void restore_screen(EditorState& state, const ScreenSnapshot& snapshot) {
    state.screen_chr = snapshot.screen_chr;
    state.screen_clr = snapshot.screen_clr;
}

} // namespace tilvern
