#pragma once
// A file name's extension, as the formats are told apart by it: the
// letters after the last dot of the path's last part, in lower case, as
// DOS names are often in capitals ("LOGO.ANS").

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tilvern {

// Empty when the name has none; a name that starts with its only dot
// (".ans") has none either.
inline std::string extension_of(std::string_view path) {
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace tilvern
