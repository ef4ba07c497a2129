// Random screens of every byte value through each export and back.

#include "art_test_support.h"
#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"
#include "formats/xbin.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

// Fixed, so that a run does not depend on the clock; the writers ask for a date, and no test here
// looks at it again.
constexpr CalendarDate date{2024, 5, 17};

// The parameter seeds the random screen, so a failure under one seed comes back when that seed is
// run again. Each test writes the same art in its own format, reads it back and hands the reading
// to characters_of.
class RoundTrip : public testing::TestWithParam<unsigned> {
  protected:
    test::RandomScreen screen{GetParam()};
    // Built from screen, so it has to stay declared below it: members are initialised in the order
    // of their declaration.
    Art art = art_of_screen(screen.characters, screen.attributes);

    // The screen the art read back makes on a screen of other bytes.
    Plane characters_of(const ArtReading& reading) {
        EXPECT_TRUE(reading.succeeded()) << reading.why_not();
        Plane characters;
        Plane attributes;
        // A cell that place_art fails to write keeps its filling, 0xA5 over 0x5A, and so shows up
        // as a difference from the screen unless the random bytes happen to be the same.
        characters.bytes().fill(0xA5);
        attributes.bytes().fill(0x5A);
        place_art(reading.art(), {0, 0}, {0, 0}, characters, attributes);
        // The attributes have to come back whole in every format, so they are compared here. The
        // characters are returned instead, because the ANSI test expects some of them to change.
        EXPECT_EQ(attributes, screen.attributes);
        return characters;
    }
};

TEST_P(RoundTrip, ThroughBinaryText) {
    const ArtReading reading = read_binary_text(write_binary_text(art, date));
    EXPECT_EQ(characters_of(reading), screen.characters);
    // The planes alone do not prove the size: place_art clips at the screen's edges, so art read
    // back too wide or too tall could still fill them rightly.
    EXPECT_EQ(reading.art().width(), 80);
    EXPECT_EQ(reading.art().height(), 23);
}

TEST_P(RoundTrip, ThroughXBin) {
    const ArtReading reading = read_xbin(write_xbin(art, date));
    EXPECT_EQ(characters_of(reading), screen.characters);
    EXPECT_EQ(reading.art().width(), 80);
    EXPECT_EQ(reading.art().height(), 23);
}

// Tab, line feed, carriage return, SUB and escape steer an ANSI stream and cannot stand in it as
// characters. The writer puts a space in their place and counts the cells it changed; every other
// byte must survive.
TEST_P(RoundTrip, ThroughAnsiButForTheFiveCodes) {
    const AnsiWriting writing = write_ansi(art, date);
    const ArtReading reading = read_ansi(writing.bytes);
    // This also compares the attributes, so a cell whose character became a space must still have
    // kept its colours.
    const Plane characters = characters_of(reading);
    EXPECT_EQ(reading.art().width(), 80);
    EXPECT_EQ(reading.art().height(), 23);
    int changed = 0;
    for (std::size_t i = 0; i < characters.bytes().size(); ++i) {
        const std::uint8_t code = screen.characters.bytes()[i];
        if (code == 9 || code == 10 || code == 13 || code == 26 || code == 27) {
            EXPECT_EQ(characters.bytes()[i], 32) << "cell " << i;
            ++changed;
        } else {
            EXPECT_EQ(characters.bytes()[i], code) << "cell " << i;
        }
    }
    // Without one of the five codes on the screen the first branch would go untested. Were the
    // bytes spread evenly, 1840 cells would hold about 36 of them.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(writing.changed_cells, changed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, testing::Values(1U, 2U, 3U, 4U, 5U));

// Screens where ANSI art's layout is put to the test: blank rows in
// attribute 7, rows blank at their end, and a blank last row.
struct Layout {
    // The function gets planes already filled with spaces in attribute 7 and changes just the
    // cells its case is about. The lambdas below capture nothing, so they convert to this plain
    // function pointer.
    const char* name;
    void (*make)(Plane& characters, Plane& attributes);
};

// GoogleTest finds this by the argument's namespace and names a failing case with it instead of
// dumping the struct's bytes.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class AnsiLayout : public testing::TestWithParam<Layout> {};

TEST_P(AnsiLayout, ReadsBackAsItWas) {
    Plane characters;
    Plane attributes;
    characters.bytes().fill(32);
    attributes.bytes().fill(7);
    GetParam().make(characters, attributes);
    const Art art = art_of_screen(characters, attributes);
    const ArtReading reading = read_ansi(write_ansi(art, date).bytes);
    ASSERT_TRUE(reading.succeeded());
    // A blank last row that got lost on the way would show here as a height below 23, before the
    // longer comparison of cells.
    EXPECT_EQ(reading.art().height(), 23);
    EXPECT_EQ(reading.art().cells(), art.cells());
}

INSTANTIATE_TEST_SUITE_P(Screens, AnsiLayout,
                         testing::Values(Layout{"all blank",
                                                [](Plane&, Plane&) {
                                                }},
                                         Layout{"blank in another colour",
                                                [](Plane&, Plane& a) {
                                                    // Background 1 and foreground 15: these spaces are
                                                    // visible, so a row of them may not be dropped as
                                                    // empty.
                                                    a.bytes().fill(0x1F);
                                                }},
                                         Layout{"a mark in the last cell",
                                                [](Plane& c, Plane&) {
                                                    // The last column of the last row: moving on to a
                                                    // next line after it must not add a row, as the
                                                    // height has to stay 23.
                                                    c(79, 22) = 'x';
                                                }},
                                         Layout{"full rows between blank ones",
                                                [](Plane& c, Plane&) {
                                                    // Rows 3 and 4 use all 80 columns, so a line break
                                                    // on top of a wrap at the last column would push the
                                                    // 'g' row down by one.
                                                    for (int x = 0; x < 80; ++x) {
                                                        c(x, 3) = 'f';
                                                        c(x, 4) = 'g';
                                                    }
                                                }},
                                         Layout{"a row ending in the last column",
                                                [](Plane& c, Plane&) {
                                                    c(79, 0) = 'e';
                                                }},
                                         Layout{"a blank in colour at a row's end",
                                                [](Plane&, Plane& a) {
                                                    // A space again, but on background 7. Cutting blanks
                                                    // from a row's end by character alone would lose it.
                                                    a(79, 5) = 0x70;
                                                }},
                                         Layout{"bold and blink going off", [](Plane& c, Plane& a) {
                                                    // From 0xCE to 0x42 the background stays 4 while bit
                                                    // 7 and bit 3 both go off; 0x8F sets both again and
                                                    // 0x07 clears them. A writer that only adds what is
                                                    // new would leave bold or blink on.
                                                    c(0, 0) = 'a';
                                                    a(0, 0) = 0xCE;
                                                    c(1, 0) = 'b';
                                                    a(1, 0) = 0x42;
                                                    c(2, 0) = 'c';
                                                    a(2, 0) = 0x8F;
                                                    c(3, 0) = 'd';
                                                    a(3, 0) = 0x07;
                                                }}));

} // namespace
} // namespace tilvern
