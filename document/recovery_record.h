#pragma once
// The recovery file: what an editor keeps of an unsaved screen, so that a
// crash, a kill or a power cut does not lose it. Its bytes, every number
// little-endian:
//
//   offset      size  what
//   0           8     "TILVRCVR", which names the file as one of these
//   8           4     the layout's version, recovery_version
//   12          8     when it was written: seconds since 1970-01-01 UTC,
//                     signed
//   20          4     n, the length of the path in bytes, at most
//                     longest_recovery_path
//   24          n     the path the file box held, its own bytes
//   24 + n      1840  the character plane, row after row
//   1864 + n    1840  the colour plane, row after row
//   3704 + n    4     the CRC-32 (document/crc_32.h) of every byte before it
//
// 3708 + n bytes in all; a file of any other length is torn. So a file cut
// short, a byte changed, a file of another program or of another version of
// this layout is told apart from one to restore.

#include "document/screen_snapshot.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvern {

inline constexpr std::uint32_t recovery_version = 1;
inline constexpr std::string_view recovery_magic = "TILVRCVR";
// What the file box can hold: 32767 characters of up to four bytes each.
inline constexpr std::size_t longest_recovery_path = 4 * 32767;
inline constexpr std::size_t recovery_header_size = 24;
inline constexpr std::size_t recovery_fixed_size =
    recovery_header_size + 2 * static_cast<std::size_t>(cell_count) + 4;
inline constexpr std::size_t longest_recovery_file = recovery_fixed_size + longest_recovery_path;
// The times a recovery file may tell, 0001-01-02 to 9999-12-30 (UTC): those
// that a date of four digits shows in any time zone.
inline constexpr std::int64_t earliest_recovery_time = -62'135'510'400;
inline constexpr std::int64_t latest_recovery_time = 253'402'214'399;

struct RecoveryRecord {
    ScreenSnapshot screen;
    std::string path;         // the file box's text, as bytes
    std::int64_t written = 0; // seconds since 1970-01-01 UTC

    friend bool operator==(const RecoveryRecord&, const RecoveryRecord&) = default;
};

// The file's bytes for record. A path longer than longest_recovery_path is
// cut there (the file box never holds one).
std::string recovery_file_bytes(const RecoveryRecord& record);

// Why bytes are no recovery file to restore.
enum class RecoveryFault {
    none,
    foreign,           // not "TILVRCVR" at the start
    other_version,     // a version of the layout other than recovery_version
    torn,              // shorter or longer than its path's length makes it
    damaged,           // a checksum that does not match its bytes
    time_out_of_range, // a time outside earliest_recovery_time .. latest_recovery_time
};

struct RecoveryReading {
    RecoveryFault fault = RecoveryFault::none;
    std::optional<RecoveryRecord> record; // there exactly when fault is none
};

RecoveryReading read_recovery_bytes(std::string_view bytes);

} // namespace tilvern
