// The format table: the format a file's name stands for, read and written,
// a signature over the name, the formats' names on the command line, and
// each row running its own format's reader and writer.

#include "art_test_support.h"
#include "document/screen_file.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// Typed as an optional format, so that it can stand in the tables below and be compared with what
// the lookups return.
constexpr std::optional<FileFormat> none = std::nullopt;

struct NamedFile {
    const char* path;
    // The two directions differ for .txt alone, which is read as ANSI art but written as UTF-8.
    std::optional<FileFormat> read_as;
    std::optional<FileFormat> written_as;
};

// With its prefix this suite runs as Names/FormatOfName, so the plain TEST of the same name
// further down does not clash with its fixture.
class FormatOfName : public testing::TestWithParam<NamedFile> {};

TEST_P(FormatOfName, FollowsTheExtension) {
    const NamedFile& file = GetParam();
    EXPECT_EQ(format_of_name(file.path, FileDirection::reading), file.read_as) << file.path;
    EXPECT_EQ(format_of_name(file.path, FileDirection::writing), file.written_as) << file.path;
}

// Case is ignored and the last extension alone decides, so end.ans.bak has no format. A .png name
// gives png for reading too, although png has no reader: whether a format can be read is
// can_read's question, not the name's. The cases are numbered because gtest names cannot hold dots
// or slashes.
INSTANTIATE_TEST_SUITE_P(
    Names, FormatOfName,
    testing::Values(NamedFile{"end.ans", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"end.asc", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"FILE_ID.DIZ", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"group.nfo", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"readme.txt", FileFormat::ansi, FileFormat::utf8},
                    NamedFile{"README.TXT", FileFormat::ansi, FileFormat::utf8},
                    NamedFile{"art/end.Bin", FileFormat::binary_text, FileFormat::binary_text},
                    NamedFile{"end.xb", FileFormat::xbin, FileFormat::xbin},
                    NamedFile{"end.PNG", FileFormat::png, FileFormat::png},
                    NamedFile{"end.scr", FileFormat::screen, FileFormat::screen},
                    NamedFile{"END.SCR", FileFormat::screen, FileFormat::screen},
                    NamedFile{"end", none, none}, NamedFile{"end.ans.bak", none, none},
                    NamedFile{"end.xbin", none, none}, NamedFile{"end.", none, none},
                    // A leading dot names a hidden file, and a folder's dot
                    // is no extension.
                    NamedFile{".ans", none, none}, NamedFile{"art.ans/end", none, none}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// ANSI art is read from five extensions, so this fixes which one a written file gets. Text gets
// txt, a name that reads back as ANSI art.
TEST(FormatOfName, GivesEachWrittenFileItsFirstExtension) {
    EXPECT_EQ(extension_written(FileFormat::ansi), "ans");
    EXPECT_EQ(extension_written(FileFormat::binary_text), "bin");
    EXPECT_EQ(extension_written(FileFormat::xbin), "xb");
    EXPECT_EQ(extension_written(FileFormat::png), "png");
    EXPECT_EQ(extension_written(FileFormat::utf8), "txt");
    EXPECT_EQ(extension_written(FileFormat::screen), "scr");
}

TEST(FormatOfSignature, KnowsAnXBinByItsFirstFiveBytes) {
    EXPECT_EQ(format_of_signature(test::bytes_of("XBIN\x1A")), FileFormat::xbin);
    EXPECT_EQ(format_of_signature(test::bytes_of("XBIN\x1A\x50\x00")), FileFormat::xbin);
    // Four bytes are too few, a blank is no substitute for 0x1A, and case matters here, unlike in
    // extensions. Empty data has no signature and is no error.
    EXPECT_EQ(format_of_signature(test::bytes_of("XBIN")), none);
    EXPECT_EQ(format_of_signature(test::bytes_of("XBIN ")), none);
    EXPECT_EQ(format_of_signature(test::bytes_of("xbin\x1A")), none);
    EXPECT_EQ(format_of_signature({}), none);
}

TEST(FormatNames, NameEveryFormatBothWays) {
    for (const FormatRow& row : format_table()) {
        EXPECT_EQ(format_named(format_name(row.format)), row.format) << row.name;
    }
    // The round trip above would pass with names of any spelling, so the count and the names are
    // fixed here. A seventh format fails this line until its name is added below.
    EXPECT_EQ(format_table().size(), 6U);
    EXPECT_EQ(format_name(FileFormat::screen), "screen");
    EXPECT_EQ(format_name(FileFormat::ansi), "ansi");
    EXPECT_EQ(format_name(FileFormat::binary_text), "bin");
    EXPECT_EQ(format_name(FileFormat::xbin), "xbin");
    EXPECT_EQ(format_name(FileFormat::png), "png");
    EXPECT_EQ(format_name(FileFormat::utf8), "utf8");
    // Names must match exactly in case, and an extension such as ans is not a name.
    EXPECT_EQ(format_named("ANSI"), none);
    EXPECT_EQ(format_named("ans"), none);
    EXPECT_EQ(format_named(""), none);
}

TEST(FormatNames, OnlyPngAndTextAreWrittenOnly) {
    EXPECT_FALSE(can_read(FileFormat::png));
    EXPECT_FALSE(can_read(FileFormat::utf8));
    for (const FileFormat format :
         {FileFormat::screen, FileFormat::ansi, FileFormat::binary_text, FileFormat::xbin}) {
        EXPECT_TRUE(can_read(format)) << format_name(format);
    }
}

TEST(FormatNames, OnlyTheScenesFormatsAreArt) {
    // Runs over the table itself, so a new row counts as not being art unless it is added to the
    // condition. A screen file is not art, although it is read into an Art like the others.
    for (const FormatRow& row : format_table()) {
        const bool scene = row.format == FileFormat::ansi ||
                           row.format == FileFormat::binary_text || row.format == FileFormat::xbin;
        EXPECT_EQ(is_art(row.format), scene) << row.name;
    }
}

// Each row runs its own format's writer: the bytes are those the format's
// own functions make.
class FormatWriters : public testing::Test {
  protected:
    // One fixed date goes both to the table's writers and to the direct calls, since the bytes are
    // compared whole.
    static constexpr CalendarDate date{2024, 5, 17};
    // Must be declared before art, which is initialised from its planes. The fixed seed gives the
    // same cells in each run.
    test::RandomScreen screen{7};
    Art art = art_of_screen(screen.characters, screen.attributes);

    // Returns a value, so it cannot use ASSERT. A format without a writer is reported and yields
    // no bytes, and the empty optional is never dereferenced.
    std::vector<std::uint8_t> written(FileFormat format) const {
        const std::optional<FormatBytes> bytes =
            write_format(format, art, {.date = date, .picture = {}});
        EXPECT_TRUE(bytes.has_value()) << format_name(format);
        return bytes ? bytes->bytes : std::vector<std::uint8_t>{};
    }
};

TEST_F(FormatWriters, RunTheFormatsOwnWriters) {
    // Made from the planes and not from the art, so this also checks that the trip through
    // art_of_screen keeps the cells.
    const ScreenFileBytes screen_file = screen_file_bytes({screen.characters, screen.attributes});
    EXPECT_EQ(written(FileFormat::screen),
              std::vector<std::uint8_t>(screen_file.begin(), screen_file.end()));
    EXPECT_EQ(written(FileFormat::ansi), write_ansi(art, date).bytes);
    EXPECT_EQ(written(FileFormat::binary_text), write_binary_text(art, date));
    EXPECT_EQ(written(FileFormat::xbin), write_xbin(art, date));
    const std::string text = terminal_text(art);
    EXPECT_EQ(written(FileFormat::utf8), std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::vector<std::uint8_t> png = written(FileFormat::png);
    // Guards the step to begin() + 8 below. For PNG just the eight signature bytes are compared,
    // not the picture.
    ASSERT_GE(png.size(), 8U);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
}

TEST_F(FormatWriters, CountOnlyTheCellsAnsiArtCannotHold) {
    // Replaces the random art, whose control codes would make the count depend on the seed. In the
    // fresh art the ESC and the TAB set below are the two cells that ANSI art must change; the
    // other formats change none.
    art = Art(screen_width, screen_height, FileFormat::screen);
    art.at(0, 0).character = 27;
    art.at(5, 3).character = 9;
    for (const FormatRow& row : format_table()) {
        const std::optional<FormatBytes> bytes =
            write_format(row.format, art, {.date = date, .picture = {}});
        ASSERT_TRUE(bytes.has_value()) << row.name;
        EXPECT_EQ(bytes->changed_cells, row.format == FileFormat::ansi ? 2 : 0) << row.name;
    }
}

// What each readable row's writer makes, its reader reads back to the same
// cells: of codes ANSI art can hold, so that it too gives them all back.
TEST_F(FormatWriters, AreReadBackByTheirOwnRowsReaders) {
    // Codes that ANSI art would change become blanks first, or its reader could not return equal
    // cells. The attributes stay random, so their whole range is tried in each format.
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            if (!ansi_can_hold(art.at(x, y).character)) {
                art.at(x, y).character = 32;
            }
        }
    }
    for (const FormatRow& row : format_table()) {
        // Leaves out png and utf8, which are written but have no reader.
        if (!can_read(row.format)) {
            continue;
        }
        const std::vector<std::uint8_t> bytes = written(row.format);
        const ArtReading reading = read_format(row.format, bytes);
        ASSERT_TRUE(reading.succeeded()) << row.name << ": " << reading.why_not();
        // The reader must also mark the art with its own format, whatever format the written art
        // had.
        EXPECT_EQ(reading.art().format(), row.format) << row.name;
        EXPECT_EQ(reading.art().cells(), art.cells()) << row.name;
    }
}

TEST(FormatReaders, HandTheWidthToBinaryTextAlone) {
    // Eight bytes are four cells of character and attribute, so a width of 2 makes two rows. The
    // ANSI reader ignores the width and stays at 80 columns, and a width of 0 is refused.
    const std::vector<std::uint8_t> pairs = test::bytes_of("AaBbCcDd");
    const ArtReading binary = read_format(FileFormat::binary_text, pairs, {.width = 2});
    ASSERT_TRUE(binary.succeeded());
    EXPECT_EQ(binary.art().width(), 2);
    EXPECT_EQ(binary.art().height(), 2);
    const ArtReading ansi = read_format(FileFormat::ansi, pairs, {.width = 2});
    ASSERT_TRUE(ansi.succeeded());
    EXPECT_EQ(ansi.art().width(), 80);
    EXPECT_FALSE(read_format(FileFormat::binary_text, pairs, {.width = 0}).succeeded());
}

TEST(FormatReaders, ReadAScreenFileAsLoadDoes) {
    // Two bytes fill the first cell alone. The file is accepted although it is short, and the
    // cells up to the last corner are zero in both character and attribute, not blanks of code 32.
    const ArtReading reading = read_format(FileFormat::screen, test::bytes_of("A\x1E"));
    ASSERT_TRUE(reading.succeeded());
    EXPECT_EQ(reading.art().width(), 80);
    EXPECT_EQ(reading.art().height(), 23);
    EXPECT_EQ(reading.art().at(0, 0), (ArtCell{'A', 0x1E}));
    EXPECT_EQ(reading.art().at(1, 0), (ArtCell{0, 0}));
    EXPECT_EQ(reading.art().at(79, 22), (ArtCell{0, 0}));
}

} // namespace
} // namespace tilvern
