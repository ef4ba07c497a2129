/*
 * Scans each row of two snapshots from both ends and unites the differing spans into one
 * rectangle, which may also hold cells that are alike.
 */
#include "session/screen_change.h"

#include <algorithm>

namespace tilvern {

ScreenChange ScreenChange::united(const ScreenChange& other) const {
    // Without this the empty bounds 0, 0, -1, -1 would pull the result to the corner: united with
    // 5, 3, 7, 3 they would give 0, 0, 7, 3.
    if (is_empty()) {
        return other;
    }
    if (other.is_empty()) {
        return *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Row by row, so that the common case (a whole row alike) costs one compare
// of each plane's row.
ScreenChange change_between(const ScreenSnapshot& before, const ScreenSnapshot& after) {
    ScreenChange change;
    for (int y = 0; y < screen_height; ++y) {
        const auto differs = [&](int x) {
            return before.screen_chr(x, y) != after.screen_chr(x, y) ||
                   before.screen_clr(x, y) != after.screen_clr(x, y);
        };
        int first = 0;
        while (first < screen_width && !differs(first)) {
            ++first;
        }
        if (first == screen_width) {
            continue;
        }
        int last = screen_width - 1;
        // Needs no bound check: it stops at first at the latest, which differs.
        while (!differs(last)) {
            --last;
        }
        change = change.united({first, y, last, y});
    }
    return change;
}

} // namespace tilvern
