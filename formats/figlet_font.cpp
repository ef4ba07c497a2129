/*
 * Reads a font's text in one forward pass. A single line cursor is handed from step to step: the
 * header line first, then the comment lines, the required letters, the German ones and the tagged
 * ones. No line carries a mark of which step it belongs to, so each step must take exactly its own
 * lines, or all that follow are misread. The header's height tells how many lines a letter takes.
 * The first failure is returned as a message, and the letters read by then are dropped.
 */
#include "formats/figlet_font.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

namespace tilvern {
namespace {

constexpr std::string_view signature = "flf2a";
constexpr int required_first = 32;
constexpr int required_last = 126;
// In the order the letters stand in the file, which is why 223 comes last; sorting them would give
// letters the wrong codes.
constexpr std::array<char32_t, 7> german_codes = {196, 214, 220, 228, 246, 252, 223};
// Bit 7 of a full layout: horizontal smushing; bit 6: horizontal fitting.
constexpr long full_smushing_bit = 128;
constexpr long full_fitting_bit = 64;
// figlet takes an old layout's rules but the hard blanks' rule from it.
constexpr long old_layout_rules = 31;

// The text's lines one by one, each without its line feed.
class Lines {
  public:
    // Holds only a view, so the text must outlive it; a copy is a second cursor that moves on its
    // own.
    explicit Lines(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next() {
        // A line feed at the very end adds no empty line: "a\n" gives "a" and then nothing, while
        // "a\n\nb" gives an empty line in the middle.
        if (rest_.empty()) {
            return std::nullopt;
        }
        const std::size_t end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        // Without the test, npos + 1 would wrap to 0 and the last line would come again for ever.
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        return line;
    }

  private:
    std::string_view rest_;
};

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

// A letter's line without its trailing blanks and its end marks.
std::string_view without_end_marks(std::string_view line) {
    // The blanks go first, so that the carriage return of a CR LF line is not taken for the end
    // mark.
    while (!line.empty() && is_blank(line.back())) {
        line.remove_suffix(1);
    }
    // The mark is whatever character is last, so a font may change it from line to line. "ab@@"
    // becomes "ab", and "@@" becomes an empty row.
    if (!line.empty()) {
        const char end_mark = line.back();
        while (!line.empty() && line.back() == end_mark) {
            line.remove_suffix(1);
        }
    }
    return line;
}

// The whole numbers of a text, separated by blanks, as far as they go; a
// number too large for a long is taken as none.
std::vector<long> numbers_of(std::string_view text) {
    // strtol needs a terminating null, which a view does not promise.
    const std::string copy(text);
    std::vector<long> numbers;
    const char* at = copy.c_str();
    for (;;) {
        char* end = nullptr;
        // strtol sets errno on overflow but never clears it, so an old ERANGE would end the list
        // too early.
        errno = 0;
        const long number = std::strtol(at, &end, 10);
        // When nothing could be read, end stays at the start. "6 5 x 3" gives 6 and 5; the 3 is
        // not reached.
        if (end == at || errno == ERANGE) {
            return numbers;
        }
        numbers.push_back(number);
        at = end;
    }
}

// The code at the start of a code-tagged letter's line, as C reads a
// number: decimal, 0x hexadecimal or 0 octal, with a sign.
std::optional<long> code_of(std::string_view line) {
    const std::string copy(line);
    char* end = nullptr;
    errno = 0;
    // Base 0 picks the base by prefix: "65", "0x41" and "0101" are all 65. What follows the number
    // on the line is ignored.
    const long code = std::strtol(copy.c_str(), &end, 0);
    if (end == copy.c_str() || errno == ERANGE) {
        return std::nullopt;
    }
    return code;
}

struct Header {
    char hard_blank = '$';
    int height = 0;
    long comment_lines = 0;
    FigletLayout layout;
    bool right_to_left = false;
};

// The header, or why not.
Reading<Header> read_header(std::string_view line) {
    // The line must be longer than the signature, as the character after it is the hard blank and
    // is read below without another test.
    if (!line.starts_with(signature) || line.size() <= signature.size()) {
        return Reading<Header>::failed(
            "It is not a FIGlet font: it does not start with \"flf2a\".");
    }
    // After "flf2a$", the numbers "6 5 16 15 11 0 143" mean height 6, old layout 15, 11 comment
    // lines, left to right and full layout 143, which wins over the 15. The first five are
    // required.
    const std::vector<long> numbers = numbers_of(line.substr(signature.size() + 1));
    if (numbers.size() < 5) {
        return Reading<Header>::failed("The FIGlet font's first line lacks its numbers.");
    }
    // Tested while still a long, so that the cast to int below cannot change the value.
    if (numbers[0] < 1 || numbers[0] > max_figlet_height) {
        return Reading<Header>::failed("The FIGlet font's height is not 1 to " +
                                       std::to_string(max_figlet_height) + ".");
    }
    if (numbers[4] < 0) {
        return Reading<Header>::failed("The FIGlet font's count of comment lines is negative.");
    }
    Header header;
    header.hard_blank = line[signature.size()];
    header.height = static_cast<int>(numbers[0]);
    header.comment_lines = numbers[4];
    header.right_to_left = numbers.size() > 5 && numbers[5] == 1;
    header.layout =
        numbers.size() > 6 ? figlet_full_layout(numbers[6]) : figlet_old_layout(numbers[3]);
    return Reading<Header>::read(header);
}

// The next letter's lines, all as wide as the widest; nothing when the text
// ends first.
std::optional<FigletLetter> read_letter(Lines& lines, int height) {
    FigletLetter letter;
    for (int row = 0; row < height; ++row) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) {
            return std::nullopt;
        }
        letter.rows.emplace_back(without_end_marks(*line));
        letter.width = std::max(letter.width, static_cast<int>(letter.rows.back().size()));
    }
    // Padding has to wait until all rows are read, as only then is the width known: rows "ab" and
    // "a" end as "ab" and "a ".
    for (std::string& row : letter.rows) {
        row.resize(static_cast<std::size_t>(letter.width), ' ');
    }
    return letter;
}

std::string broken_off(long code) {
    return "The FIGlet font breaks off in its letter " + std::to_string(code) + ".";
}

} // namespace

FigletLayout figlet_full_layout(long full_layout) {
    // Smushing is tested first, so it wins when both bits are set: 143 is 128 + 15, smushing by
    // rules 15, and 192 is smushing without rules, which is universal.
    if ((full_layout & full_smushing_bit) != 0) {
        return {FigletSpacing::smushing, static_cast<unsigned>(full_layout) & figlet_rule::all};
    }
    if ((full_layout & full_fitting_bit) != 0) {
        return {FigletSpacing::fitting, 0};
    }
    return {FigletSpacing::full_width, 0};
}

FigletLayout figlet_old_layout(long old_layout) {
    if (old_layout < 0) {
        return {FigletSpacing::full_width, 0};
    }
    if (old_layout == 0) {
        return {FigletSpacing::fitting, 0};
    }
    // 63 gives rules 31. 32 gives rules 0, so universal smushing and not fitting, which only 0
    // itself means.
    return {FigletSpacing::smushing, static_cast<unsigned>(old_layout & old_layout_rules)};
}

FigletFont::FigletFont(int height, char hard_blank, FigletLayout layout, bool right_to_left,
                       std::map<char32_t, FigletLetter> letters)
    : height_(height), hard_blank_(hard_blank), layout_(layout), right_to_left_(right_to_left),
      letters_(std::move(letters)) {}

// The pointer is into the font's own map, so it must not be used after the font is gone.
const FigletLetter* FigletFont::letter(char32_t code) const {
    const auto found = letters_.find(code);
    return found == letters_.end() ? nullptr : &found->second;
}

Reading<FigletFont> read_figlet_font(std::string_view text) {
    Lines lines(text);
    // An empty text has no first line; the empty view then fails as a header that lacks the
    // signature.
    const Reading<Header> header = read_header(lines.next().value_or(""));
    if (!header.succeeded()) {
        return Reading<FigletFont>::failed(header.why_not());
    }
    const Header& h = header.value();
    // The count has no upper limit, but the loop ends at the latest when the text does.
    for (long comment = 0; comment < h.comment_lines; ++comment) {
        if (!lines.next()) {
            return Reading<FigletFont>::failed("The FIGlet font ends in its comment.");
        }
    }
    std::map<char32_t, FigletLetter> letters;
    for (int code = required_first; code <= required_last; ++code) {
        std::optional<FigletLetter> letter = read_letter(lines, h.height);
        if (!letter) {
            return Reading<FigletFont>::failed(broken_off(code));
        }
        letters.emplace(static_cast<char32_t>(code), std::move(*letter));
    }
    for (const char32_t code : german_codes) {
        // Looks ahead through a copy, so no line is used up. The font may end between two letters
        // here, but read_letter gives nothing for that and for a letter cut short alike; this test
        // tells them apart.
        if (!Lines(lines).next()) {
            break;
        }
        std::optional<FigletLetter> letter = read_letter(lines, h.height);
        if (!letter) {
            return Reading<FigletFont>::failed(broken_off(code));
        }
        letters.insert_or_assign(code, std::move(*letter));
    }
    while (const std::optional<std::string_view> tag = lines.next()) {
        // A line without a code, even an empty one, ends the reading without refusing the font;
        // what follows it is ignored.
        const std::optional<long> code = code_of(*tag);
        if (!code) {
            break;
        }
        // Read before the code's range is looked at: a letter that is not kept must still use up
        // its lines, or its rows would be taken for tags.
        std::optional<FigletLetter> letter = read_letter(lines, h.height);
        if (!letter) {
            return Reading<FigletFont>::failed(broken_off(*code));
        }
        // Unicode's range. A letter tagged -1 is read and dropped; code 0 is kept, as
        // figlet_lettering draws it for codes the font lacks.
        if (*code >= 0 && *code <= 0x10FFFF) {
            letters.insert_or_assign(static_cast<char32_t>(*code), std::move(*letter));
        }
    }
    return Reading<FigletFont>::read(
        FigletFont(h.height, h.hard_blank, h.layout, h.right_to_left, std::move(letters)));
}

} // namespace tilvern
