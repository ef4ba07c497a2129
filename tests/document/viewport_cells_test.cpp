/*
 * Checks where the view starts when it has to show a given cell: centred on that cell, but stopped
 * at the edges of the grid. The cases all run through one parameterised test.
 */
#include "document/viewport_cells.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

struct OriginCase {
    const char* name;
    Cell cell;
    Cell origin;
};

class OriginShowing : public testing::TestWithParam<OriginCase> {};

TEST_P(OriginShowing, CentresTheCellAsFarAsTheEdgesLet) {
    EXPECT_EQ(origin_showing(GetParam().cell), GetParam().origin);
}

// A centred cell lies 7 columns and 3 rows into the view, so {40, 11} gives {33, 8}. {8, 4} is the
// first to move the origin, and {72, 19} already reaches the last one, {65, 16}.
INSTANTIATE_TEST_SUITE_P(
    Cells, OriginShowing,
    testing::Values(OriginCase{"top_left_corner", {0, 0}, {0, 0}},
                    OriginCase{"top_right_corner", {79, 0}, {65, 0}},
                    OriginCase{"bottom_left_corner", {0, 22}, {0, 16}},
                    OriginCase{"bottom_right_corner", {79, 22}, {65, 16}},
                    OriginCase{"middle", {40, 11}, {33, 8}},
                    OriginCase{"first_centred", {7, 3}, {0, 0}},
                    OriginCase{"one_past_the_first_centred", {8, 4}, {1, 1}},
                    OriginCase{"last_centred", {72, 19}, {65, 16}},
                    OriginCase{"one_before_the_last_centred", {71, 18}, {64, 15}}),
    [](const testing::TestParamInfo<OriginCase>& info) { return info.param.name; });

} // namespace
} // namespace tilvern
