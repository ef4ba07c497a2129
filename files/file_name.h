#pragma once
// A path as the system takes it: its own bytes, handed to open() and the
// like as they stand. The system cannot take an empty path or one with a NUL
// byte inside (it would end the name there), so those name no file at all.

#include <string_view>

namespace tilvern {

constexpr bool can_name_a_file(std::string_view path) {
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

} // namespace tilvern
