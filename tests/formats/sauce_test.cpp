/*
 * Checks both directions of the SAUCE code: sauce_trailer writes a SUB and a 128-byte record, and
 * split_sauce parts a file into its art and that record. The tests take a good trailer, often
 * change one byte or put a comment block before it, join it to a short art and compare what comes
 * back. Two parameterised suites sort the damage: a wrong id or version means no record, while
 * other wrong fields leave the record readable and still cut off.
 */
#include "art_test_support.h"
#include "formats/sauce.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using test::Bytes;

// The file size of 3 matches the "abc" that the tests put before this trailer.
Bytes trailer() {
    SauceFields fields;
    fields.data_type = SauceDataType::character;
    fields.file_type = 1;
    fields.width = 132;
    fields.height = 50;
    fields.file_size = 3;
    fields.date = {1996, 7, 4};
    return sauce_trailer(fields);
}

// The record alone, without the SUB before it.
Bytes record_bytes() {
    Bytes bytes = trailer();
    // With the SUB gone, an index into the bytes is an offset in the record: 7 title, 42 author,
    // 62 group, 82 date, 90 file size, 96 width, 104 comment count.
    bytes.erase(bytes.begin());
    return bytes;
}

TEST(SauceTrailer, LaysTheRecordOut) {
    const Bytes bytes = trailer();
    ASSERT_EQ(bytes.size(), 129U);
    EXPECT_EQ(bytes[0], 26);
    const Bytes record(bytes.begin() + 1, bytes.end());
    EXPECT_EQ(std::string(record.begin(), record.begin() + 7), "SAUCE00");
    EXPECT_EQ(std::string(record.begin() + 7, record.begin() + 82), std::string(75, ' '));
    EXPECT_EQ(std::string(record.begin() + 82, record.begin() + 90), "19960704");
    // Numbers are stored low byte first: file size 3, data type 1, file type 1, width 132, height
    // 50, two zero words, no comments, and a flags byte of 1, which trailer() leaves to the
    // defaults.
    EXPECT_EQ(Bytes(record.begin() + 90, record.begin() + 106),
              (Bytes{3, 0, 0, 0, 1, 1, 132, 0, 50, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(std::string(record.begin() + 106, record.end()),
              std::string("IBM VGA") + std::string(15, '\0'));
}

// The two details differ only where a text is cut to its field or loses blanks at its end.
struct DetailsCase {
    const char* name;
    ArtDetails written;
    ArtDetails read_back;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; failures then show the case's name.
void PrintTo(const DetailsCase& details, std::ostream* out) { *out << details.name; }

class SauceDetails : public testing::TestWithParam<DetailsCase> {};

// Each field padded with blanks to its length, and read back as written, or
// cut to its length.
TEST_P(SauceDetails, AreWrittenPaddedAndReadBack) {
    SauceFields fields;
    fields.date = {2024, 5, 17};
    fields.details = GetParam().written;
    const Bytes file = test::joined(test::bytes_of("abc"), sauce_trailer(fields));
    const auto padded = [](const std::string& text, std::size_t length) {
        // The subtraction is unsigned and would wrap for a text longer than its field, so this
        // takes the texts of read_back, which are already cut.
        return text + std::string(length - text.size(), ' ');
    };
    const ArtDetails& expected = GetParam().read_back;
    const auto field = [&file](std::size_t offset, std::size_t length) {
        // The record starts at 4, after three bytes of art and the SUB.
        return std::string(file.begin() + 4 + static_cast<long>(offset),
                           file.begin() + 4 + static_cast<long>(offset + length));
    };
    EXPECT_EQ(field(7, 35), padded(expected.title, 35));
    EXPECT_EQ(field(42, 20), padded(expected.author, 20));
    EXPECT_EQ(field(62, 20), padded(expected.group, 20));
    const SaucedBytes sauced = split_sauce(file);
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ((ArtDetails{sauced.record->title, sauced.record->author, sauced.record->group}),
              expected);
}

// Padding looks the same as a text's own blanks, so "Title  " comes back as "Title", while the
// blank before the G stays. The lengths 36, 40 and 21 go past the fields' 35, 20 and 20.
INSTANTIATE_TEST_SUITE_P(
    Fields, SauceDetails,
    testing::Values(DetailsCase{"blank", {}, {}},
                    DetailsCase{"short", {"Ending", "Me", "Us"}, {"Ending", "Me", "Us"}},
                    DetailsCase{"code page 437 bytes",
                                {"Caf\x82 \xC9\xCD\xBB", "\x01", "\xE1"},
                                {"Caf\x82 \xC9\xCD\xBB", "\x01", "\xE1"}},
                    DetailsCase{"each as long as its field",
                                {std::string(35, 'T'), std::string(20, 'A'), std::string(20, 'G')},
                                {std::string(35, 'T'), std::string(20, 'A'), std::string(20, 'G')}},
                    DetailsCase{"longer than their fields",
                                {std::string(36, 'T'), std::string(40, 'A'), std::string(21, 'G')},
                                {std::string(35, 'T'), std::string(20, 'A'), std::string(20, 'G')}},
                    DetailsCase{"blanks at the end, which the padding takes",
                                {"Title  ", "A  ", " G"},
                                {"Title", "A", " G"}}));

TEST(SplitSauce, FindsTheArtAndTheRecord) {
    const Bytes file = test::joined(test::bytes_of("abc"), trailer());
    const SaucedBytes sauced = split_sauce(file);
    EXPECT_EQ(Bytes(sauced.data.begin(), sauced.data.end()), test::bytes_of("abc"));
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(sauced.record->date, "19960704");
    EXPECT_EQ(sauced.record->type_info[0], 132);
    EXPECT_EQ(info_of(*sauced.record), (SauceInfo{"", "", "", true, 132, 50}));
}

TEST(SplitSauce, CutsTheCommentBlock) {
    Bytes record = record_bytes();
    // Two comments of 64 bytes and the five of "COMNT" make a block of 133 bytes. It goes together
    // with the SUB before it, which leaves the 3 of "abc".
    record[104] = 2;
    // The literal is broken after \x1a because C is a hex digit and would be read as part of the
    // escape.
    const Bytes file = test::joined(test::bytes_of("abc\x1a"
                                                   "COMNT" +
                                                   std::string(128, 'x')),
                                    record);
    const SaucedBytes sauced = split_sauce(file);
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(sauced.data.size(), 3U);
}

TEST(SplitSauce, TakesTheTextFieldsWithoutTheirPadding) {
    Bytes record = record_bytes();
    const std::string title = "My title  ";
    std::copy(title.begin(), title.end(), record.begin() + 7);
    record[42] = 'M';
    record[43] = 'e';
    // A NUL ends the text as the padding does, so the 'x' behind it must not show up in the
    // author.
    record[44] = 0;
    record[45] = 'x';
    const std::string group = "The group           ";
    std::copy(group.begin(), group.end(), record.begin() + 62);
    // No SUB stands between art and record here, and the record is found all the same.
    const SaucedBytes sauced = split_sauce(test::joined(test::bytes_of("abc"), record));
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(sauced.record->title, "My title");
    EXPECT_EQ(sauced.record->author, "Me");
    EXPECT_EQ(sauced.record->group, "The group");
}

struct RecordCase {
    const char* name;
    std::size_t offset; // in the record
    std::uint8_t value;
};

void PrintTo(const RecordCase& record_case, std::ostream* out) { *out << record_case.name; }

Bytes record_with(const RecordCase& record_case) {
    Bytes record = record_bytes();
    record[record_case.offset] = record_case.value;
    return record;
}

// Without "SAUCE00" at its start, the last 128 bytes are the art's.
class SplitSauceNone : public testing::TestWithParam<RecordCase> {};

TEST_P(SplitSauceNone, LeavesEveryByteToTheArt) {
    // Nothing is cut, not even the SUB: all 4 + 128 bytes count as art.
    const Bytes file = test::joined(test::bytes_of("abc\x1a"), record_with(GetParam()));
    const SaucedBytes sauced = split_sauce(file);
    EXPECT_FALSE(sauced.record.has_value());
    EXPECT_EQ(sauced.data.size(), file.size());
}

// Offset 6 is the second digit of the version, so that record begins "SAUCE01".
INSTANTIATE_TEST_SUITE_P(Records, SplitSauceNone,
                         testing::Values(RecordCase{"wrong id", 0, 's'},
                                         RecordCase{"wrong version", 6, '1'}));

// Fields the scene often gets wrong: the record is read all the same and
// cut off the art, with the SUB before it.
class SplitSauceWrongFields : public testing::TestWithParam<RecordCase> {};

TEST_P(SplitSauceWrongFields, ReadsTheRecordAndCutsIt) {
    const Bytes record = record_with(GetParam());
    const Bytes file = test::joined(test::bytes_of("abc\x1a"), record);
    const SaucedBytes sauced = split_sauce(file);
    EXPECT_EQ(Bytes(sauced.data.begin(), sauced.data.end()), test::bytes_of("abc"));
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(sauced.record->date, "19960704");
    // Worked out from the bytes because one case changes byte 97: 132 + 0x10 * 256 gives 4228,
    // which is passed on as it stands. The shift binds tighter than the |.
    EXPECT_EQ(sauced.record->type_info[0], record[96] | record[97] << 8);
}

// The art ends where the record's place says, not where its file size does, so sizes of 4, 1 or
// 0xFF000003 still give "abc". One comment would need 69 bytes and 255 would need 16325, but only
// 4 come before the record.
INSTANTIATE_TEST_SUITE_P(Records, SplitSauceWrongFields,
                         testing::Values(RecordCase{"a file size past the art", 90, 4},
                                         RecordCase{"a huge file size", 93, 0xFF},
                                         RecordCase{"a file size short of the art", 90, 1},
                                         RecordCase{"comments that are not there", 104, 1},
                                         RecordCase{"more comments than the file holds", 104, 255},
                                         RecordCase{"wider than art may be", 97, 0x10}));

// A count that does not reach "COMNT" takes no block: those bytes, and the
// SUB before them, stay the art's.
TEST(SplitSauce, TakesNoCommentBlockWhereTheCountMissesIt) {
    Bytes record = record_bytes();
    // Three comments would need 5 + 3 * 64 = 197 bytes, and only 137 come before the record. The
    // byte right before the record is an 'x', so there is no SUB to cut there either.
    record[104] = 3;
    const Bytes art = test::bytes_of("abc\x1a"
                                     "COMNT" +
                                     std::string(128, 'x'));
    const Bytes file = test::joined(art, record);
    const SaucedBytes sauced = split_sauce(file);
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(Bytes(sauced.data.begin(), sauced.data.end()), art);
}

// Seven bytes cannot hold a record of 128, so the id alone is not enough and the bytes all stay
// art.
TEST(SplitSauce, OfAFileShorterThanARecordIsNone) {
    const Bytes file = test::bytes_of("SAUCE00");
    EXPECT_FALSE(split_sauce(file).record.has_value());
    EXPECT_EQ(split_sauce(file).data.size(), 7U);
}

} // namespace
} // namespace tilvern
