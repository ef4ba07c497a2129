#pragma once
// Content made a piece at a time, as a picture many screens tall is drawn
// and compressed a line at a time: it is handed to a sink as it is made,
// so that it is written without ever being held whole.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace tilvern {

// Takes the content's next bytes; false when they could not be written,
// errno telling why.
using ContentSink = std::function<bool(std::string_view bytes)>;

// Hands the whole content to the sink, in order, as often as it is called,
// the same bytes each time; false when the sink refused some, or the
// content could not be made.
using ContentSource = std::function<bool(const ContentSink& sink)>;

// The content of a string, already whole.
inline ContentSource content_of(std::string_view content) {
    return [content](const ContentSink& sink) {
        return content.empty() || sink(content);
    };
}

// How many bytes the source makes; nothing when it fails.
inline std::optional<std::size_t> content_size(const ContentSource& source) {
    std::size_t size = 0;
    const bool made = source([&size](std::string_view bytes) {
        size += bytes.size();
        return true;
    });
    return made ? std::optional<std::size_t>(size) : std::nullopt;
}

} // namespace tilvern
