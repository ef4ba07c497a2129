#pragma once
// A zlib stream compressing pieces of one deflate stream apart: each piece
// is raw deflate (no zlib header or check value), ended on a byte boundary
// so that the pieces, laid end to end in order, are one deflate stream,
// the last piece ending it. Compressed as the PNG's rows are (png_writer.h).

#include <cstdint>
#include <span>
#include <vector>
#include <zlib.h>

namespace tilvern {

class RawDeflater {
  public:
    RawDeflater();
    ~RawDeflater();
    RawDeflater(const RawDeflater&) = delete;
    RawDeflater& operator=(const RawDeflater&) = delete;

    // False when zlib could not make its stream (out of memory).
    bool made() const { return made_; }

    // `bytes` compressed into `deflated`, which it replaces; the last
    // piece ends the deflate stream. False where zlib fails.
    bool compress(std::span<const std::uint8_t> bytes, bool last,
                  std::vector<std::uint8_t>& deflated);

  private:
    z_stream stream_{};
    bool made_ = false;
};

} // namespace tilvern
