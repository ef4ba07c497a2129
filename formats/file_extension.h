#pragma once
// A file name's extension, as the formats are told apart by it: the
// letters after the last dot of the path's last part, in lower case, as
// DOS names are often in capitals ("LOGO.ANS"); and the name without it.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tilvern {

// The path's last part, split at its extension's dot. A name that starts
// with its only dot (".ans") has no extension, and neither has a folder's
// dot ("art.d/end").
struct NameParts {
    std::string_view name;
    std::size_t dot = std::string_view::npos; // in name; npos when none
};

inline NameParts name_parts(std::string_view path) {
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    return {name, dot == 0 ? std::string_view::npos : dot};
}

// Empty when the name has none.
inline std::string extension_of(std::string_view path) {
    const NameParts parts = name_parts(path);
    if (parts.dot == std::string_view::npos) {
        return {};
    }
    std::string extension(parts.name.substr(parts.dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// As it stands: "art/LOGO.ANS" is "LOGO"; a name without an extension is
// whole (".ans", "end").
inline std::string_view name_without_extension(std::string_view path) {
    const NameParts parts = name_parts(path);
    return parts.name.substr(0, parts.dot);
}

} // namespace tilvern
