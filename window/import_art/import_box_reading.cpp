/*
 * Passes range.high + 1 as the limit so that high itself is accepted, then refuses values under
 * range.low.
 */
#include "window/import_art/import_box_reading.h"

#include "tools/number_reading.h"

namespace tilvern {

std::optional<int> read_import_box(std::string_view text, BoxRange range) {
    const std::optional<int> value = read_box_value(text, range.high + 1);
    if (!value || *value < range.low) {
        return std::nullopt;
    }
    return value;
}

} // namespace tilvern
