// Writing the screen as art: the format by the name, the bytes read back by
// the formats' readers, and the file written whole or not at all.

#include "art_files/art_export.h"
#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

using namespace tilvern;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Both sides of a byte comparison, such as the exported file against export_bytes, must be given
// the same date, so one constant serves all the tests.
constexpr CalendarDate date{2024, 5, 17};

// A screen of random codes and attributes, less those ANSI art cannot
// hold, so that every format reads it back whole.
Art random_screen_art(unsigned seed) {
    // A fixed seed makes the same art on each run with the same standard library, so a failure can
    // be repeated. The tests pass different seeds to get different art.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Plane characters;
    Plane attributes;
    for (std::size_t i = 0; i < characters.bytes().size(); ++i) {
        auto code = static_cast<std::uint8_t>(byte(random));
        // A code that ANSI art cannot hold becomes 65, the letter A. Without the swap the ANSI
        // reading in ReadBackAsTheScreen would differ from the art. Attributes are left as drawn,
        // so all 256 values may occur.
        characters.bytes()[i] = ansi_can_hold(code) ? code : 65;
        attributes.bytes()[i] = static_cast<std::uint8_t>(byte(random));
    }
    return art_of_screen(characters, attributes);
}

// The bytes the format table writes for the art, as the export writes them.
FormatBytes export_bytes(const Art& art, FileFormat format, CalendarDate date) {
    return write_format(format, art, {.date = date, .picture = {}}).value();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives no bytes, so
// a missing export shows up as a mismatch in the caller's comparison.
Bytes file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// A folder of one test's own, removed with its contents when the object goes. It cannot be copied,
// since two owners would remove the same folder.
class Scratch {
  public:
    Scratch() {
        std::string name = (std::filesystem::temp_directory_path() / "art-export-XXXXXX").string();
        // mkdtemp writes over the six X's in place, so it needs a writable string that ends with
        // them. folder_ copies the result before name goes out of scope.
        folder_ = ::mkdtemp(name.data());
    }
    ~Scratch() { std::filesystem::remove_all(folder_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Bare names, in whatever order the directory gives them. Sort them before comparing more than
    // one; the tests here compare a count or a single name.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

  private:
    std::string folder_;
};

// nullopt stands for a name the export does not recognise.
struct NameCase {
    const char* path;
    std::optional<FileFormat> format;
};

class ExportFormatOfName : public testing::TestWithParam<NameCase> {};

TEST_P(ExportFormatOfName, KnowsTheFourExtensions) {
    EXPECT_EQ(export_format_of_name(GetParam().path), GetParam().format) << GetParam().path;
}

// Case does not matter, and only the last extension counts, so "end.ans.bak" is unknown. A leading
// dot starts a name and not an extension (".ans"), and a dot in a folder's name is ignored
// ("art.bin/end").
INSTANTIATE_TEST_SUITE_P(
    Names, ExportFormatOfName,
    testing::Values(NameCase{"end.ans", FileFormat::ansi},
                    NameCase{"/art/END.ANS", FileFormat::ansi},
                    NameCase{"end.bin", FileFormat::binary_text},
                    NameCase{"end.xb", FileFormat::xbin}, NameCase{"end.txt", FileFormat::utf8},
                    NameCase{"end.Txt", FileFormat::utf8}, NameCase{"end", std::nullopt},
                    NameCase{"end.png", std::nullopt}, NameCase{"end.ans.bak", std::nullopt},
                    NameCase{".ans", std::nullopt}, NameCase{"art.bin/end", std::nullopt},
                    // Only the extension a format's files are given: the
                    // filter chosen decides the others.
                    NameCase{"end.nfo", std::nullopt}, NameCase{"end.scr", std::nullopt}));

TEST(ExtensionOfFormat, NamesWhatTheNameIsKnownBy) {
    // A round trip: the extension written for a format must lead back to that format. A format
    // added to exported_formats() is checked here without a new case.
    for (const FileFormat format : exported_formats()) {
        EXPECT_EQ(export_format_of_name("end." + std::string(extension_written(format))), format);
    }
}

TEST(ExportBytes, ReadBackAsTheScreen) {
    const Art art = random_screen_art(5);
    const ArtReading ansi = read_ansi(export_bytes(art, FileFormat::ansi, date).bytes);
    const ArtReading binary =
        read_binary_text(export_bytes(art, FileFormat::binary_text, date).bytes);
    const ArtReading xbin = read_xbin(export_bytes(art, FileFormat::xbin, date).bytes);
    for (const ArtReading* reading : {&ansi, &binary, &xbin}) {
        ASSERT_TRUE(reading->succeeded());
        EXPECT_EQ(reading->art().cells(), art.cells());
        EXPECT_EQ(reading->art().width(), screen_width);
        EXPECT_EQ(reading->art().height(), screen_height);
    }
    // The text is compared with what terminal_text gives, byte for byte, as it is not read back
    // into cells like the other three.
    const Bytes text = export_bytes(art, FileFormat::utf8, date).bytes;
    const std::string expected = terminal_text(art);
    EXPECT_EQ(text, Bytes(expected.begin(), expected.end()));
}

TEST(ExportBytes, CountsTheCellsAnsiArtCannotHold) {
    Plane characters;
    Plane attributes;
    characters.bytes().fill(65);
    attributes.bytes().fill(7);
    // Columns 0 to 4 of the last row take 9, 10, 13, 26 and 27; column 79, the last cell of the
    // screen, takes entry 5, a second 10. The count of 6 below is therefore of cells, not of
    // distinct codes.
    for (const int x : {0, 1, 2, 3, 4, 79}) {
        characters(x, 22) = std::array<std::uint8_t, 6>{9, 10, 13, 26, 27, 10}[x == 79 ? 5 : x];
    }
    const Art art = art_of_screen(characters, attributes);
    const FormatBytes ansi = export_bytes(art, FileFormat::ansi, date);
    EXPECT_EQ(ansi.changed_cells, 6);
    const ArtReading back = read_ansi(ansi.bytes);
    ASSERT_TRUE(back.succeeded());
    // The 26 in column 3 comes back as a space (32), and the A in column 5 is still in column 5: a
    // replaced cell keeps its place, so the rest of the row does not shift.
    EXPECT_EQ(back.art().at(3, 22).character, 32);
    EXPECT_EQ(back.art().at(5, 22).character, 65);
    for (const FileFormat other : {FileFormat::binary_text, FileFormat::xbin, FileFormat::utf8}) {
        EXPECT_EQ(export_bytes(art, other, date).changed_cells, 0);
    }
    EXPECT_EQ(read_binary_text(export_bytes(art, FileFormat::binary_text, date).bytes)
                  .art()
                  .at(3, 22)
                  .character,
              26);
}

TEST(ExportArt, WritesTheBytesToTheFile) {
    const Scratch scratch;
    const Art art = random_screen_art(6);
    for (const FileFormat format : exported_formats()) {
        const std::string path = scratch.path("end." + std::string(extension_written(format)));
        const ExportOutcome outcome = export_art(art, format, date, path);
        EXPECT_TRUE(outcome.written);
        EXPECT_EQ(file_bytes(path), export_bytes(art, format, date).bytes);
    }
    // Written again over itself, shorter.
    const std::string path = scratch.path("end.ans");
    // The file holds the random art from the loop. If the old content were not cut off, its tail
    // would follow the shorter bytes and the comparison would fail.
    EXPECT_TRUE(export_art(Art(80, 23, FileFormat::ansi), FileFormat::ansi, date, path).written);
    EXPECT_EQ(file_bytes(path),
              export_bytes(Art(80, 23, FileFormat::ansi), FileFormat::ansi, date).bytes);
    // One file for each of the four formats: the second write to "end.ans" added no name, and no
    // helper file stays beside them.
    EXPECT_EQ(scratch.names().size(), 4U);
}

TEST(ExportArt, FailsWhereNoFileCanBeWritten) {
    const Scratch scratch;
    const Art art = random_screen_art(7);
    // Three ways to fail: the name is taken by a folder, the parent folder does not exist, and the
    // path is empty. The last check shows that the existing folder survives and nothing
    // half-written is left.
    std::filesystem::create_directory(scratch.path("folder.ans"));
    EXPECT_FALSE(export_art(art, FileFormat::ansi, date, scratch.path("folder.ans")).written);
    EXPECT_FALSE(export_art(art, FileFormat::ansi, date, scratch.path("missing/end.ans")).written);
    EXPECT_FALSE(export_art(art, FileFormat::ansi, date, "").written);
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"folder.ans"});
}

} // namespace
