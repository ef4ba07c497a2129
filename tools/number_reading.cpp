#include "tools/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tilvern {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view without_blanks_around(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The pieces of a number's text, each a view into it.
struct NumberText {
    bool negative = false;
    std::string_view magnitude;       // everything after the sign
    std::string_view integer_digits;  // before the point
    std::string_view fraction_digits; // after the point
    std::string_view exponent;        // its optional sign and digits; empty when none
};

// Takes the longest run of digits from the front of text.
std::string_view take_digits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && is_digit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Splits text (already without the blanks around it) by the grammar of a
// number; nothing when the text does not follow it to its end.
std::optional<NumberText> split_number(std::string_view text) {
    NumberText number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    number.magnitude = text;
    number.integer_digits = take_digits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        number.fraction_digits = take_digits(text);
    }
    if (number.integer_digits.empty() && number.fraction_digits.empty()) {
        return std::nullopt;
    }
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        number.exponent = text;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            text.remove_prefix(1);
        }
        if (take_digits(text).empty()) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return number;
}

// Far beyond any exponent a double can reach; counts are clamped to it so
// that no text, however long, overflows the arithmetic below.
constexpr long long order_clamp = 1'000'000'000;

long long clamped(long long value) {
    return value > order_clamp ? order_clamp : (value < -order_clamp ? -order_clamp : value);
}

long long exponent_value(std::string_view exponent) {
    if (exponent.empty()) {
        return 0;
    }
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '+' || exponent.front() == '-') {
        exponent.remove_prefix(1);
    }
    long long value = 0;
    for (const char digit : exponent) {
        value = clamped(value * 10 + (digit - '0'));
    }
    return negative ? -value : value;
}

// Where the leading digit of a number that is not zero stands: above 0 for
// numbers of 1 and more, 0 or below for smaller ones. Only its sign is used,
// to tell a number too large for a double from one too small.
long long decimal_order(const NumberText& number) {
    const std::size_t integer_start = number.integer_digits.find_first_not_of('0');
    long long order = 0;
    if (integer_start != std::string_view::npos) {
        order = clamped(static_cast<long long>(number.integer_digits.size() - integer_start));
    } else {
        const std::size_t fraction_start = number.fraction_digits.find_first_not_of('0');
        order = -clamped(static_cast<long long>(fraction_start));
    }
    return clamped(order + exponent_value(number.exponent));
}

bool is_in_range(double number, int limit) { return number > -1.0 && number < limit; }

} // namespace

std::optional<double> read_number(std::string_view text) {
    const std::optional<NumberText> number = split_number(without_blanks_around(text));
    if (!number) {
        return std::nullopt;
    }
    // The grammar is checked above, so from_chars only converts: its own
    // extra forms (inf, nan) can no longer reach it.
    const std::string_view magnitude_text = number->magnitude;
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(
        magnitude_text.data(), magnitude_text.data() + magnitude_text.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        magnitude = decimal_order(*number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != magnitude_text.data() + magnitude_text.size()) {
        return std::nullopt;
    }
    return number->negative ? -magnitude : magnitude;
}

double round_half_even(double number) {
    if (!std::isfinite(number)) {
        return number;
    }
    const double below = std::floor(number);
    const double fraction = number - below; // exact for every double
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

bool is_number_in_range(std::string_view text, int limit) {
    const std::optional<double> number = read_number(text);
    return number && is_in_range(*number, limit);
}

std::optional<int> read_box_value(std::string_view text, int limit) {
    const std::optional<double> number = read_number(text);
    if (!number || !is_in_range(*number, limit)) {
        return std::nullopt;
    }
    const double rounded = round_half_even(*number);
    if (rounded < 0.0 || rounded >= limit) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

} // namespace tilvern
