#pragma once
// Which cells of the screen a change may have touched: the smallest
// rectangle that holds every cell whose character or colour differs between
// the screen before and the screen after. Empty when none differs, as after
// a drawing that wrote the values its cells already held.

#include "document/plane.h"
#include "document/screen_snapshot.h"

namespace tilvern {

struct ScreenChange {
    // Inclusive bounds in cells; empty while right < left.
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool is_empty() const { return right < left; }
    bool is_whole() const {
        return left == 0 && top == 0 && right == screen_width - 1 && bottom == screen_height - 1;
    }
    // The rectangle that holds both.
    ScreenChange united(const ScreenChange& other) const;

    friend bool operator==(const ScreenChange&, const ScreenChange&) = default;
};

ScreenChange change_between(const ScreenSnapshot& before, const ScreenSnapshot& after);

} // namespace tilvern
