// The cells of a paint stroke between two pointer positions: checked against
// what a line of cells must be, whatever way it is drawn, and a few short
// lines cell for cell.

#include "tools/stroke_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tilvern {

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

namespace {

struct Stroke {
    Cell first;
    Cell last;
};

void PrintTo(const Stroke& stroke, std::ostream* out) {
    *out << "(" << stroke.first.x << ", " << stroke.first.y << ") to (" << stroke.last.x << ", "
         << stroke.last.y << ")";
}

class StrokeCells : public testing::TestWithParam<Stroke> {};

// Starts and ends where the stroke does, each cell touching the one before
// (at a side or a corner) and none twice, so that it is as short as a line
// without gaps can be: one cell for each column or row of the longer side.
TEST_P(StrokeCells, RunWithoutGapsFromTheFirstCellToTheLast) {
    const auto [first, last] = GetParam();
    const std::vector<Cell> cells = stroke_cells(first, last);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), first);
    EXPECT_EQ(cells.back(), last);
    const int longer_side = std::max(std::abs(last.x - first.x), std::abs(last.y - first.y));
    EXPECT_EQ(std::ssize(cells), longer_side + 1);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_EQ(
            std::max(std::abs(cells[i].x - cells[i - 1].x), std::abs(cells[i].y - cells[i - 1].y)),
            1)
            << "cell " << i;
    }
}

// Each cell's centre lies within half a cell of the straight line between
// the two ends' centres, across the line's longer side.
TEST_P(StrokeCells, KeepToTheStraightLine) {
    const auto [first, last] = GetParam();
    const double dx = last.x - first.x;
    const double dy = last.y - first.y;
    for (const Cell cell : stroke_cells(first, last)) {
        if (std::abs(dx) >= std::abs(dy)) {
            const double y = dx == 0 ? first.y : first.y + dy * (cell.x - first.x) / dx;
            EXPECT_LE(std::abs(cell.y - y), 0.5);
        } else {
            const double x = first.x + dx * (cell.y - first.y) / dy;
            EXPECT_LE(std::abs(cell.x - x), 0.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, StrokeCells,
                         testing::Values(Stroke{{5, 5}, {5, 5}}, Stroke{{5, 5}, {6, 5}},
                                         Stroke{{5, 5}, {6, 6}}, Stroke{{0, 0}, {79, 0}},
                                         Stroke{{79, 22}, {0, 22}}, Stroke{{3, 0}, {3, 22}},
                                         Stroke{{0, 0}, {79, 22}}, Stroke{{79, 0}, {0, 22}},
                                         Stroke{{10, 10}, {13, 2}}, Stroke{{40, 11}, {1, 17}},
                                         Stroke{{2, 20}, {9, 19}}, Stroke{{60, 3}, {59, 21}},
                                         Stroke{{0, 0}, {22, 22}}));

struct ShortStroke {
    Stroke stroke;
    std::vector<Cell> cells;
};

void PrintTo(const ShortStroke& stroke, std::ostream* out) { PrintTo(stroke.stroke, out); }

class ShortStrokeCells : public testing::TestWithParam<ShortStroke> {};

TEST_P(ShortStrokeCells, AreTheCellsTheLinePasses) {
    EXPECT_EQ(stroke_cells(GetParam().stroke.first, GetParam().stroke.last), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    CellForCell, ShortStrokeCells,
    testing::Values(ShortStroke{{{2, 3}, {2, 3}}, {{2, 3}}},
                    ShortStroke{{{0, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                    ShortStroke{{{3, 0}, {0, 0}}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
                    ShortStroke{{{0, 0}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}}},
                    ShortStroke{{{0, 2}, {2, 0}}, {{0, 2}, {1, 1}, {2, 0}}},
                    // A shallow line steps down once, halfway.
                    ShortStroke{{{0, 0}, {4, 1}}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
                    ShortStroke{{{7, 9}, {5, 4}},
                                {{7, 9}, {7, 8}, {6, 7}, {6, 6}, {5, 5}, {5, 4}}}));

} // namespace
} // namespace tilvern
