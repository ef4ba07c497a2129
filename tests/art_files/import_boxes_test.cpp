// The import window's boxes: each read as a tool box is, in its own range,
// and the cells they take.

#include "art_files/import_boxes.h"

#include <gtest/gtest.h>

using namespace tilvern;

namespace {

// An empty value means that the box must refuse the text.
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

TEST(ImportRanges, AreTheArtsCellsAndTheScreens) {
    // Ranges include both ends and count from 0, so 160 columns give 0 to 159 and 1000 rows 0 to
    // 999. The ranges for the place on the screen and for the width do not depend on the art.
    const Art art(160, 1000, ArtFormat::binary_text);
    EXPECT_EQ(from_column_range(art), (BoxRange{0, 159}));
    EXPECT_EQ(from_row_range(art), (BoxRange{0, 999}));
    EXPECT_EQ(to_column_range(), (BoxRange{0, 79}));
    EXPECT_EQ(to_row_range(), (BoxRange{0, 22}));
    EXPECT_EQ(width_range(), (BoxRange{1, 1024}));
    // Art without rows still takes its row 0, and gives nothing.
    EXPECT_EQ(from_row_range(Art(80, 0, ArtFormat::ansi)), (BoxRange{0, 0}));
}

TEST(RefusalText, NamesTheRange) {
    EXPECT_EQ(refusal_text({0, 79}), "Not a whole number from 0 to 79.");
    EXPECT_EQ(refusal_text({1, 1024}), "Not a whole number from 1 to 1024.");
}

// The first position is in the art, the second on the screen. The area expected is in the art's
// cells, so it starts at the first position.
struct TakenCase {
    int art_width;
    int art_height;
    CellPosition from;
    CellPosition to;
    ArtArea taken;
};

class CellsTaken : public testing::TestWithParam<TakenCase> {};

TEST_P(CellsTaken, ReachAsFarAsArtAndScreenBoth) {
    const TakenCase& c = GetParam();
    EXPECT_EQ(cells_taken(Art(c.art_width, c.art_height, ArtFormat::ansi), c.from, c.to), c.taken);
}

// Each side is the smaller of what is left of the art and of the screen. For art of 160 by 100
// taken from (40, 50) to (10, 2), the width is the smaller of 120 and 70, and the height the
// smaller of 50 and 21. With the screen's last cell as the target, one cell is taken. Art without
// rows keeps its width of 80 and gets height 0.
INSTANTIATE_TEST_SUITE_P(Places, CellsTaken,
                         testing::Values(TakenCase{80, 25, {0, 0}, {0, 0}, {0, 0, 80, 23}},
                                         TakenCase{80, 25, {0, 3}, {0, 0}, {0, 3, 80, 22}},
                                         TakenCase{80, 25, {0, 0}, {0, 5}, {0, 0, 80, 18}},
                                         TakenCase{160, 100, {40, 50}, {10, 2}, {40, 50, 70, 21}},
                                         TakenCase{160, 100, {150, 99}, {0, 0}, {150, 99, 10, 1}},
                                         TakenCase{40, 8, {0, 0}, {79, 22}, {0, 0, 1, 1}},
                                         TakenCase{40, 8, {0, 0}, {20, 10}, {0, 0, 40, 8}},
                                         TakenCase{80, 0, {0, 0}, {0, 0}, {0, 0, 80, 0}}));

} // namespace
