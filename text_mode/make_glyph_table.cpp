// The build's maker of the glyph table: reads GNU Unifont's hex file (one
// glyph a line, "XXXX:" and the glyph's rows in hex, two digits a row for an
// 8-pixel-wide glyph, four for a 16-pixel-wide one) and writes the C++
// source of code_page_437_glyph(), each code the 8 x 16 glyph of the
// character code page 437 maps it to.
// Usage: make_glyph_table <unifont.hex> <output.cpp>

#include "document/code_page_437.h"
#include "text_mode/glyph_table.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using tilvern::glyph_height;

// The 8 x 16 glyph of each character the code page needs, as its 32 hex
// digits; a character whose glyph is 16 pixels wide (or not hex) is left
// out.
std::map<char32_t, std::string> narrow_glyphs(std::istream& hex_file,
                                              const std::map<char32_t, int>& wanted) {
    std::map<char32_t, std::string> glyphs;
    std::string line;
    while (std::getline(hex_file, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const auto character =
            static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        std::string rows = line.substr(colon + 1);
        if (!rows.empty() && rows.back() == '\r') {
            rows.pop_back();
        }
        const bool narrow = rows.size() == 2 * glyph_height &&
                            rows.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
        if (wanted.contains(character) && narrow) {
            glyphs.emplace(character, rows);
        }
    }
    return glyphs;
}

std::string table_source(const std::map<char32_t, std::string>& glyphs) {
    std::ostringstream source;
    source << "// Made by text_mode/make_glyph_table from GNU Unifont's hex file; not edited.\n"
              "#include \"text_mode/glyph_table.h\"\n\n"
              "namespace tilvern {\n"
              "namespace {\n\n"
              "constexpr std::array<GlyphRows, 256> glyphs = {{\n";
    for (int code = 0; code < 256; ++code) {
        const char32_t character =
            tilvern::code_page_437_character(static_cast<std::uint8_t>(code));
        const std::string& rows = glyphs.at(character);
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
        source << "    {{";
        for (int row = 0; row < glyph_height; ++row) {
            source << (row == 0 ? "" : ", ") << "0x" << rows.substr(2 * row, 2);
        }
        source << "}}, // " << code << ", " << name << "\n";
    }
    source << "}};\n\n"
              "} // namespace\n\n"
              "const GlyphRows& code_page_437_glyph(std::uint8_t code) { return glyphs[code]; }\n\n"
              "} // namespace tilvern\n";
    return source.str();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: make_glyph_table <unifont.hex> <output.cpp>\n";
        return 2;
    }
    std::ifstream hex_file(argv[1]);
    if (!hex_file) {
        std::cerr << "make_glyph_table: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<char32_t, int> wanted; // character -> its first code
    for (int code = 255; code >= 0; --code) {
        wanted[tilvern::code_page_437_character(static_cast<std::uint8_t>(code))] = code;
    }
    std::map<char32_t, std::string> glyphs;
    try {
        glyphs = narrow_glyphs(hex_file, wanted);
    } catch (const std::logic_error&) { // a code point that is no hex number
        std::cerr << "make_glyph_table: " << argv[1] << " is no hex font\n";
        return 1;
    }
    bool complete = true;
    for (const auto& [character, code] : wanted) {
        if (!glyphs.contains(character)) {
            std::cerr << "make_glyph_table: " << argv[1] << " has no 8 x 16 glyph for code " << code
                      << " (U+" << std::hex << static_cast<unsigned>(character) << std::dec
                      << ")\n";
            complete = false;
        }
    }
    if (!complete) {
        return 1;
    }
    std::ofstream output(argv[2]);
    output << table_source(glyphs);
    output.close();
    if (!output) {
        std::cerr << "make_glyph_table: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
