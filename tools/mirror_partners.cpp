/*
 * Looks a code up from either side of a pair, so flipping twice restores it.
 */
#include "tools/mirror_partners.h"

#include <span>

namespace tilvern {
namespace {

std::uint8_t partner_in(std::span<const MirrorPair> pairs, std::uint8_t code) {
    // The first match wins, so a code must stand in only one pair per table.
    for (const auto& [first, second] : pairs) {
        if (code == first) {
            return second;
        }
        if (code == second) {
            return first;
        }
    }
    return code;
}

} // namespace

std::uint8_t left_right_partner(std::uint8_t code) { return partner_in(left_right_pairs, code); }

std::uint8_t top_bottom_partner(std::uint8_t code) { return partner_in(top_bottom_pairs, code); }

} // namespace tilvern
