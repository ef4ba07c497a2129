#pragma once
// CRC-32 as zlib, PNG and Ethernet compute it (the reflected polynomial
// 0xEDB88320, starting from and finished with all ones): the check value of
// "123456789" is 0xCBF43926. Written here because this floor links to the
// standard library only.

#include <cstdint>
#include <string_view>

namespace tilvern {

std::uint32_t crc_32(std::string_view bytes);

} // namespace tilvern
