#pragma once
// The largest art the readers make, so that any bytes at all are read in
// bounded time and memory.
//
// Art is 80 columns wide as a rule and rarely more than a few hundred; a
// width the file states beyond max_art_width is taken as impossible. The
// height is capped at max_art_height rows: past the tallest scrollers the
// scene makes, and at the widest art 1024 x 8192 cells, 16 MiB. Rows past
// the cap are dropped, so a 64 MiB file costs one pass over its bytes and
// no more memory than the cap.

#include <cstddef>

namespace tilvern {

inline constexpr int default_art_width = 80;
inline constexpr int max_art_width = 1024;
inline constexpr int max_art_height = 8192;

// The largest art file the editor's import and the converter read whole:
// four times the largest art the readers make, beyond any the scene makes,
// and read in well under a second. A file past it is no art.
inline constexpr std::size_t max_art_file_bytes = std::size_t{64} << 20U;

constexpr bool is_sane_art_width(long width) { return width >= 1 && width <= max_art_width; }

} // namespace tilvern
