#pragma once
// An 8-bit code page as glibc's converters (iconv(3)) read it: a table kept
// apart from the program's own, to check those against.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iconv.h>
#include <optional>

namespace tilvern {

class GlibcCodePage {
  public:
    // name as iconv_open takes it, e.g. "IBM437" or "CP1252".
    explicit GlibcCodePage(const char* name) : descriptor_(::iconv_open("UTF-32LE", name)) {}
    ~GlibcCodePage() {
        if (opened()) {
            ::iconv_close(descriptor_);
        }
    }
    GlibcCodePage(const GlibcCodePage&) = delete;
    GlibcCodePage& operator=(const GlibcCodePage&) = delete;

    // False, with errno set, where glibc has no such converter.
    bool opened() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // The character code stands for, or nothing where the code page leaves
    // the code unassigned.
    std::optional<char32_t> character(std::uint8_t code) const {
        char in = static_cast<char>(code);
        std::array<unsigned char, 4> out{};
        char* in_next = &in;
        std::size_t in_left = 1;
        char* out_next = reinterpret_cast<char*>(out.data());
        std::size_t out_left = out.size();
        if (::iconv(descriptor_, &in_next, &in_left, &out_next, &out_left) ==
                static_cast<std::size_t>(-1) ||
            out_left != 0) {
            return std::nullopt;
        }
        return char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 |
               char32_t{out[3]} << 24;
    }

  private:
    iconv_t descriptor_;
};

} // namespace tilvern
