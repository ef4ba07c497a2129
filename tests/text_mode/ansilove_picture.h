#pragma once
// ansilove (Debian package), the scene's renderer, as an oracle: its
// picture of a file's bytes drawn with the options given, decoded to RGB;
// and the screen as the raw text-mode memory copy it reads as binary text.

#include "document/screen_snapshot.h"
#include "picture_reading.h"
#include "tests/convert/scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tilvern::ansilove_oracle {

inline constexpr const char* ansilove = "/usr/bin/ansilove";

inline bool installed() { return std::filesystem::exists(ansilove); }

// ansilove's picture of the file `name` holding `bytes`, drawn by
// `ansilove -q <options>`: nothing when it fails.
inline std::optional<RgbPicture> picture_of(const std::vector<std::uint8_t>& bytes,
                                            const std::string& name, const std::string& options) {
    const convert_testing::ScratchFolder folder;
    if (!folder.made() || !convert_testing::write_bytes(folder.file(name), bytes)) {
        return std::nullopt;
    }
    const std::string command = std::string(ansilove) + " -q " + options + " -o '" +
                                folder.file("picture.png") + "' '" + folder.file(name) +
                                "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> png =
        convert_testing::read_bytes(folder.file("picture.png"));
    return png ? picture_reading::decoded_png(*png) : std::nullopt;
}

// Each cell's character and attribute in turn, row after row.
inline std::vector<std::uint8_t> binary_text_of(const ScreenSnapshot& screen) {
    std::vector<std::uint8_t> bytes;
    for (int offset = 0; offset < cell_count; ++offset) {
        bytes.push_back(screen.screen_chr.bytes()[static_cast<std::size_t>(offset)]);
        bytes.push_back(screen.screen_clr.bytes()[static_cast<std::size_t>(offset)]);
    }
    return bytes;
}

} // namespace tilvern::ansilove_oracle
