// The recovery file's bytes: what is written reads back whole, and a file
// cut at any length, with any byte changed, of another program or of another
// version reads as no screen at all. zlib's crc32 is the checksum's oracle.

#include "document/crc_32.h"
#include "document/recovery_record.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <zlib.h>

namespace tilvern {
namespace {

// The casts wrap modulo 256: at (79, 22) the character is 237 + 22 = 259, stored as 3, and the
// attribute is 255 - 79 - 154 = 22. The planes run in opposite directions, so swapped planes would
// not compare equal.
ScreenSnapshot patterned_screen() {
    ScreenSnapshot screen;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            screen.screen_chr(x, y) = static_cast<std::uint8_t>(x * 3 + y);
            screen.screen_clr(x, y) = static_cast<std::uint8_t>(255 - x - 7 * y);
        }
    }
    return screen;
}

// The time is fixed, so tests that alter bytes start from the same file.
RecoveryRecord sample_record(std::string path = "screens/end 1.bin") {
    return {patterned_screen(), std::move(path), 1'700'000'000};
}

// Starting from 0 gives the checksum of the whole input in one call; zlib returns an unsigned
// long, of which 32 bits are used.
std::uint32_t zlib_crc(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

TEST(Crc32, MatchesZlib) {
    const std::string bytes = recovery_file_bytes(sample_record());
    // No bytes, a lone zero and a lone 0xFF are inputs where a wrong start value or a
    // sign-extended char would show.
    for (const std::string& input : {std::string(), std::string("123456789"), std::string(1, '\0'),
                                     std::string(1, '\xFF'), std::string("The screen"), bytes}) {
        EXPECT_EQ(crc_32(input), zlib_crc(input)) << "for " << input.size() << " bytes";
    }
    // The well-known check value of this checksum, so the test does not rest on zlib alone.
    EXPECT_EQ(crc_32("123456789"), 0xCBF43926U);
}

TEST(RecoveryRecord, ReadsBackWhatWasWritten) {
    const std::string longest(longest_recovery_path, 'p');
    // The third path is not valid UTF-8, so a path has to be kept as raw bytes. The last is
    // exactly at the limit and must come back uncut.
    for (const std::string& path : {std::string(), std::string("screen.bin"),
                                    std::string("/home/\xE9t\xE9/\xFF\xFE.bin"), longest}) {
        const RecoveryRecord record = sample_record(path);
        const std::string bytes = recovery_file_bytes(record);
        // Around the path are 24 bytes of fixed fields, 3680 of cells and 4 of checksum: 3708.
        EXPECT_EQ(bytes.size(), 3708 + path.size());
        const RecoveryReading reading = read_recovery_bytes(bytes);
        ASSERT_EQ(reading.fault, RecoveryFault::none) << "a path of " << path.size() << " bytes";
        ASSERT_TRUE(reading.record);
        EXPECT_EQ(*reading.record, record);
    }
}

TEST(RecoveryRecord, KeepsATimeBeforeTheEpoch) {
    RecoveryRecord record = sample_record();
    // The sign has to survive the trip through the file's eight bytes.
    record.written = -86'400;
    EXPECT_EQ(read_recovery_bytes(recovery_file_bytes(record)).record->written, -86'400);
}

// A time no date of four digits shows, whole and checked as it is, is no
// screen to offer: the question could not say when.
TEST(RecoveryRecord, ATimeOutOfRangeIsNoScreen) {
    const struct {
        std::int64_t written;
        RecoveryFault fault;
    } cases[] = {{earliest_recovery_time, RecoveryFault::none},
                 {latest_recovery_time, RecoveryFault::none},
                 {earliest_recovery_time - 1, RecoveryFault::time_out_of_range},
                 {latest_recovery_time + 1, RecoveryFault::time_out_of_range},
                 {std::numeric_limits<std::int64_t>::max(), RecoveryFault::time_out_of_range},
                 {std::numeric_limits<std::int64_t>::min(), RecoveryFault::time_out_of_range}};
    for (const auto& [written, fault] : cases) {
        RecoveryRecord record = sample_record();
        record.written = written;
        const RecoveryReading reading = read_recovery_bytes(recovery_file_bytes(record));
        EXPECT_EQ(reading.fault, fault) << written;
        EXPECT_EQ(reading.record.has_value(), fault == RecoveryFault::none) << written;
    }
}

// The layout as its header documents it, byte for byte.
TEST(RecoveryRecord, LaysItsBytesOutAsDocumented) {
    RecoveryRecord record = sample_record("ab");
    record.written = 0x0102030405060708;
    const std::string bytes = recovery_file_bytes(record);
    EXPECT_EQ(bytes.substr(0, 8), "TILVRCVR");
    // The length is passed because the text holds zero bytes, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x01\0\0\0", 4));
    // Eight different bytes show the order: the lowest comes first.
    EXPECT_EQ(bytes.substr(12, 8), "\x08\x07\x06\x05\x04\x03\x02\x01");
    EXPECT_EQ(bytes.substr(20, 4), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(bytes.substr(24, 2), "ab");
    // The path's two bytes end at 26, where the characters begin, row after row; (5, 2) is at 26 +
    // 160 + 5 = 191. The attributes follow 1840 bytes later.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[26 + 80 * 2 + 5]), record.screen.screen_chr(5, 2));
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[26 + 1840 + 80 * 22 + 79]),
              record.screen.screen_clr(79, 22));
    // The checksum covers everything before its own four bytes, the path and the header included.
    const std::uint32_t crc = zlib_crc(bytes.substr(0, bytes.size() - 4));
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(
            static_cast<std::uint8_t>(bytes[bytes.size() - 4 + static_cast<std::size_t>(index)]),
            (crc >> (8 * index)) & 0xFFU);
    }
}

TEST(RecoveryRecord, CutsAPathLongerThanTheFileBoxHolds) {
    const std::string path(longest_recovery_path + 10, 'q');
    const RecoveryReading reading = read_recovery_bytes(recovery_file_bytes(sample_record(path)));
    ASSERT_TRUE(reading.record);
    // An overlong path is shortened, not refused, so the screen can still be recovered.
    EXPECT_EQ(reading.record->path, path.substr(0, longest_recovery_path));
}

// A file torn at every length a crash could leave, and one with bytes after
// its end, is never read as a screen.
TEST(RecoveryRecord, ATornFileIsNoScreen) {
    const std::string bytes = recovery_file_bytes(sample_record());
    // Length 0 counts too: an empty file is torn, not foreign.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const RecoveryReading reading = read_recovery_bytes(bytes.substr(0, length));
        EXPECT_FALSE(reading.record) << "cut at " << length;
        EXPECT_EQ(reading.fault, RecoveryFault::torn) << "cut at " << length;
    }
    // The size has to match exactly, so a single extra byte is enough.
    for (const std::string& more : {std::string(1, '\0'), std::string(3680, 'x')}) {
        EXPECT_EQ(read_recovery_bytes(bytes + more).fault, RecoveryFault::torn);
    }
}

// Every bit of every byte: the magic and the version name the file as
// another's, the path's length tears it, and the rest breaks the checksum.
TEST(RecoveryRecord, AChangedByteIsNoScreen) {
    const std::string bytes = recovery_file_bytes(sample_record());
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = bytes;
            changed[offset] = static_cast<char>(changed[offset] ^ (1 << bit));
            const RecoveryReading reading = read_recovery_bytes(changed);
            EXPECT_FALSE(reading.record) << "byte " << offset << ", bit " << bit;
            // Bytes 12 to 19, the time, and everything from 24 on, the stored checksum included,
            // fall to the last case. A changed path length alters the size the file should have,
            // so it is reported as torn and not as damaged.
            const RecoveryFault due = offset < 8                    ? RecoveryFault::foreign
                                      : offset < 12                 ? RecoveryFault::other_version
                                      : offset >= 20 && offset < 24 ? RecoveryFault::torn
                                                                    : RecoveryFault::damaged;
            EXPECT_EQ(reading.fault, due) << "byte " << offset << ", bit " << bit;
        }
    }
}

TEST(RecoveryRecord, AnotherVersionIsNoScreen) {
    for (const std::uint32_t version : {0U, 2U, 0xFFFFFFFFU}) {
        std::string bytes = recovery_file_bytes(sample_record());
        // Puts the version at bytes 8 to 11, lowest byte first. The version in use is 1, so 0 and
        // 2 are its nearest neighbours.
        for (int index = 0; index < 4; ++index) {
            bytes[8 + static_cast<std::size_t>(index)] =
                static_cast<char>((version >> (8 * index)) & 0xFFU);
        }
        // Its checksum made right again: the version alone refuses it.
        const std::uint32_t crc = crc_32(std::string_view(bytes).substr(0, bytes.size() - 4));
        for (int index = 0; index < 4; ++index) {
            bytes[bytes.size() - 4 + static_cast<std::size_t>(index)] =
                static_cast<char>((crc >> (8 * index)) & 0xFFU);
        }
        EXPECT_EQ(read_recovery_bytes(bytes).fault, RecoveryFault::other_version)
            << "version " << version;
    }
}

TEST(RecoveryRecord, AnotherProgramsFileIsNoScreen) {
    for (const std::string& bytes :
         {std::string(3680, '\x2A'), std::string("\x89PNG\r\n\x1A\n", 8) + std::string(100, '\0'),
          std::string("TILV"), std::string("X")}) {
        // Only the missing record is checked here, because the faults differ: the file of 0x2A
        // bytes is foreign, while the four letters are torn.
        const RecoveryReading reading = read_recovery_bytes(bytes);
        EXPECT_FALSE(reading.record);
    }
    EXPECT_EQ(read_recovery_bytes(std::string(3680, '\x2A')).fault, RecoveryFault::foreign);
    // A start of the magic is a file cut short, not another's.
    EXPECT_EQ(read_recovery_bytes("TILV").fault, RecoveryFault::torn);
}

} // namespace
} // namespace tilvern
