#pragma once
// What a reader returns: the art, or why the bytes could not be read as art.

#include "formats/art.h"

#include <optional>
#include <string>
#include <utility>

namespace tilvern {

class ArtReading {
  public:
    static ArtReading read(Art art) { return ArtReading(std::move(art), {}); }
    static ArtReading failed(std::string why) { return ArtReading(std::nullopt, std::move(why)); }

    bool succeeded() const { return art_.has_value(); }
    // Only once succeeded.
    const Art& art() const& { return *art_; }
    Art&& art() && { return std::move(*art_); }
    // Only once failed: a sentence for the user.
    const std::string& why_not() const { return why_not_; }

  private:
    ArtReading(std::optional<Art> art, std::string why_not)
        : art_(std::move(art)), why_not_(std::move(why_not)) {}

    std::optional<Art> art_;
    std::string why_not_;
};

} // namespace tilvern
