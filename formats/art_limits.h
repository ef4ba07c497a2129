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

namespace tilvern {

inline constexpr int default_art_width = 80;
inline constexpr int max_art_width = 1024;
inline constexpr int max_art_height = 8192;

constexpr bool is_sane_art_width(long width) { return width >= 1 && width <= max_art_width; }

} // namespace tilvern
