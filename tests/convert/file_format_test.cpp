// The format a file's name stands for, as input and as output, and the
// formats' names on the command line.

#include "convert/file_format.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// Checks how a path's extension chooses a format, separately for reading and for writing, and how
// formats map to their command-line names and back. The table of paths feeds one parameterised
// test, while the FormatNames tests loop over the formats directly. No file is opened; the paths
// are only text.
struct NamedFile {
    const char* path;
    FileFormat as_input;
    FileFormat as_output;
};

class FormatByName : public testing::TestWithParam<NamedFile> {};

TEST_P(FormatByName, FollowsTheExtension) {
    const NamedFile& file = GetParam();
    EXPECT_EQ(input_format_by_name(file.path), file.as_input) << file.path;
    EXPECT_EQ(output_format_by_name(file.path), file.as_output) << file.path;
}

// Case does not matter, and only the last extension counts, so "end.ans.bak" is a screen file, as
// is a file with an unknown extension or none. "readme.txt" is the one row whose two formats
// differ. Cases are named by index because paths contain dots and slashes, which GoogleTest does
// not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Names, FormatByName,
    testing::Values(NamedFile{"end.ans", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"end.asc", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"FILE_ID.DIZ", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"group.nfo", FileFormat::ansi, FileFormat::ansi},
                    NamedFile{"readme.txt", FileFormat::ansi, FileFormat::utf8},
                    NamedFile{"art/end.Bin", FileFormat::binary_text, FileFormat::binary_text},
                    NamedFile{"end.xb", FileFormat::xbin, FileFormat::xbin},
                    NamedFile{"end.PNG", FileFormat::png, FileFormat::png},
                    NamedFile{"end.scr", FileFormat::screen, FileFormat::screen},
                    NamedFile{"end", FileFormat::screen, FileFormat::screen},
                    NamedFile{"end.ans.bak", FileFormat::screen, FileFormat::screen},
                    NamedFile{"end.xbin", FileFormat::screen, FileFormat::screen},
                    // A leading dot names a hidden file, and a folder's dot
                    // is no extension.
                    NamedFile{".ans", FileFormat::screen, FileFormat::screen},
                    NamedFile{"art.ans/end", FileFormat::screen, FileFormat::screen}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(FormatNames, NameEveryFormatBothWays) {
    for (const FileFormat format : {FileFormat::screen, FileFormat::ansi, FileFormat::binary_text,
                                    FileFormat::xbin, FileFormat::png, FileFormat::utf8}) {
        // The round trip would fail if two formats shared a name.
        EXPECT_EQ(format_named(format_name(format)), format) << format_name(format);
    }
    EXPECT_EQ(format_name(FileFormat::binary_text), "bin");
    EXPECT_EQ(format_name(FileFormat::utf8), "utf8");
    // Unlike extensions, names must match exactly: capitals are refused, and "ans" is an extension
    // but no name.
    EXPECT_EQ(format_named("ANSI"), std::nullopt);
    EXPECT_EQ(format_named("ans"), std::nullopt);
    EXPECT_EQ(format_named(""), std::nullopt);
}

TEST(FormatNames, OnlyPngAndTextAreWrittenOnly) {
    // input_format_by_name still answers png for "end.PNG", so whether a format is readable has to
    // be asked here.
    EXPECT_FALSE(can_read(FileFormat::png));
    EXPECT_FALSE(can_read(FileFormat::utf8));
    for (const FileFormat format :
         {FileFormat::screen, FileFormat::ansi, FileFormat::binary_text, FileFormat::xbin}) {
        EXPECT_TRUE(can_read(format)) << format_name(format);
    }
}

} // namespace
} // namespace tilvern
