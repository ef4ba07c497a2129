#pragma once
// What a font reader returns: what it read, or why the bytes could not be
// read so.

#include <optional>
#include <string>
#include <utility>

namespace tilvern {

template <typename Value> class Reading {
  public:
    static Reading read(Value value) { return Reading(std::move(value), {}); }
    static Reading failed(std::string why) { return Reading(std::nullopt, std::move(why)); }

    bool succeeded() const { return value_.has_value(); }
    // Only once succeeded.
    const Value& value() const& { return *value_; }
    Value&& value() && { return std::move(*value_); }
    // Only once failed: a sentence for the user.
    const std::string& why_not() const { return why_not_; }

  private:
    Reading(std::optional<Value> value, std::string why_not)
        : value_(std::move(value)), why_not_(std::move(why_not)) {}

    std::optional<Value> value_;
    std::string why_not_;
};

} // namespace tilvern
