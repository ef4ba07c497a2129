/*
 * Tests the packing of two colour numbers into one attribute byte and the way back. Chosen
 * examples pin down which half holds which colour, a loop over the byte values shows that nothing
 * is lost or shared, and the last test fixes the limits of a colour number.
 */
#include "document/attribute.h"

#include <gtest/gtest.h>
#include <set>

namespace tilvern {
namespace {

struct AttributeCase {
    const char* name;
    int attribute;
    int background;
    int foreground;
};

class Attribute : public testing::TestWithParam<AttributeCase> {};

TEST_P(Attribute, HoldsTheBackgroundHighAndTheForegroundLow) {
    const AttributeCase c = GetParam();
    const auto attribute = static_cast<std::uint8_t>(c.attribute);
    // The background counts sixteens and the foreground the rest: 78 is 4 * 16 + 14, so background
    // 4 and foreground 14.
    EXPECT_EQ(background_of(attribute), c.background);
    EXPECT_EQ(foreground_of(attribute), c.foreground);
    EXPECT_EQ(attribute_of(c.background, c.foreground), attribute);
}

INSTANTIATE_TEST_SUITE_P(Colours, Attribute,
                         testing::Values(AttributeCase{"BlackOnBlack", 0, 0, 0},
                                         AttributeCase{"OnlyTheForeground", 15, 0, 15},
                                         AttributeCase{"OnlyTheBackground", 16, 1, 0},
                                         AttributeCase{"LightBlueOnBlue", 25, 1, 9},
                                         AttributeCase{"LightGreenOnGreen", 42, 2, 10},
                                         AttributeCase{"LightYellowOnRed", 78, 4, 14},
                                         // The top bit is the background's, no blink flag.
                                         AttributeCase{"BlackOnGrey", 128, 8, 0},
                                         AttributeCase{"BrightWhiteOnBrightWhite", 255, 15, 15}),
                         [](const testing::TestParamInfo<AttributeCase>& info) {
                             return info.param.name;
                         });

TEST(AttributeWhole, GivesEveryAttributeItsOwnPairOfColours) {
    std::set<std::pair<int, int>> pairs;
    // The counter is an int because a byte would wrap to 0 after 255 and the loop would not end.
    for (int value = 0; value < byte_value_count; ++value) {
        const auto attribute = static_cast<std::uint8_t>(value);
        const int background = background_of(attribute);
        const int foreground = foreground_of(attribute);
        // Both ranges are checked first, so attribute_of below is given colour numbers only.
        ASSERT_TRUE(is_colour(background)) << value;
        ASSERT_TRUE(is_colour(foreground)) << value;
        EXPECT_EQ(attribute_of(background, foreground), attribute) << value;
        pairs.emplace(background, foreground);
    }
    // A set drops duplicates, so a full count means that no two attributes share a pair: 16 * 16 =
    // 256.
    EXPECT_EQ(pairs.size(), std::size_t{byte_value_count});
}

TEST(IsColour, TakesTheSixteenColourNumbersOnly) {
    // Tests both edges from either side, so a limit off by one shows.
    EXPECT_FALSE(is_colour(-1));
    EXPECT_TRUE(is_colour(0));
    EXPECT_TRUE(is_colour(15));
    EXPECT_FALSE(is_colour(16));
}

} // namespace
} // namespace tilvern
