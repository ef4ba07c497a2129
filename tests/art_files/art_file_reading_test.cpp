// Reading a file as art: the reader its name or signature chooses, and the
// whole-file read that refuses what is no regular file or is too large.

#include "art_files/art_file_reading.h"
#include "formats/ansi_reading.h"
#include "formats/art_limits.h"
#include "formats/binary_text.h"
#include "formats/format_table.h"
#include "formats/xbin.h"
#include "support/file_modes_bite.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tilvern;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One byte for each char, with nothing decoded. A plain literal turns into a string_view that ends
// at its first zero byte, so bytes with zeros in them need an explicit length.
Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The length of 11 is needed because the text holds zero bytes; without it the view would end
// after six bytes, before the first zero.
const Bytes xbin_start = bytes_of(std::string_view("XBIN\x1a\x02\x00\x01\x00\x10\x00", 11));

// A folder of the test's own, removed with everything in it.
class Scratch {
  public:
    Scratch() {
        std::string name = (std::filesystem::temp_directory_path() / "art-read-XXXXXX").string();
        folder_ = ::mkdtemp(name.data());
    }
    ~Scratch() { std::filesystem::remove_all(folder_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // The stream is a temporary, closed at the end of its statement, so the bytes are on file
    // before the path is returned. Empty bytes still create the file.
    std::string write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path(name);
    }
    // A file of that many bytes, all but the last a hole.
    std::string sized(const std::string& name, off_t size) const {
        const int file = ::open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(file, 0);
        // Growing the new file with ftruncate writes no data, so even the largest size asked for
        // below takes little time and, where the file system supports holes, little space.
        EXPECT_EQ(::ftruncate(file, size), 0);
        ::close(file);
        return path(name);
    }

  private:
    std::string folder_;
};

// The bytes are the start of the file's content, which can overrule what the path suggests.
struct FormatCase {
    const char* path;
    Bytes bytes;
    FileFormat format;
};

class ArtFormatFor : public testing::TestWithParam<FormatCase> {};

TEST_P(ArtFormatFor, ChoosesTheReaderByNameAndSignature) {
    EXPECT_EQ(art_format_for(GetParam().path, GetParam().bytes), GetParam().format);
}

// An xbin signature wins over any name, even "logo.bin", but the four letters "XBIN" alone are not
// enough. An xb extension chooses the xbin reader even for bytes that are no xbin or for none at
// all. Names that are neither bin nor xb fall back to ANSI.
INSTANTIATE_TEST_SUITE_P(
    Names, ArtFormatFor,
    testing::Values(FormatCase{"logo.ans", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"logo.asc", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"file_id.diz", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"group.nfo", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"read.me.txt", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"noextension", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"picture.png", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"screen.bin", bytes_of("AB"), FileFormat::binary_text},
                    FormatCase{"/art/SCREEN.BIN", bytes_of("AB"), FileFormat::binary_text},
                    FormatCase{"dots.bin/logo", bytes_of("A"), FileFormat::ansi},
                    FormatCase{".bin", bytes_of("A"), FileFormat::ansi},
                    FormatCase{"logo.xb", bytes_of("not an xbin"), FileFormat::xbin},
                    FormatCase{"logo.XB", bytes_of(""), FileFormat::xbin},
                    FormatCase{"logo.ans", xbin_start, FileFormat::xbin},
                    FormatCase{"logo.bin", xbin_start, FileFormat::xbin},
                    FormatCase{"logo", xbin_start, FileFormat::xbin},
                    FormatCase{"logo.ans", bytes_of("XBIN"), FileFormat::ansi}));

TEST(ReadArt, ReadsAsTheFormatSays) {
    // The literal is split because B, C and D are hex digits: "\x1fB" would be read as one escape.
    // The eight bytes are four pairs of character and attribute, so at a width of 2 they make 2
    // rows.
    const Bytes pairs = bytes_of("A\x1f"
                                 "B\x2e"
                                 "C\x3d"
                                 "D\x4c");
    const ArtReading binary = read_format(FileFormat::binary_text, pairs, {.width = 2});
    ASSERT_TRUE(binary.succeeded());
    EXPECT_EQ(binary.art(), read_binary_text(pairs, 2).art());
    EXPECT_EQ(binary.art().height(), 2);

    const ArtReading ansi = read_format(FileFormat::ansi, pairs);
    ASSERT_TRUE(ansi.succeeded());
    EXPECT_EQ(ansi.art(), read_ansi(pairs).art());

    // The same bytes lack an xbin header, and a width of 0 leaves no row to fill; both are
    // reported as failed readings.
    EXPECT_FALSE(read_format(FileFormat::xbin, pairs).succeeded());
    EXPECT_FALSE(read_format(FileFormat::binary_text, pairs, {.width = 0}).succeeded());
}

TEST(ReadArtFile, ReadsEveryByte) {
    const Scratch scratch;
    Bytes bytes;
    // 70000 is more than 65536, so one read of 64 KiB would not get it all. Multiplying by the odd
    // number 7 runs through all 256 byte values before it repeats, so lost or shifted bytes show.
    for (int i = 0; i < 70000; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 7));
    }
    EXPECT_EQ(read_art_file(scratch.write("art.bin", bytes)), bytes);
    // An empty file is a successful read of no bytes, which callers can tell from the nullopt of a
    // refusal.
    EXPECT_EQ(read_art_file(scratch.write("empty.ans", {})), Bytes{});
}

TEST(ReadArtFile, RefusesWhatIsNoArtFile) {
    const Scratch scratch;
    EXPECT_FALSE(read_art_file(scratch.path("missing.ans")));
    // With an empty name this is the scratch folder itself with a slash at its end.
    EXPECT_FALSE(read_art_file(scratch.path("")));
    EXPECT_FALSE(read_art_file(""));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait for ever:
    // a reader that opens before it checks would hang the test here.
    ASSERT_EQ(::mkfifo(scratch.path("pipe.ans").c_str(), 0600), 0);
    EXPECT_FALSE(read_art_file(scratch.path("pipe.ans")));
    EXPECT_FALSE(read_art_file("/dev/zero"));
    std::filesystem::create_directory(scratch.path("folder.ans"));
    EXPECT_FALSE(read_art_file(scratch.path("folder.ans")));
}

TEST(ReadArtFile, RefusesAFileWithoutReadPermission) {
    const Scratch scratch;
    const std::string path = scratch.write("locked.ans", bytes_of("A"));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // mkdtemp gives the folder mode 0700. Opening it to others makes sure that the file's own mode
    // is what refuses the read, even for a different user.
    ASSERT_EQ(::chmod(scratch.path("").c_str(), 0755), 0);
    // Root can read a file whatever its mode, so the check means something only while holds() is
    // true. The named object lasts through the read and ends before scratch removes the folder.
    const FileModesBite modes_bite;
    if (!modes_bite.holds()) {
        GTEST_SKIP() << "root could not act as a user";
    }
    EXPECT_FALSE(read_art_file(path));
}

TEST(ReadArtFile, TakesUpTo64MiBAndNoMore) {
    const Scratch scratch;
    const auto limit = static_cast<off_t>(max_art_file_bytes);
    const std::optional<Bytes> largest = read_art_file(scratch.sized("largest.bin", limit));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->size(), max_art_file_bytes);
    // One byte over the limit must already be refused. With the limit at 64 MiB, the next size is
    // 4 GiB, which would be 0 if it were cut to 32 bits and would then pass as small.
    EXPECT_FALSE(read_art_file(scratch.sized("too_large.bin", limit + 1)));
    EXPECT_FALSE(read_art_file(scratch.sized("far_too_large.bin", limit * 64)));
}

} // namespace
