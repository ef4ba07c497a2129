// The number reading against the grammar of a number written down here on
// its own, as a regular expression: any text is a number exactly when the
// expression matches it, its value is the one the C library reads from it,
// and a box accepts it exactly when that value lies within the box's range
// and rounds, half to even, to a value inside it.

#include "document/attribute.h"
#include "document/plane.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "tools/number_reading.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

// Blanks, an optional sign, digits with an optional point (at least one digit
// on one side of it), an optional exponent, blanks.
bool matches_number_grammar(const std::string& text) {
    static const std::regex grammar(
        R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)");
    return std::regex_match(text, grammar);
}

// What the C library reads from a text the grammar accepts. Its other forms
// (inf, nan, hexadecimal) cannot occur in such a text, and the process keeps
// the "C" locale, so the point is the decimal point.
double c_library_value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Too large a number reads as an infinity of its sign; a number too small for
// a normal double may read as zero instead of the nearest tiny double.
bool is_value_of(double read, double expected) {
    if (std::fabs(expected) < DBL_MIN) {
        return read == expected || read == 0.0;
    }
    return read == expected;
}

// The C library's own rounding to the nearest whole number, which in the
// default rounding mode takes a half to the even neighbour.
double rounded_half_even(double number) { return std::nearbyint(number); }

void check_box(std::string_view text, const std::optional<double>& number, int limit) {
    const bool in_range = number && *number > -1.0 && *number < limit;
    TILVERN_FUZZ_CHECK(tilvern::is_number_in_range(text, limit) == in_range);

    std::optional<int> expected;
    if (in_range) {
        const double rounded = rounded_half_even(*number);
        if (rounded >= 0.0 && rounded < limit) {
            expected = static_cast<int>(rounded);
        }
    }
    TILVERN_FUZZ_CHECK(tilvern::read_box_value(text, limit) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = tilvern::fuzz::as_text(data, size);
    const std::string text_copy(text);
    const bool is_number = matches_number_grammar(text_copy);

    const std::optional<double> number = tilvern::read_number(text);
    TILVERN_FUZZ_CHECK(number.has_value() == is_number);
    if (number) {
        TILVERN_FUZZ_CHECK(!std::isnan(*number));
        TILVERN_FUZZ_CHECK(is_value_of(*number, c_library_value(text_copy)));
        if (std::isfinite(*number)) {
            TILVERN_FUZZ_CHECK(tilvern::round_half_even(*number) == rounded_half_even(*number));
        } else {
            TILVERN_FUZZ_CHECK(tilvern::round_half_even(*number) == *number);
        }
    }

    // The limits of the chr and clr boxes, the x boxes and the y boxes.
    for (const int limit :
         {tilvern::byte_value_count, tilvern::screen_width, tilvern::screen_height}) {
        check_box(text, number, limit);
    }
    return 0;
}
