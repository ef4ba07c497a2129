#pragma once
// A FIGlet font (.flf), read from its text. The first line is "flf2a", the
// hard blank character at once, then blank-separated numbers: the height of
// every letter, the baseline, the longest line, the old layout, the count of
// comment lines that follow, and optionally the print direction, the full
// layout and the count of code-tagged letters. Then the letters, each
// `height` lines: first the codes 32 to 126, which every font has, then the
// German 196, 214, 220, 228, 246, 252 and 223 where the font goes on, then
// letters each after a line starting with its code (decimal, 0x hex or 0
// octal; a later one of a code wins). A letter's lines lose their trailing
// blanks and then every copy of their last character, the end mark.
//
// A font whose first line is no such header, or whose letters break off
// before the last required one ends (or in the middle of any other), is
// refused whole.

#include "formats/reading.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

// How the letters of a line come together, horizontally.
enum class FigletSpacing {
    full_width, // each letter as wide as it is drawn
    fitting,    // moved together until they touch
    smushing,   // moved one column further, where the rules let two touching
                // characters become one
};

// The smushing rules, as the layout's bits give them. With none of them,
// smushing is universal: the later letter's character wins over the
// earlier's, any visible one over a blank or hard blank.
namespace figlet_rule {
inline constexpr unsigned equal = 1;         // two equal characters: one of them
inline constexpr unsigned underscore = 2;    // _ under | / \ [ ] { } ( ) < >: the other
inline constexpr unsigned hierarchy = 4;     // of | /\ [] {} () <>, the later class
inline constexpr unsigned opposite_pair = 8; // [] ][ {} }{ () )(: |
inline constexpr unsigned big_x = 16;        // /\ gives |, \/ gives Y, >< gives X
inline constexpr unsigned hard_blank = 32;   // two hard blanks: one
inline constexpr unsigned all = 63;
} // namespace figlet_rule

struct FigletLayout {
    FigletSpacing spacing = FigletSpacing::full_width;
    unsigned rules = 0; // figlet_rule bits, when smushing

    friend bool operator==(const FigletLayout&, const FigletLayout&) = default;
};

// The layout of a full layout number, which rules over the old one where the
// header gives it: bit 7 smushing by bits 0-5's rules, else bit 6 fitting,
// else full width.
FigletLayout figlet_full_layout(long full_layout);
// The layout of an old layout number alone: -1 full width, 0 fitting, 1-63
// smushing by its rules.
FigletLayout figlet_old_layout(long old_layout);

// A letter: `height` rows of byte characters, all `width` wide.
struct FigletLetter {
    int width = 0;
    std::vector<std::string> rows;
};

class FigletFont {
  public:
    FigletFont(int height, char hard_blank, FigletLayout layout, bool right_to_left,
               std::map<char32_t, FigletLetter> letters);

    int height() const { return height_; }
    // Drawn as a blank, but never smushed away as one.
    char hard_blank() const { return hard_blank_; }
    FigletLayout layout() const { return layout_; }
    // Print direction 1: each letter goes to the left of the one before.
    bool right_to_left() const { return right_to_left_; }
    // The letter of a code, or null when the font has none.
    const FigletLetter* letter(char32_t code) const;

  private:
    int height_;
    char hard_blank_;
    FigletLayout layout_;
    bool right_to_left_;
    std::map<char32_t, FigletLetter> letters_;
};

// Taller than any font made; a taller one is refused.
inline constexpr int max_figlet_height = 256;

Reading<FigletFont> read_figlet_font(std::string_view text);

} // namespace tilvern
