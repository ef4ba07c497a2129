/*
 * Turns box texts into a character code, two colours or a warning, and formats colours for
 * display. Picking and splitting use the rounded number, while the copy checks test the number as
 * typed. No state is kept between calls.
 */
#include "tools/picker_rules.h"

#include "document/attribute.h"
#include "tools/number_reading.h"

#include <cassert>

namespace tilvern {
namespace {

constexpr const char* wrong_character_value = "Wrong character value!";
constexpr const char* wrong_colour_value = "Wrong colour value!";

// Accepts some texts that picking refuses: "255.7" is below 256 and passes here, but
// read_box_value rounds it to 256 and gives nothing.
std::optional<std::string> check_copy(std::string_view text, const char* warning) {
    if (is_number_in_range(text, byte_value_count)) {
        return std::nullopt;
    }
    return std::string(warning);
}

} // namespace

std::string colour_text(int background, int foreground) {
    return std::to_string(int{attribute_of(background, foreground)});
}

char hex_digit(int colour) {
    // The colour is used directly as an index, so it must be 0..15; builds with NDEBUG drop this
    // check.
    assert(is_colour(colour));
    return "0123456789ABCDEF"[colour];
}

CharacterPick pick_character(std::string_view character_box_text) {
    const std::optional<int> code = read_box_value(character_box_text, byte_value_count);
    if (!code) {
        return {wrong_character_value};
    }
    return {std::nullopt, static_cast<std::uint8_t>(*code)};
}

ColourSplit split_colour(std::string_view colour_box_text) {
    const std::optional<int> attribute = read_box_value(colour_box_text, byte_value_count);
    if (!attribute) {
        return {wrong_colour_value};
    }
    // The value is already within 0..255, so the cast loses nothing: 30 gives background 1 and
    // foreground 14.
    const auto byte = static_cast<std::uint8_t>(*attribute);
    return {std::nullopt, background_of(byte), foreground_of(byte)};
}

std::optional<std::string> check_chr_copy(std::string_view character_box_text) {
    return check_copy(character_box_text, wrong_character_value);
}

std::optional<std::string> check_clr_copy(std::string_view colour_box_text) {
    return check_copy(colour_box_text, wrong_colour_value);
}

} // namespace tilvern
