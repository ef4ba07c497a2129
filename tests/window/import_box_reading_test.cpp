// An import box's text: read as a tool box's is, and held to its range.

#include "window/import_art/import_box_reading.h"

#include <gtest/gtest.h>

using namespace tilvern;

namespace {

// One typed text, the range it is held to, with both ends allowed, and the number expected;
// nullopt means the text is refused.
struct BoxCase {
    const char* text;
    BoxRange range;
    std::optional<int> value;
};

class ReadImportBox : public testing::TestWithParam<BoxCase> {};

TEST_P(ReadImportBox, TakesWholeNumbersInRange) {
    EXPECT_EQ(read_import_box(GetParam().text, GetParam().range), GetParam().value)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadImportBox,
    testing::Values(BoxCase{"0", {0, 79}, 0}, BoxCase{"79", {0, 79}, 79},
                    BoxCase{"80", {0, 79}, std::nullopt}, BoxCase{"-1", {0, 79}, std::nullopt},
                    BoxCase{" 12 ", {0, 79}, 12}, BoxCase{"", {0, 79}, std::nullopt},
                    BoxCase{"x", {0, 79}, std::nullopt}, BoxCase{"1e1", {0, 79}, 10},
                    BoxCase{"2.5", {0, 79}, 2}, BoxCase{"79.4", {0, 79}, 79},
                    BoxCase{"79.5", {0, 79}, std::nullopt}, BoxCase{"-0.4", {0, 79}, 0},
                    BoxCase{"0", {1, 1024}, std::nullopt}, BoxCase{"0.5", {1, 1024}, std::nullopt},
                    BoxCase{"0.6", {1, 1024}, 1}, BoxCase{"1024", {1, 1024}, 1024},
                    BoxCase{"1025", {1, 1024}, std::nullopt}, BoxCase{"0", {0, 0}, 0},
                    BoxCase{"1", {0, 0}, std::nullopt}));

} // namespace
