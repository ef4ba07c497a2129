#pragma once
// What every art reader must keep, whatever the bytes: a size inside the
// caps, and exactly one cell for each place in it.

#include "formats/art.h"
#include "formats/art_limits.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>

namespace tilvern::fuzz {

inline void check_art_shape(const Art& art) {
    TILVERN_FUZZ_CHECK(is_sane_art_width(art.width()));
    TILVERN_FUZZ_CHECK(art.height() >= 0 && art.height() <= max_art_height);
    TILVERN_FUZZ_CHECK(art.cells().size() == static_cast<std::size_t>(art.width()) *
                                                 static_cast<std::size_t>(art.height()));
}

} // namespace tilvern::fuzz
