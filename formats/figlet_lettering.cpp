#include "formats/figlet_lettering.h"

#include "formats/figlet_smushing.h"

#include <algorithm>
#include <vector>

namespace tilvern {
namespace {

const FigletLetter no_letter;

// The line as figlet builds it, one row of bytes for each of the font's
// rows, all as wide as the line.
class FigletLine {
  public:
    explicit FigletLine(const FigletFont& font)
        : font_(font), rows_(static_cast<std::size_t>(font.height())) {}

    void add(const FigletLetter& letter) {
        const FigletJoin join{font_.layout(), font_.hard_blank(), font_.right_to_left(),
                              previous_width_ >= 2 && letter.width >= 2};
        const int overlap = overlap_with(letter, join);
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::string& drawn = row < letter.rows.size() ? letter.rows[row] : no_row();
            rows_[row] = font_.right_to_left() ? joined(drawn, rows_[row], overlap, join)
                                               : joined(rows_[row], drawn, overlap, join);
        }
        previous_width_ = letter.width;
    }

    Lettering lettering(std::uint8_t attribute) const {
        const int width = rows_.empty() ? 0 : static_cast<int>(rows_.front().size());
        Lettering lettering(width, font_.height());
        for (int y = 0; y < lettering.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const char c = rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (c == ' ') {
                    continue;
                }
                lettering.at(x, y) = drawn_cell(
                    c == font_.hard_blank() ? 32 : static_cast<std::uint8_t>(c), attribute);
            }
        }
        return lettering;
    }

  private:
    static const std::string& no_row() {
        static const std::string empty;
        return empty;
    }

    // The columns the letter may move over the line: the fewest of any row.
    int overlap_with(const FigletLetter& letter, const FigletJoin& join) const {
        if (join.layout.spacing == FigletSpacing::full_width) {
            return 0;
        }
        int overlap = letter.width;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            const std::string& drawn = row < letter.rows.size() ? letter.rows[row] : no_row();
            overlap =
                std::min(overlap, font_.right_to_left() ? row_overlap(drawn, rows_[row], join)
                                                        : row_overlap(rows_[row], drawn, join));
        }
        return overlap;
    }

    // How far `right` may move over `left` in one row: over the blanks at
    // the end of left and the start of right, and a column more where the
    // two characters that then touch may smush, or where left has nothing
    // to touch.
    static int row_overlap(const std::string& left, const std::string& right,
                           const FigletJoin& join) {
        const int left_size = static_cast<int>(left.size());
        int left_end = left_size;
        while (left_end > 0 && (left_end == left_size || left[left_end] == ' ')) {
            --left_end;
        }
        const char left_char = left_end < left_size ? left[left_end] : '\0';
        const std::size_t right_start = std::min(right.find_first_not_of(' '), right.size());
        const char right_char = right_start < right.size() ? right[right_start] : '\0';

        int overlap = static_cast<int>(right_start) + left_size - 1 - left_end;
        if (left_char == '\0' || left_char == ' ') {
            ++overlap;
        } else if (right_char != '\0' && smushed(left_char, right_char, join)) {
            ++overlap;
        }
        return overlap;
    }

    // `right` moved `overlap` columns over `left`, the characters in those
    // columns smushed. As in figlet, the line is as wide as the two less the
    // overlap: where right moves past left's start, right's first columns
    // are dropped, and where past right's end, left's last ones.
    static std::string joined(const std::string& left, const std::string& right, int overlap,
                              const FigletJoin& join) {
        const int left_size = static_cast<int>(left.size());
        const int right_size = static_cast<int>(right.size());
        const int start = left_size - overlap;
        const int width = std::max(0, start + right_size);
        std::string line(static_cast<std::size_t>(width), ' ');
        for (int p = 0; p < width; ++p) {
            const bool under_left = p < left_size;
            const bool under_right = p >= start;
            const char l = under_left ? left[static_cast<std::size_t>(p)] : ' ';
            const char r = under_right ? right[static_cast<std::size_t>(p - start)] : ' ';
            line[static_cast<std::size_t>(p)] =
                under_left && under_right ? smushed(l, r, join).value_or(l) : (under_left ? l : r);
        }
        return line;
    }

    const FigletFont& font_;
    std::vector<std::string> rows_;
    int previous_width_ = 0;
};

} // namespace

Lettering figlet_lettering(const FigletFont& font, std::u32string_view line,
                           std::uint8_t attribute) {
    FigletLine drawn(font);
    std::u32string lacking;
    for (const char32_t code : line) {
        const FigletLetter* letter = font.letter(code);
        if (letter == nullptr) {
            lacking.push_back(code);
            letter = font.letter(0);
        }
        drawn.add(letter == nullptr ? no_letter : *letter);
    }
    Lettering lettering = drawn.lettering(attribute);
    for (const char32_t code : lacking) {
        lettering.note_lacking(code);
    }
    return lettering;
}

} // namespace tilvern
