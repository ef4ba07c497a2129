// The import window's boxes: their ranges, and the cells they take.

#include "art_files/import_boxes.h"

#include <gtest/gtest.h>

using namespace tilvern;

namespace {

TEST(ImportRanges, AreTheArtsCellsAndTheScreens) {
    // Both ends of a range are included. Positions count from 0 and sizes from 1, so 160 columns
    // give 0 to 159 for the corner but 1 to 160 for the number of columns.
    const Art art(160, 1000, FileFormat::binary_text);
    EXPECT_EQ(from_column_range(art), (BoxRange{0, 159}));
    EXPECT_EQ(from_row_range(art), (BoxRange{0, 999}));
    EXPECT_EQ(to_column_range(), (BoxRange{0, 79}));
    EXPECT_EQ(to_row_range(), (BoxRange{0, 22}));
    EXPECT_EQ(width_range(), (BoxRange{1, 1024}));
    EXPECT_EQ(columns_range(art), (BoxRange{1, 160}));
    EXPECT_EQ(rows_range(art), (BoxRange{1, 1000}));
    // Without rows the lower end drops to 0 as well; a range from 1 to 0 would accept no number.
    EXPECT_EQ(rows_range(Art(80, 0, FileFormat::ansi)), (BoxRange{0, 0}));
    // Art without rows still takes its row 0, and gives nothing.
    EXPECT_EQ(from_row_range(Art(80, 0, FileFormat::ansi)), (BoxRange{0, 0}));
}

TEST(RefusalText, NamesTheRange) {
    EXPECT_EQ(refusal_text({0, 79}), "Not a whole number from 0 to 79.");
    EXPECT_EQ(refusal_text({1, 1024}), "Not a whole number from 1 to 1024.");
}

// Where a case leaves out most, it is a whole screen, so only the art and the screen limit the
// result.
struct TakenCase {
    int art_width;
    int art_height;
    CellPosition from;
    CellPosition to;
    ArtArea taken;
    CellCount most{screen_width, screen_height};
};

class CellsTaken : public testing::TestWithParam<TakenCase> {};

TEST_P(CellsTaken, ReachAsFarAsArtAndScreenBoth) {
    const TakenCase& c = GetParam();
    EXPECT_EQ(cells_taken(Art(c.art_width, c.art_height, FileFormat::ansi), c.from, c.to, c.most),
              c.taken);
}

// Each side is the least of what the art has left, what the screen has left and what was asked
// for. From (40, 50) to (10, 2) on 160 by 100 art, the width is the lesser of 120 and 70 and the
// height the lesser of 50 and 21. Art without rows still gives its width, with a height of 0.
INSTANTIATE_TEST_SUITE_P(
    Places, CellsTaken,
    testing::Values(TakenCase{80, 25, {0, 0}, {0, 0}, {0, 0, 80, 23}},
                    TakenCase{80, 25, {0, 3}, {0, 0}, {0, 3, 80, 22}},
                    TakenCase{80, 25, {0, 0}, {0, 5}, {0, 0, 80, 18}},
                    TakenCase{160, 100, {40, 50}, {10, 2}, {40, 50, 70, 21}},
                    TakenCase{160, 100, {150, 99}, {0, 0}, {150, 99, 10, 1}},
                    TakenCase{40, 8, {0, 0}, {79, 22}, {0, 0, 1, 1}},
                    TakenCase{40, 8, {0, 0}, {20, 10}, {0, 0, 40, 8}},
                    TakenCase{80, 0, {0, 0}, {0, 0}, {0, 0, 80, 0}},
                    // As many columns and rows as asked for,
                    // where the art and the screen reach that far.
                    TakenCase{80, 25, {0, 0}, {0, 0}, {0, 0, 10, 3}, {10, 3}},
                    TakenCase{80, 25, {75, 0}, {0, 0}, {75, 0, 5, 3}, {10, 3}},
                    TakenCase{80, 25, {0, 0}, {75, 21}, {0, 0, 5, 2}, {10, 3}},
                    TakenCase{80, 25, {4, 4}, {0, 0}, {4, 4, 80 - 4, 21}, {80, 25}}));

} // namespace
