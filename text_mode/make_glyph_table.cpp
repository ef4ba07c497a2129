// The build's maker of the glyph tables: draws each code's character, as
// code page 437 maps it, from the VGA's eight- and nine-pixel fonts through
// FreeType at 16 pixels without smoothing, and writes the C++ source of
// code_page_437_glyph(). The fonts' outlines lie on whole pixels, so what
// FreeType draws is the ROM's glyph exactly; a font whose glyph is missing,
// of another advance or outside its cell stops the build.
// Usage: make_glyph_table <8-pixel font> <9-pixel font> <output.cpp>

#include "document/code_page_437.h"
#include "text_mode/glyph_table.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <ft2build.h>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include FT_FREETYPE_H

namespace {

using tilvern::CellWidth;
using tilvern::glyph_height;
using tilvern::GlyphRows;
using Table = std::array<GlyphRows, 256>;

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDone>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDone>;

// The glyph FreeType drew in the slot as rows of the cell, whose baseline
// is `ascent` rows down; nothing when a pixel falls outside the cell.
std::optional<GlyphRows> cell_rows(const FT_GlyphSlotRec& slot, int ascent, int width) {
    GlyphRows rows{};
    const FT_Bitmap& bitmap = slot.bitmap;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            if (((bits[column / 8] >> (7 - column % 8)) & 1) == 0) {
                continue;
            }
            const int y = ascent - slot.bitmap_top + static_cast<int>(row);
            const int x = slot.bitmap_left + static_cast<int>(column);
            if (y < 0 || y >= glyph_height || x < 0 || x >= width) {
                return std::nullopt;
            }
            rows[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(1U << (15 - x));
        }
    }
    return rows;
}

// Every code's glyph in the font, or nothing after saying on standard
// error why not.
std::optional<Table> font_table(FT_Library library, const char* path, CellWidth width) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, path, 0, &opened) != 0) {
        std::cerr << "make_glyph_table: cannot read the font " << path << "\n";
        return std::nullopt;
    }
    const Face face(opened);
    if (FT_Set_Pixel_Sizes(face.get(), 0, glyph_height) != 0) {
        std::cerr << "make_glyph_table: " << path << " cannot be drawn 16 pixels high\n";
        return std::nullopt;
    }
    const int ascent = static_cast<int>(face->size->metrics.ascender / 64);
    const int cell_width = tilvern::pixels_across(width);
    Table table{};
    for (int code = 0; code < 256; ++code) {
        const char32_t character =
            tilvern::code_page_437_character(static_cast<std::uint8_t>(code));
        const FT_UInt index = FT_Get_Char_Index(face.get(), character);
        const bool drawn =
            index != 0 &&
            FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0 &&
            face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO &&
            face->glyph->advance.x == 64 * cell_width;
        const std::optional<GlyphRows> rows =
            drawn ? cell_rows(*face->glyph, ascent, cell_width) : std::nullopt;
        if (!rows) {
            std::cerr << "make_glyph_table: " << path << " has no " << cell_width
                      << " x 16 glyph for code " << code << " (U+" << std::hex
                      << static_cast<unsigned>(character) << std::dec << ")\n";
            return std::nullopt;
        }
        table[static_cast<std::size_t>(code)] = *rows;
    }
    return table;
}

void write_table(std::ostream& source, const char* name, const Table& table) {
    source << "constexpr std::array<GlyphRows, 256> " << name << " = {{\n";
    for (int code = 0; code < 256; ++code) {
        char word[8];
        source << "    {{";
        for (int row = 0; row < glyph_height; ++row) {
            std::snprintf(
                word, sizeof word, "0x%04X",
                static_cast<unsigned>(
                    table[static_cast<std::size_t>(code)][static_cast<std::size_t>(row)]));
            source << (row == 0 ? "" : ", ") << word;
        }
        source << "}}, // " << code << "\n";
    }
    source << "}};\n\n";
}

std::string table_source(const Table& eight, const Table& nine) {
    std::ostringstream source;
    source << "// Made by text_mode/make_glyph_table from the VGA's fonts; not edited.\n"
              "#include \"text_mode/glyph_table.h\"\n\n"
              "namespace tilvern {\n"
              "namespace {\n\n";
    write_table(source, "eight_pixel_glyphs", eight);
    write_table(source, "nine_pixel_glyphs", nine);
    source << "} // namespace\n\n"
              "const GlyphRows& code_page_437_glyph(std::uint8_t code, CellWidth width) {\n"
              "    return width == CellWidth::nine_pixels ? nine_pixel_glyphs[code]\n"
              "                                           : eight_pixel_glyphs[code];\n"
              "}\n\n"
              "} // namespace tilvern\n";
    return source.str();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: make_glyph_table <8-pixel font> <9-pixel font> <output.cpp>\n";
        return 2;
    }
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) {
        std::cerr << "make_glyph_table: FreeType does not start\n";
        return 1;
    }
    const Library library(opened);
    const std::optional<Table> eight = font_table(library.get(), argv[1], CellWidth::eight_pixels);
    const std::optional<Table> nine = font_table(library.get(), argv[2], CellWidth::nine_pixels);
    if (!eight || !nine) {
        return 1;
    }
    std::ofstream output(argv[3]);
    output << table_source(*eight, *nine);
    output.close();
    if (!output) {
        std::cerr << "make_glyph_table: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
