/*
 * Computes the checksum a byte at a time from a table built at compile time; empty input gives 0.
 */
#include "document/crc_32.h"

#include <array>

namespace tilvern {
namespace {

constexpr std::uint32_t polynomial = 0xEDB88320U;

// The remainder of each byte value, one bit at a time.
constexpr std::array<std::uint32_t, 256> make_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t value = 0; value < table.size(); ++value) {
        std::uint32_t remainder = value;
        for (int bit = 0; bit < 8; ++bit) {
            // For value 128, seven plain shifts leave 1, and the eighth step gives the polynomial
            // itself.
            remainder = (remainder & 1U) != 0 ? (remainder >> 1) ^ polynomial : remainder >> 1;
        }
        table[value] = remainder;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> table = make_table();

} // namespace

std::uint32_t crc_32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        // The low byte of crc, mixed with the input byte, picks the entry.
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

} // namespace tilvern
