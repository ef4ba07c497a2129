/*
 * Turns a recovery record into file bytes and back. The writer appends the fields in layout order,
 * then the checksum of what it has appended; the reader finds the same fields by offset, so the
 * two must change together. Reading stops at the first check that fails, and the length is settled
 * before the checksum, path and planes are touched.
 */
#include "document/recovery_record.h"

#include "document/crc_32.h"

#include <algorithm>

namespace tilvern {
namespace {

constexpr std::size_t version_offset = 8;
constexpr std::size_t time_offset = 12;
constexpr std::size_t path_length_offset = 20;

void put_number(std::string& bytes, std::uint64_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFFU));
    }
}

// Goes from the highest byte down, so bytes 01 02 give 0x0201. The caller must have checked that
// offset + size lies within bytes. The cast keeps a byte of 0x80 or more from being sign-extended.
std::uint64_t number_at(std::string_view bytes, std::size_t offset, int size) {
    std::uint64_t value = 0;
    for (int index = size - 1; index >= 0; --index) {
        value = (value << 8) |
                static_cast<std::uint8_t>(bytes[offset + static_cast<std::size_t>(index)]);
    }
    return value;
}

void put_plane(std::string& bytes, const Plane& plane) {
    bytes.append(reinterpret_cast<const char*>(plane.bytes().data()), plane.bytes().size());
}

void take_plane(std::string_view bytes, std::size_t offset, Plane& plane) {
    const std::string_view from = bytes.substr(offset, plane.bytes().size());
    std::transform(from.begin(), from.end(), plane.bytes().begin(),
                   [](char byte) { return static_cast<std::uint8_t>(byte); });
}

RecoveryReading fault(RecoveryFault why) { return {why, std::nullopt}; }

} // namespace

std::string recovery_file_bytes(const RecoveryRecord& record) {
    const std::string_view path = std::string_view(record.path).substr(0, longest_recovery_path);
    std::string bytes;
    bytes.reserve(recovery_fixed_size + path.size());
    bytes.append(recovery_magic);
    put_number(bytes, recovery_version, 4);
    put_number(bytes, static_cast<std::uint64_t>(record.written), 8);
    put_number(bytes, path.size(), 4);
    bytes.append(path);
    put_plane(bytes, record.screen.screen_chr);
    put_plane(bytes, record.screen.screen_clr);
    // The checksum is computed before put_number appends it, so it covers everything but itself.
    put_number(bytes, crc_32(bytes), 4);
    return bytes;
}

// The magic and the version are looked at first, so that a file of another
// program or layout is named as such however long it is.
RecoveryReading read_recovery_bytes(std::string_view bytes) {
    // Compares only as many magic bytes as there are, so an empty input or a bare "TILV" passes
    // here and is reported as torn below.
    if (bytes.substr(0, recovery_magic.size()) !=
        recovery_magic.substr(0, std::min(bytes.size(), recovery_magic.size()))) {
        return fault(RecoveryFault::foreign);
    }
    if (bytes.size() < recovery_header_size) {
        return fault(RecoveryFault::torn);
    }
    if (number_at(bytes, version_offset, 4) != recovery_version) {
        return fault(RecoveryFault::other_version);
    }
    const std::uint64_t path_length = number_at(bytes, path_length_offset, 4);
    // The match is exact: a 5-byte path needs 3713 bytes.
    if (path_length > longest_recovery_path || bytes.size() != recovery_fixed_size + path_length) {
        return fault(RecoveryFault::torn);
    }
    const std::size_t checked = bytes.size() - 4;
    if (number_at(bytes, checked, 4) != crc_32(bytes.substr(0, checked))) {
        return fault(RecoveryFault::damaged);
    }
    RecoveryRecord record;
    record.written = static_cast<std::int64_t>(number_at(bytes, time_offset, 8));
    if (record.written < earliest_recovery_time || record.written > latest_recovery_time) {
        return fault(RecoveryFault::time_out_of_range);
    }
    record.path = std::string(bytes.substr(recovery_header_size, path_length));
    // With a 5-byte path the planes start at 29 and 1869.
    const std::size_t planes = recovery_header_size + path_length;
    take_plane(bytes, planes, record.screen.screen_chr);
    take_plane(bytes, planes + static_cast<std::size_t>(cell_count), record.screen.screen_clr);
    return {RecoveryFault::none, std::move(record)};
}

} // namespace tilvern
