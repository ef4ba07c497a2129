// The program's own bytes of a block: laid out as its sides and then its
// two planes, read back to the same block, and anything else refused.

#include "tools/block_bytes.h"

#include <gtest/gtest.h>
#include <vector>

namespace tilvern {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BlockBytes, AreTheSidesThenTheCodesThenTheAttributes) {
    CellBlock block(2, 2);
    block(0, 0) = {'a', 1};
    block(1, 0) = {'b', 2};
    block(0, 1) = {'c', 3};
    block(1, 1) = {'d', 4};
    EXPECT_EQ(bytes_of_block(block), (Bytes{2, 2, 'a', 'b', 'c', 'd', 1, 2, 3, 4}));
}

TEST(BlockBytes, GiveTheBlockBackWithEveryCodeAndAttribute) {
    CellBlock block(80, 23);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 80; ++x) {
            block(x, y) = {static_cast<std::uint8_t>(x * 3 + y), static_cast<std::uint8_t>(y * 11)};
        }
    }
    EXPECT_EQ(block_of_bytes(bytes_of_block(block)), block);
}

class NotABlock : public testing::TestWithParam<Bytes> {};

TEST_P(NotABlock, IsRefused) { EXPECT_EQ(block_of_bytes(GetParam()), std::nullopt); }

INSTANTIATE_TEST_SUITE_P(Bytes, NotABlock,
                         testing::Values(Bytes{}, Bytes{1}, Bytes{0, 0}, Bytes{0, 3}, Bytes{3, 0},
                                         Bytes{1, 1, 'a'}, Bytes{1, 1, 'a', 7, 0},
                                         Bytes{2, 1, 'a', 'b', 7}));

} // namespace
} // namespace tilvern
