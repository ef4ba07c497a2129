/*
 * Decides what one pair of characters becomes, with no state between calls. smushed settles blanks
 * first, then stops unless the layout and both widths allow smushing, and only then goes to
 * universal smushing or to the rules. In the lettering, whether there is an answer decides if a
 * letter moves one column further, and the answer itself is the character drawn there.
 */
#include "formats/figlet_smushing.h"

#include <array>
#include <string_view>

namespace tilvern {
namespace {

bool is_one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Universal smushing: a visible character over a blank or a hard blank,
// else the later letter's.
char universally_smushed(char left, char right, const FigletJoin& join) {
    // Blanks never get here, as smushed has dealt with them. Two hard blanks give a hard blank.
    if (left == join.hard_blank) {
        return right;
    }
    if (right == join.hard_blank) {
        return left;
    }
    // Right to left, the later letter stands on the left.
    return join.right_to_left ? left : right;
}

// The rank of a character's class in the hierarchy, -1 outside it.
int hierarchy_rank(char c) {
    // From weakest to strongest; both characters of a class share its rank.
    constexpr std::array<std::string_view, 6> classes = {"|", "/\\", "[]", "{}", "()", "<>"};
    for (std::size_t rank = 0; rank < classes.size(); ++rank) {
        if (is_one_of(c, classes[rank])) {
            return static_cast<int>(rank);
        }
    }
    return -1;
}

std::optional<char> by_hierarchy(char left, char right) {
    const int left_rank = hierarchy_rank(left);
    const int right_rank = hierarchy_rank(right);
    // Two of one class are left to the later rules. '|' (0) with ']' (2) gives ']', but '/' with
    // '\' (both 1) gives nothing here.
    if (left_rank < 0 || right_rank < 0 || left_rank == right_rank) {
        return std::nullopt;
    }
    return left_rank > right_rank ? left : right;
}

std::optional<char> by_underscore(char left, char right) {
    // '_' itself is not in the set, so two underscores can only join by the equal rule.
    constexpr std::string_view over_underscore = "|/\\[]{}()<>";
    if (left == '_' && is_one_of(right, over_underscore)) {
        return right;
    }
    if (right == '_' && is_one_of(left, over_underscore)) {
        return left;
    }
    return std::nullopt;
}

bool is_opposite_pair(char left, char right) {
    constexpr std::array<std::string_view, 6> pairs = {"[]", "][", "{}", "}{", "()", ")("};
    for (const std::string_view pair : pairs) {
        if (left == pair[0] && right == pair[1]) {
            return true;
        }
    }
    return false;
}

std::optional<char> by_big_x(char left, char right) {
    if (left == '/' && right == '\\') {
        return '|';
    }
    if (left == '\\' && right == '/') {
        return 'Y';
    }
    // Only in this order: '<' followed by '>' does not join.
    if (left == '>' && right == '<') {
        return 'X';
    }
    return std::nullopt;
}

// The first rule that is switched on and fits wins, so the order of the tests matters. With rules
// 12, '[' and ']' have the same rank in the hierarchy and so reach the opposite pairs, which give
// '|'.
std::optional<char> by_rules(char left, char right, const FigletJoin& join) {
    const unsigned rules = join.layout.rules;
    if ((rules & figlet_rule::hard_blank) != 0 && left == join.hard_blank &&
        right == join.hard_blank) {
        return left;
    }
    // Keeps hard blanks out of all the rules below. Without it, the equal rule would join two of
    // them even where their own rule is off.
    if (left == join.hard_blank || right == join.hard_blank) {
        return std::nullopt;
    }
    if ((rules & figlet_rule::equal) != 0 && left == right) {
        return left;
    }
    if ((rules & figlet_rule::underscore) != 0) {
        if (const std::optional<char> joined = by_underscore(left, right)) {
            return joined;
        }
    }
    if ((rules & figlet_rule::hierarchy) != 0) {
        if (const std::optional<char> joined = by_hierarchy(left, right)) {
            return joined;
        }
    }
    if ((rules & figlet_rule::opposite_pair) != 0 && is_opposite_pair(left, right)) {
        return '|';
    }
    if ((rules & figlet_rule::big_x) != 0) {
        return by_big_x(left, right);
    }
    return std::nullopt;
}

} // namespace

std::optional<char> smushed(char left, char right, const FigletJoin& join) {
    // Comes before the test of the layout, so a blank gives way under fitting and beside narrow
    // letters too.
    if (left == ' ') {
        return right;
    }
    if (right == ' ') {
        return left;
    }
    if (!join.both_wide || join.layout.spacing != FigletSpacing::smushing) {
        return std::nullopt;
    }
    // No rules means universal smushing; by_rules would find nothing for any pair.
    if (join.layout.rules == 0) {
        return universally_smushed(left, right, join);
    }
    return by_rules(left, right, join);
}

} // namespace tilvern
