#pragma once
// An import box's text read as the tool boxes read theirs
// (tools/number_reading.h), and held to the box's range.

#include "art_files/import_boxes.h"

#include <optional>
#include <string_view>

namespace tilvern {

// The box's number, or nothing when it holds no whole number in range.
std::optional<int> read_import_box(std::string_view text, BoxRange range);

} // namespace tilvern
