/*
 * Runs run_do_command on a screen of dots and checks the outcome, the values stored in EditorState
 * and both screen planes. The expected path is: take the text, read the boxes in the order chr,
 * clr, x 1, x 2, y 1, y 2, stop at the first refused one, then call the operation of the selected
 * tool. DoOutcome pairs an optional warning with a flag that is true only when an operation has
 * drawn. Two tables drive the box ranges and the drawing calls, and the last tests hold
 * read_chr_and_clr to the same reading of chr and clr.
 */
#include "document/filling.h"
#include "tools/do_command.h"
#include "tools/tool_panel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilvern {
namespace {

constexpr std::uint8_t background_chr = '.';
constexpr std::uint8_t background_clr = 7;
// A value that selects no operation. The boxes are still read and stored, so a test can look at
// the reading alone without a drawing or an operation's warning getting in the way.
constexpr auto no_tool = static_cast<Tool>(6);

// A screen of dots, saved, with the panel at its defaults.
class DoCommand : public testing::Test {
  protected:
    // googletest builds a new fixture for each test, so a test may change state and texts freely
    // without affecting the next one.
    DoCommand() { do_filling(state, background_chr, background_clr); }

    EditorState state;
    // These defaults must be accepted in every box: a test that changes one box relies on the
    // others not stopping the command first.
    ToolBoxTexts texts = default_box_texts();
};

TEST_F(DoCommand, FillWithTheDefaultsFillsTheScreenWith255In255) {
    state.tool = Tool::fill;
    const DoOutcome outcome = run_do_command(state, texts);
    EXPECT_EQ(outcome, (DoOutcome{std::nullopt, true}));
    // Starting from a new EditorState instead of the dots makes no difference, as the fill
    // overwrites every cell of both planes.
    EditorState expected;
    do_filling(expected, 255, 255);
    EXPECT_EQ(state.screen_chr, expected.screen_chr);
    EXPECT_EQ(state.screen_clr, expected.screen_clr);
}

TEST_F(DoCommand, ReportsOnlyTheFirstRefusedBox) {
    // Both boxes are out of range, 256 being above 255 and 23 below the last row, 22. Only chr is
    // reported because it is read first.
    texts.chr = "256";
    texts.y2 = "23";
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{"Wrong chr value!", false}));
}

TEST_F(DoCommand, KeepsTheValuesBeforeTheRefusedBoxAndLeavesTheRestAlone) {
    // 123 marks a field as not written. The texts for y 1 and y 2 below are valid, 4 and 5, so
    // finding 123 there afterwards shows that reading stopped at x 2.
    state.chr_val = state.clr_val = state.x1_val = state.x2_val = state.y1_val = state.y2_val = 123;
    texts = {"1", "2", "3", "80", "4", "5", "taken"};
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{"Wrong x 2 value!", false}));
    EXPECT_EQ(state.chr_val, 1);
    EXPECT_EQ(state.clr_val, 2);
    EXPECT_EQ(state.x1_val, 3);
    EXPECT_EQ(state.x2_val, 123);
    EXPECT_EQ(state.y1_val, 123);
    EXPECT_EQ(state.y2_val, 123);
    EXPECT_EQ(state.txt_val, "taken");
}

TEST_F(DoCommand, TakesTheTextEvenWhenTheFirstBoxIsRefused) {
    // The old text differs from the new one, so the last check can pass only if the text was
    // stored although no box was accepted.
    state.txt_val = "old";
    texts.chr = "abc";
    texts.txt = "new text";
    EXPECT_EQ(run_do_command(state, texts).warning, "Wrong chr value!");
    EXPECT_EQ(state.txt_val, "new text");
}

TEST_F(DoCommand, RefusedBoxCallsNothing) {
    const EditorState before = state;
    state.tool = Tool::fill;
    // Rounds to -1, which is below the range. The tool is Fill, so a call that went through would
    // show in every cell.
    texts.y1 = "-.6";
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{"Wrong y 1 value!", false}));
    EXPECT_EQ(state.screen_chr, before.screen_chr);
    EXPECT_EQ(state.screen_clr, before.screen_clr);
}

// A hidden box is checked like a shown one: the Fill tool shows no x 1 box.
TEST_F(DoCommand, ChecksTheBoxesTheToolDoesNotUse) {
    state.tool = Tool::fill;
    texts.x1 = "80";
    // The blank after the exclamation mark belongs to the x 1 warning. The comparison is exact,
    // and the other boxes' warnings have no such blank.
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{"Wrong x 1 value! ", false}));
}

TEST_F(DoCommand, TextToolStillStopsAtARefusedChrBox) {
    state.tool = Tool::text;
    texts.chr = "-.6";
    texts.txt = "Hi";
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{"Wrong chr value!", false}));
    EXPECT_EQ(state.screen_chr(0, 0), background_chr);
}

TEST_F(DoCommand, PassesTheOperationsOwnWarningOn) {
    const EditorState before = state;
    state.tool = Tool::h_line;
    // Each value lies within 0 to 79, so both boxes are accepted. The warning comes from the
    // operation, which compares the two, and the flag stays false as nothing was drawn.
    texts.x1 = "10";
    texts.x2 = "5";
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{"Error: x 1 > x 2!!", false}));
    EXPECT_EQ(state.screen_chr, before.screen_chr);
    EXPECT_EQ(state.screen_clr, before.screen_clr);
}

TEST_F(DoCommand, AnyOtherToolCallsNothing) {
    const EditorState before = state;
    state.tool = no_tool;
    texts.chr = "65";
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{std::nullopt, false}));
    // The box values are stored whether or not the tool leads to an operation.
    EXPECT_EQ(state.chr_val, 65);
    EXPECT_EQ(state.screen_chr, before.screen_chr);
}

// --- The range of each box, checked with no tool so that nothing is drawn.

struct BoxCase {
    const char* name;
    // Pointers to members let one test body serve all six boxes. Each case must pair a box with
    // the field it is stored in, such as chr with chr_val, or the test would look at a field the
    // box does not write.
    std::string ToolBoxTexts::*box;
    std::uint8_t EditorState::*value;
    std::string text;
    std::optional<int> accepted; // the value stored, or nothing when refused
    std::string warning;         // when refused
};

// googletest prints a case with this when it fails. The quotes make the empty text and surrounding
// blanks visible.
std::ostream& operator<<(std::ostream& out, const BoxCase& c) {
    return out << '"' << c.text << '"';
}

// Must differ from every accepted value in the table below, or an accepted box that was never
// stored would go unnoticed.
constexpr std::uint8_t untouched = 123;

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one DoCommand already has.
class DoCommandBoxRange : public DoCommand, public testing::WithParamInterface<BoxCase> {};

TEST_P(DoCommandBoxRange, AcceptsOrRefusesTheText) {
    const BoxCase& c = GetParam();
    state.tool = no_tool;
    state.*c.value = untouched;
    texts.*c.box = c.text;
    const DoOutcome outcome = run_do_command(state, texts);
    if (c.accepted) {
        EXPECT_EQ(outcome, (DoOutcome{std::nullopt, false}));
        EXPECT_EQ(state.*c.value, *c.accepted);
    } else {
        EXPECT_EQ(outcome, (DoOutcome{c.warning, false}));
        EXPECT_EQ(state.*c.value, untouched);
    }
}

const auto chr = &ToolBoxTexts::chr;
const auto clr = &ToolBoxTexts::clr;
const auto x1 = &ToolBoxTexts::x1;
const auto x2 = &ToolBoxTexts::x2;
const auto y1 = &ToolBoxTexts::y1;
const auto y2 = &ToolBoxTexts::y2;
const auto chr_val = &EditorState::chr_val;
const auto clr_val = &EditorState::clr_val;
const auto x1_val = &EditorState::x1_val;
const auto x2_val = &EditorState::x2_val;
const auto y1_val = &EditorState::y1_val;
const auto y2_val = &EditorState::y2_val;
// About 1.1e99, which a double holds but no built-in integer type does. The round brackets matter:
// with braces this would be a string of two characters.
const std::string hundred_digits(100, '1');

INSTANTIATE_TEST_SUITE_P(
    Boxes, DoCommandBoxRange,
    testing::Values(
        BoxCase{"Chr256", chr, chr_val, "256", std::nullopt, "Wrong chr value!"},
        BoxCase{"Chr255", chr, chr_val, "255", 255, ""},
        BoxCase{"ChrMinus1", chr, chr_val, "-1", std::nullopt, "Wrong chr value!"},
        BoxCase{"ChrMinusZero", chr, chr_val, "-0", 0, ""},
        BoxCase{"ChrMinusHalf", chr, chr_val, "-.5", 0, ""},
        BoxCase{"ChrMinusPoint6", chr, chr_val, "-.6", std::nullopt, "Wrong chr value!"},
        BoxCase{"Chr255AndAHalf", chr, chr_val, "255.5", std::nullopt, "Wrong chr value!"},
        BoxCase{"Chr254AndAHalf", chr, chr_val, "254.5", 254, ""},
        BoxCase{"Chr65AndAHalf", chr, chr_val, "65.5", 66, ""},
        BoxCase{"ChrBlanksAround", chr, chr_val, " 65\t", 65, ""},
        BoxCase{"ChrHugeExponent", chr, chr_val, "1e400", std::nullopt, "Wrong chr value!"},
        BoxCase{"ChrMinusHugeExponent", chr, chr_val, "-1e400", std::nullopt, "Wrong chr value!"},
        BoxCase{"ChrTinyExponent", chr, chr_val, "1e-400", 0, ""},
        BoxCase{"ChrHundredDigits", chr, chr_val, hundred_digits, std::nullopt, "Wrong chr value!"},
        // 256 + 65 must not wrap to 65.
        BoxCase{"Chr321", chr, chr_val, "321", std::nullopt, "Wrong chr value!"},
        BoxCase{"ClrEmpty", clr, clr_val, "", std::nullopt, "Wrong clr value!"},
        BoxCase{"ClrLetters", clr, clr_val, "abc", std::nullopt, "Wrong clr value!"},
        BoxCase{"ClrExponent", clr, clr_val, "1e2", 100, ""},
        BoxCase{"X1At80", x1, x1_val, "80", std::nullopt, "Wrong x 1 value! "},
        BoxCase{"X1At79", x1, x1_val, "79", 79, ""},
        BoxCase{"X1At79AndAHalf", x1, x1_val, "79.5", std::nullopt, "Wrong x 1 value! "},
        BoxCase{"X2At80", x2, x2_val, "80", std::nullopt, "Wrong x 2 value!"},
        BoxCase{"X2At79", x2, x2_val, "79", 79, ""},
        BoxCase{"Y1At23", y1, y1_val, "23", std::nullopt, "Wrong y 1 value!"},
        BoxCase{"Y1At22AndAHalf", y1, y1_val, "22.5", 22, ""},
        BoxCase{"Y2At23", y2, y2_val, "23", std::nullopt, "Wrong y 2 value!"},
        BoxCase{"Y2At22", y2, y2_val, "22", 22, ""}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// --- The call table: each tool draws with the boxes its operation takes.

struct Cell {
    // Columns run from 0 to 79 and rows from 0 to 22. There is no clr here because the test
    // expects 30 in every drawn cell.
    int x;
    int y;
    std::uint8_t chr;
};

struct CallCase {
    const char* name;
    Tool tool;
    std::vector<Cell> drawn; // every cell the tool changes
};

// Prints the name alone, as the Fill case holds 80 x 23 = 1840 cells.
std::ostream& operator<<(std::ostream& out, const CallCase& c) { return out << c.name; }

// Both ends are included. For x 2 to 5 and y 3 to 6 this gives 16 cells, or 12 with border_only,
// which leaves out the four at x 3 to 4 and y 4 to 5.
std::vector<Cell> cells_of(int x1, int x2, int y1, int y2, std::uint8_t chr, bool border_only) {
    std::vector<Cell> cells;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const bool on_border = x == x1 || x == x2 || y == y1 || y == y2;
            if (on_border || !border_only) {
                cells.push_back({x, y, chr});
            }
        }
    }
    return cells;
}

class DoCommandCall : public DoCommand, public testing::WithParamInterface<CallCase> {};

// The boxes: chr 65, clr 30, x 1 2, x 2 5, y 1 3, y 2 6, txt "Hi".
TEST_P(DoCommandCall, DrawsWhatTheToolsOperationDrawsWithItsBoxes) {
    const CallCase& c = GetParam();
    state.tool = c.tool;
    // The six numbers all differ, so an operation handed the wrong box draws the wrong cells.
    texts = {"65", "30", "2", "5", "3", "6", "Hi"};
    EXPECT_EQ(run_do_command(state, texts), (DoOutcome{std::nullopt, true}));

    // The dots are laid again and only the listed cells replaced, so comparing whole planes also
    // catches a cell drawn outside the list.
    EditorState expected;
    do_filling(expected, background_chr, background_clr);
    for (const Cell& cell : c.drawn) {
        expected.screen_chr(cell.x, cell.y) = cell.chr;
        expected.screen_clr(cell.x, cell.y) = 30;
    }
    EXPECT_EQ(state.screen_chr, expected.screen_chr);
    EXPECT_EQ(state.screen_clr, expected.screen_clr);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, DoCommandCall,
    testing::Values(CallCase{"Fill", Tool::fill, cells_of(0, 79, 0, 22, 65, false)},
                    // On the y 1 row; the y 2 box is not used.
                    CallCase{"HLine", Tool::h_line, cells_of(2, 5, 3, 3, 65, false)},
                    // On the x 1 column; the x 2 box is not used.
                    CallCase{"VLine", Tool::v_line, cells_of(2, 2, 3, 6, 65, false)},
                    CallCase{"Rectangle", Tool::rectangle, cells_of(2, 5, 3, 6, 65, true)},
                    CallCase{"FRectangle", Tool::f_rectangle, cells_of(2, 5, 3, 6, 65, false)},
                    // At x 1 and y 1, without the chr value.
                    CallCase{"Text", Tool::text, {{2, 3, 'H'}, {3, 3, 'i'}}}),
    [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

// --- Paint reads the chr and clr boxes as Do does, storing nothing.

class ChrClrReading : public DoCommand, public testing::WithParamInterface<const char*> {};

TEST_P(ChrClrReading, TakesTheChrAndClrBoxesAsDoDoes) {
    // The text under test goes into one box, then into the other, while its neighbour holds a
    // valid 7. A warning can therefore come only from the box being tried.
    for (const auto& [box, other] : {std::pair{chr, clr}, std::pair{clr, chr}}) {
        texts = default_box_texts();
        texts.*box = GetParam();
        texts.*other = "7";
        state.tool = no_tool;
        const DoOutcome done = run_do_command(state, texts);
        // The qualified name is needed because inside this test the plain name means the fixture
        // class.
        const tilvern::ChrClrReading reading = read_chr_and_clr(texts);
        EXPECT_EQ(reading.warning, done.warning);
        // After a refusal the values are not compared, since the command may have stored chr
        // before it stopped at clr.
        if (!done.warning) {
            EXPECT_EQ(reading.chr, state.chr_val);
            EXPECT_EQ(reading.clr, state.clr_val);
        }
    }
}

// run_do_command serves as the reference, so no expected values are listed. Without a name
// generator googletest numbers the cases, as texts like "-.5" could not be test names.
INSTANTIATE_TEST_SUITE_P(Texts, ChrClrReading,
                         testing::Values("0", "255", "256", "-1", "-.5", "-.6", "65.5", "254.5",
                                         "255.5", " 65\t", "1e2", "1e400", "abc", ""));

TEST_F(DoCommand, ReadsChrBeforeClr) {
    // The fields are in the order chr, clr, x 1, x 2, y 1, y 2, txt. With both colours of input
    // refused the chr warning wins; the clr warning appears once chr holds a valid 1.
    EXPECT_EQ(read_chr_and_clr({"300", "300", "", "", "", "", ""}).warning, "Wrong chr value!");
    EXPECT_EQ(read_chr_and_clr({"1", "300", "", "", "", "", ""}).warning, "Wrong clr value!");
}

} // namespace
} // namespace tilvern
