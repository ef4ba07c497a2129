/*
 * Maps each colour byte through blink_attribute() into a new plane, so the plane passed in stays
 * unchanged.
 */
#include "document/blinking.h"

#include <algorithm>

namespace tilvern {

Plane blink_plane(const Plane& clr, BlinkPhase phase) {
    Plane shown;
    std::transform(clr.bytes().begin(), clr.bytes().end(), shown.bytes().begin(),
                   [phase](std::uint8_t attribute) { return blink_attribute(attribute, phase); });
    return shown;
}

} // namespace tilvern
