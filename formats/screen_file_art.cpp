/*
 * Turns a screen file's bytes into art and back, with a ScreenSnapshot as the step between in both
 * directions.
 */
#include "formats/screen_file_art.h"

#include "document/screen_file.h"
#include "formats/screen_art.h"

#include <algorithm>

namespace tilvern {

ArtReading read_screen_art(std::span<const std::uint8_t> file) {
    ScreenFileBytes bytes{};
    // The smaller size keeps the copy inside both ranges, and the array is already zeroed for a
    // short file.
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    const ScreenSnapshot screen = screen_of(bytes);
    return ArtReading::read(art_of_screen(screen.screen_chr, screen.screen_clr));
}

std::vector<std::uint8_t> write_screen_art(const Art& art) {
    const ScreenFileBytes bytes = screen_file_bytes(screen_of_art(art));
    return {bytes.begin(), bytes.end()};
}

} // namespace tilvern
