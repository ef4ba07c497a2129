#include "text_mode/raw_deflater.h"

namespace tilvern {
namespace {

// Negative: raw deflate. Z_RLE looks back one byte only, so any window
// would do; zlib's largest is the one the PNG's zlib header names.
constexpr int raw_window_bits = -15;
constexpr int memory_level = 8;
// Room past zlib's bound for the empty block that ends a piece.
constexpr std::size_t flush_room = 16;

} // namespace

RawDeflater::RawDeflater()
    : made_(deflateInit2(&stream_, 1, Z_DEFLATED, raw_window_bits, memory_level, Z_RLE) == Z_OK) {}

RawDeflater::~RawDeflater() {
    if (made_) {
        deflateEnd(&stream_);
    }
}

bool RawDeflater::compress(std::span<const std::uint8_t> bytes, bool last,
                           std::vector<std::uint8_t>& deflated) {
    if (!made_ || deflateReset(&stream_) != Z_OK) {
        return false;
    }
    deflated.resize(deflateBound(&stream_, bytes.size()) + flush_room);
    stream_.next_in = const_cast<Bytef*>(bytes.data());
    stream_.avail_in = static_cast<uInt>(bytes.size());
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    int status = Z_OK;
    do {
        if (stream_.total_out == deflated.size()) {
            deflated.resize(deflated.size() * 2);
        }
        stream_.next_out = deflated.data() + stream_.total_out;
        stream_.avail_out = static_cast<uInt>(deflated.size() - stream_.total_out);
        status = deflate(&stream_, flush);
    } while (status == Z_OK && (last || stream_.avail_out == 0));
    deflated.resize(stream_.total_out);
    if (last) {
        return status == Z_STREAM_END;
    }
    // A flush that filled the output exactly has nothing left to give.
    return status == Z_OK || (status == Z_BUF_ERROR && stream_.avail_in == 0);
}

} // namespace tilvern
