// The screen session's rules, as sequences of the editor's own commands (Do,
// Load, Save, Undo, Redo, paint strokes and the block commands) run through
// the session, each with the screen and
// the unsaved flag it must end with; and what each command tells its
// listeners.

#include "document/filling.h"
#include "document/screen_file.h"
#include "document/screen_snapshot.h"
#include "session/screen_session.h"
#include "tools/cell_block.h"
#include "tools/do_command.h"
#include "tools/stroke_cells.h"
#include "tools/tool_panel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace tilvern {
namespace {

// Whatever a command does, HistoryRun::run adds one screen for it, so a new command needs a case
// there that does the same.
enum class Command {
    draw,              // an H-line, in another place each time
    fill,              // the Fill tool, with the same values each time
    refused_box,       // a Do refused at the chr box
    refused_operation, // an H-line refused by its operation (x 1 > x 2)
    load_a,            // a Load of one screen file
    load_b,            // a Load of another
    load_missing,      // "Couldn't load the file!"
    load_folder,       // "Couldn't load the file!", from a folder
    save,              // "Stuff saved!"
    save_fails,        // "Couldn't save the file!", to a folder
    undo,
    redo,
    stroke,         // a press and two moves of paint, in another place each time
    refused_stroke, // a press of paint refused at the clr box
    cut,            // a block cleared
    delete_block,   // another block cleared
    refused_delete, // a clear refused at the chr box
    paste,          // a block pasted over the right edge
    flip,           // a block flipped left to right
};

// A screen file whose two planes differ from each other and from any drawing.
ScreenFileBytes pattern(std::uint8_t seed) {
    ScreenFileBytes bytes{};
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        // Seeds 3 and 200 give files that differ at every offset, by 197 modulo 256. With seed 3,
        // offset 160 holds (3 + 1120 + 1) % 256 = 100.
        bytes[offset] = static_cast<std::uint8_t>(seed + 7 * offset + offset / 160);
    }
    return bytes;
}

// A started session (the start-up screen, saved, no steps) with the files
// the commands read and write, and the screen each command is due to leave.
// A command's screen is worked out beside the session, by the tools and the
// screen file alone on a copy of its state, so the screens due never come
// from the history under test; only Undo and Redo leave a screen that the
// history made.
class HistoryRun {
  public:
    // The start-up screen becomes screens[0], so the first command's screen lands at index 1. The
    // sequences rely on this when they give 0 as the screen due.
    HistoryRun() {
        session.start_with_filling(111, 42);
        write_file("a.bin", pattern(3));
        write_file("b.bin", pattern(200));
        screens.push_back(session.screen());
    }

    // Adds exactly one entry to screens per call, also for commands that are refused, fail or find
    // nothing to do; otherwise screens[i] would no longer be the screen after command i. The entry
    // is worked out before the session carries the command out, except for Undo and Redo, where it
    // is read from the session afterwards.
    void run(Command command) {
        switch (command) {
        case Command::draw: {
            // The boxes run chr, clr, x1, x2, y1, y2, text. The first draw puts character 65 in
            // colour 0 on row 0 from x 0 to 1, the second 66 in colour 1 on row 1 from x 0 to 2.
            // The remainders keep x2 within 1 to 79 and the row within 0 to 22 however many draws
            // a run makes.
            const int n = draws_++;
            do_with(Tool::h_line, {std::to_string(65 + n % 26), std::to_string(n % 256), "0",
                                   std::to_string(1 + n % 79), std::to_string(n % 23), "0", ""});
            break;
        }
        case Command::fill:
            do_with(Tool::fill, {"35", "78", "0", "0", "0", "0", ""});
            break;
        case Command::refused_box:
            // 256 is one more than a character code can hold, so the command is refused before
            // anything is drawn.
            do_with(Tool::fill, {"256", "78", "0", "0", "0", "0", ""});
            break;
        case Command::refused_operation:
            do_with(Tool::h_line, {"35", "78", "9", "8", "0", "0", ""});
            break;
        case Command::load_a:
            load_from(path("a.bin"));
            break;
        case Command::load_b:
            load_from(path("b.bin"));
            break;
        case Command::load_missing:
            load_from(path("missing.bin"));
            break;
        case Command::load_folder:
            // The folder exists but cannot be read as a file, a different failure from a path with
            // nothing at it.
            load_from(folder.path().toStdString());
            break;
        case Command::save:
            save_to(path("saved.bin"));
            break;
        case Command::save_fails:
            save_to(folder.path().toStdString());
            break;
        case Command::undo:
            // The entry is the history's own result and proves nothing about it. It keeps the
            // count right, and UndoSequence does not accept it as the screen due.
            session.undo();
            screens.push_back(session.screen());
            break;
        case Command::redo:
            session.redo();
            screens.push_back(session.screen());
            break;
        case Command::stroke:
            paint_stroke();
            break;
        case Command::refused_stroke:
            // The screen is noted first because nothing may change it: 300 is refused at the clr
            // box, so the move and the end that follow have no stroke to act on.
            screens.push_back(session.screen());
            static_cast<void>(session.start_stroke({"1", "300", "", "", "", "", ""}, {1, 1}));
            session.continue_stroke({5, 5});
            session.end_stroke();
            break;
        case Command::cut:
            clear(ScreenSession::Clear::cut, {{2, 3}, {9, 5}}, {"176", "31"});
            break;
        case Command::delete_block:
            clear(ScreenSession::Clear::delete_block, {{40, 0}, {40, 22}}, {"219", "4"});
            break;
        case Command::refused_delete:
            // clear adds an entry too, equal to this one because the warning keeps it from
            // clearing its copy. One of the two is taken off again to keep one entry per command.
            screens.push_back(session.screen());
            clear(ScreenSession::Clear::delete_block, {{0, 0}, {3, 3}}, {"-1", "4"});
            screens.pop_back();
            break;
        case Command::paste: {
            // Six columns from x 77 reach x 82, past the right edge, so part of the block is cut
            // off. One cell differs from the rest, so that a block put down in the wrong
            // arrangement shows.
            CellBlock block(6, 2, {'P', 0x2E});
            block(0, 1) = {'Q', 0x3F};
            ScreenSnapshot beside = session.screen();
            paste_block(beside, block, {77, 21});
            screens.push_back(beside);
            static_cast<void>(session.paste_block(block, {77, 21}));
            break;
        }
        case Command::flip: {
            const CellArea area{{0, 0}, {10, 2}};
            // The flip is made up of three tools: copy the area, turn the copy, paste it back at
            // the area's first corner.
            ScreenSnapshot beside = session.screen();
            paste_block(beside, flipped(copy_block(beside, area), BlockFlip::left_right),
                        area.first);
            screens.push_back(beside);
            session.flip_block(BlockFlip::left_right, area);
            break;
        }
        }
    }

    QTemporaryDir folder;
    ScreenSession session;
    std::vector<ScreenSnapshot> screens; // [0] at the start, [i] after command i

  private:
    // The tool is pressed before the state is copied, so that the copy runs the same tool as the
    // session. If the command is refused, the copy's screen is expected to stay as it was, and
    // that is what gets noted.
    void do_with(Tool tool, const ToolBoxTexts& texts) {
        static_cast<void>(session.press_tool_button(tool_number(tool)));
        EditorState beside = session.state();
        static_cast<void>(run_do_command(beside, texts));
        screens.push_back(snapshot_of(beside));
        static_cast<void>(session.run_do(texts));
    }

    // From (n, 2) down to (n + 6, 20) and back up to (n + 12, 4), with far
    // jumps between the moves.
    void paint_stroke() {
        // The starting columns go 0, 13, 26, 39, 52, 5 and so on. They reach 59 at most, so the
        // last move, at n + 12, stays at or below column 71. n is also the colour, which tells
        // strokes apart; it repeats after 60 of them.
        const int n = strokes_++ * 13 % 60;
        const std::vector<Cell> moves{{n, 2}, {n + 6, 20}, {n + 12, 4}};
        ScreenSnapshot beside = session.screen();
        for (std::size_t i = 1; i < moves.size(); ++i) {
            for (const Cell cell : stroke_cells(moves[i - 1], moves[i])) {
                beside.screen_chr(cell.x, cell.y) = 219;
                beside.screen_clr(cell.x, cell.y) = static_cast<std::uint8_t>(n);
            }
        }
        screens.push_back(beside);
        const ToolBoxTexts texts{"219", std::to_string(n), "", "", "", "", ""};
        // The screen due is noted before this line, so a refusal here, which leaves just this
        // function, does not shift the later entries.
        ASSERT_EQ(session.start_stroke(texts, moves[0]), std::nullopt);
        session.continue_stroke(moves[1]);
        session.continue_stroke(moves[2]);
        session.end_stroke();
    }

    // The clear that Fill would make of the area with those values.
    void clear(ScreenSession::Clear kind, CellArea area, std::pair<std::string, std::string> box) {
        const ToolBoxTexts texts{box.first, box.second, "", "", "", "", ""};
        ScreenSnapshot beside = session.screen();
        const ChrClrReading reading = read_chr_and_clr(texts);
        if (!reading.warning) {
            clear_area(beside, area, {reading.chr, reading.clr});
        }
        screens.push_back(beside);
        // Holds both ways: no warning when the clear is made, and the same warning as the boxes
        // give when it is refused.
        EXPECT_EQ(session.clear_block(kind, area, texts), reading.warning);
    }

    void load_from(const std::string& file) {
        const LoadOutcome read = load_screen_file(file);
        // A load that fails has no screen, and then the session has to keep the one it has.
        screens.push_back(read.screen.value_or(session.screen()));
        static_cast<void>(session.load(file));
    }

    void save_to(const std::string& file) {
        screens.push_back(session.screen());
        static_cast<void>(session.save(file));
    }

    std::string path(const char* name) const { return (folder.path() + '/' + name).toStdString(); }

    void write_file(const char* name, const ScreenFileBytes& bytes) {
        // A fatal assertion needs a function that returns void, so the constructor leaves the
        // check to this one.
        ASSERT_TRUE(save_screen_file(screen_of(bytes), path(name)).succeeded);
    }

    // Counted over the whole run, undone commands included, so a draw right after an Undo differs
    // from the one taken back.
    int draws_ = 0;
    int strokes_ = 0;
};

struct SequenceCase {
    const char* name;
    std::vector<Command> commands;
    // The screen ends as it was after this many commands: the last of them
    // is never an Undo or a Redo, whose screens the history made.
    std::size_t screen_after;
    // The unsaved flag, not whether the screen differs from the start: a load, a draw and an undo
    // end with false.
    bool changed;
    bool can_undo;
    bool can_redo;
};

std::ostream& operator<<(std::ostream& out, const SequenceCase& c) { return out << c.name; }

class UndoSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(UndoSequence, EndsWithItsScreenAndChangedFlag) {
    const SequenceCase& c = GetParam();
    HistoryRun run;
    for (const Command command : c.commands) {
        run.run(command);
    }
    ASSERT_LT(c.screen_after, run.screens.size());
    if (c.screen_after > 0) {
        // Entry 0 has no command before it; entry i comes from commands[i - 1].
        const Command last = c.commands[c.screen_after - 1];
        ASSERT_TRUE(last != Command::undo && last != Command::redo)
            << "the screen due is the history's own";
    }
    const ScreenSnapshot& due = run.screens[c.screen_after];
    EXPECT_EQ(run.session.state().screen_chr, due.screen_chr);
    EXPECT_EQ(run.session.state().screen_clr, due.screen_clr);
    EXPECT_EQ(run.session.changed(), c.changed);
    EXPECT_EQ(run.session.can_undo(), c.can_undo);
    EXPECT_EQ(run.session.can_redo(), c.can_redo);
}

using enum Command;

// After the commands come the index of the screen due, then changed, can_undo and can_redo.
// SaveAfterUndoMarksThatScreen ends on the first drawing's screen; entries 3, 4 and 6 hold it too,
// but were read from the session after an Undo, so 1 is given. In
// ASaveInTheDroppedRedoPartIsGoneForGood the second drawing drops the saved screen, so no screen
// left counts as saved, not even the one at the start. The names become test names, so each has to
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Rules, UndoSequence,
    testing::Values(
        // Drawings
        SequenceCase{"UndoTakesADrawingBack", {draw, undo}, 0, false, false, true},
        SequenceCase{"RedoDrawsItAgain", {draw, undo, redo}, 1, true, true, false},
        SequenceCase{"StepsGoBackInTurn", {draw, draw, draw, undo, undo}, 1, true, true, true},
        SequenceCase{"RedoComesForwardInTurn", {draw, draw, undo, undo, redo}, 1, true, true, true},
        SequenceCase{"FillIsAStep", {fill, undo}, 0, false, false, true},
        SequenceCase{
            "DrawingWhatTheCellsHoldIsStillAStep", {fill, fill, undo}, 1, true, true, true},
        SequenceCase{"ARefusedBoxIsNoStep", {draw, refused_box, undo}, 0, false, false, true},
        SequenceCase{
            "AnOperationsRefusalIsNoStep", {draw, refused_operation, undo}, 0, false, false, true},
        SequenceCase{"ANewStepDropsTheRedoPart", {draw, draw, undo, draw}, 4, true, true, false},
        SequenceCase{"UndoAfterANewStepSkipsTheDroppedOne",
                     {draw, draw, undo, draw, undo},
                     1,
                     true,
                     true,
                     true},

        // Nothing to undo or redo
        SequenceCase{"UndoAtTheStartDoesNothing", {undo}, 0, false, false, false},
        SequenceCase{"RedoAtTheStartDoesNothing", {redo}, 0, false, false, false},
        SequenceCase{"RedoAfterANewStepDoesNothing", {draw, redo}, 1, true, true, false},
        SequenceCase{"UndoPastTheFirstStepDoesNothing", {draw, undo, undo}, 0, false, false, true},

        // Save marks the screen it saved
        SequenceCase{"UndoingTheDrawingsSinceTheSaveClearsChanged",
                     {draw, save, draw, draw, undo, undo},
                     2,
                     false,
                     true,
                     true},
        SequenceCase{
            "UndoingPastTheSaveSetsChanged", {draw, save, draw, undo, undo}, 0, true, false, true},
        SequenceCase{
            "RedoBackToTheSaveClearsChanged", {draw, save, undo, redo}, 2, false, true, false},
        SequenceCase{"SaveAfterUndoMarksThatScreen",
                     {draw, draw, undo, save, redo, undo},
                     1,
                     false,
                     true,
                     true},
        SequenceCase{"ASaveInTheDroppedRedoPartIsGoneForGood",
                     {draw, save, undo, draw, undo},
                     0,
                     true,
                     false,
                     true},
        SequenceCase{
            "AFailedSaveMarksNothing", {draw, save_fails, undo, redo}, 1, true, true, false},
        SequenceCase{
            "AFailedSaveKeepsTheRedoPart", {draw, undo, save_fails, redo}, 1, true, true, false},
        SequenceCase{"AFailedSaveKeepsChanged", {draw, save_fails}, 1, true, true, false},

        // Load is a step and marks the screen it loaded
        SequenceCase{"UndoingALoadBringsTheWorkBack", {draw, load_a, undo}, 1, true, true, true},
        SequenceCase{
            "RedoingTheLoadClearsChanged", {draw, load_a, undo, redo}, 2, false, true, false},
        SequenceCase{"TheScreenBeforeTheLoadedOneIsUnsavedToo",
                     {draw, load_a, undo, undo},
                     0,
                     true,
                     false,
                     true},
        SequenceCase{"LoadsGoBackInTurn", {load_a, load_b, undo}, 1, true, true, true},
        SequenceCase{
            "DrawingOverALoadAndUndoingIsSavedAgain", {load_a, draw, undo}, 1, false, true, true},
        SequenceCase{
            "AFailedLoadIsNoStep", {draw, load_missing, load_folder, undo}, 0, false, false, true},
        SequenceCase{"AFailedLoadKeepsChanged", {draw, load_missing}, 1, true, true, false},
        SequenceCase{
            "AFailedLoadKeepsChangedClear", {draw, save, load_missing}, 2, false, true, false},
        SequenceCase{"AFailedLoadKeepsTheSavedScreenSaved",
                     {draw, save, draw, load_folder, undo},
                     2,
                     false,
                     true,
                     true},
        SequenceCase{"AFailedLoadKeepsTheRedoPart",
                     {draw, undo, load_missing, load_folder, redo},
                     1,
                     true,
                     true,
                     false},

        // Paint and the block commands
        SequenceCase{"AStrokeIsOneStep", {stroke, undo}, 0, false, false, true},
        SequenceCase{"StrokesAreAStepEach", {stroke, stroke, stroke, undo}, 2, true, true, true},
        SequenceCase{"RedoPaintsTheWholeStrokeAgain", {stroke, undo, redo}, 1, true, true, false},
        SequenceCase{
            "AStrokeAfterADrawingIsAStepOfItsOwn", {draw, stroke, undo}, 1, true, true, true},
        SequenceCase{
            "ARefusedStrokeIsNoStep", {stroke, refused_stroke, undo}, 0, false, false, true},
        SequenceCase{"ACutIsAStep", {stroke, cut, undo}, 1, true, true, true},
        SequenceCase{"ADeleteIsAStep", {delete_block, undo}, 0, false, false, true},
        SequenceCase{"ARefusedDeleteIsNoStep", {cut, refused_delete, undo}, 0, false, false, true},
        SequenceCase{"APasteIsAStep", {paste, undo}, 0, false, false, true},
        SequenceCase{"AFlipIsAStep", {stroke, flip, undo}, 1, true, true, true},
        SequenceCase{"EachBlockCommandGoesBackInTurn",
                     {stroke, cut, delete_block, paste, flip, undo, undo},
                     3,
                     true,
                     true,
                     true}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// --- What Undo and Redo leave alone

TEST(ScreenSession, UndoAndRedoChangeNothingButThePlanesAndTheUnsavedFlag) {
    HistoryRun run;
    ScreenSession& session = run.session;
    static_cast<void>(session.press_tool_button(tool_number(Tool::text)));
    // Six different numbers, so a value that ended up in another box would show. They are set by
    // the same command that makes the step, so an Undo that brought back the whole earlier state,
    // not just the planes, would lose them.
    static_cast<void>(session.run_do({"1", "2", "3", "4", "5", "6", "kept"}));
    session.set_origin({12, 5});
    const EditorState before = session.state();
    for (const Command command : {undo, redo}) {
        run.run(command);
        const EditorState& state = session.state();
        EXPECT_EQ(state.screen_x, before.screen_x);
        EXPECT_EQ(state.screen_y, before.screen_y);
        EXPECT_EQ(state.chr_val, before.chr_val);
        EXPECT_EQ(state.clr_val, before.clr_val);
        EXPECT_EQ(state.x1_val, before.x1_val);
        EXPECT_EQ(state.x2_val, before.x2_val);
        EXPECT_EQ(state.y1_val, before.y1_val);
        EXPECT_EQ(state.y2_val, before.y2_val);
        EXPECT_EQ(state.txt_val, before.txt_val);
        EXPECT_EQ(state.tool, before.tool);
    }
}

TEST(ScreenSession, ALoadLeavesEverythingButTheScreenAlone) {
    HistoryRun run;
    ScreenSession& session = run.session;
    static_cast<void>(session.press_tool_button(tool_number(Tool::text)));
    static_cast<void>(session.run_do({"65", "2", "3", "4", "5", "6", "kept"}));
    session.set_origin({12, 7});
    EditorState before = session.state();
    run.run(load_a);
    // The earlier state gets the screen that load_screen_file read beside the session, so the
    // comparison below does not rest on what the session says it loaded.
    restore_screen(before, run.screens.back());
    const EditorState& state = session.state();
    EXPECT_EQ(snapshot_of(state), snapshot_of(before));
    EXPECT_EQ(state.screen_x, 12);
    EXPECT_EQ(state.screen_y, 7);
    EXPECT_EQ(state.chr_val, 65);
    EXPECT_EQ(state.tool, Tool::text);
    EXPECT_EQ(state.txt_val, "kept");
}

TEST(ScreenSession, UndoAndRedoSayWhetherTheyMoved) {
    HistoryRun run;
    EXPECT_FALSE(run.session.undo());
    EXPECT_FALSE(run.session.redo());
    run.run(draw);
    EXPECT_TRUE(run.session.undo());
    // A call that finds nothing to do must not lose the place: the Redo after this one still finds
    // the drawing.
    EXPECT_FALSE(run.session.undo());
    EXPECT_TRUE(run.session.redo());
    EXPECT_FALSE(run.session.redo());
}

TEST(ScreenSession, StartingAgainForgetsEveryStepAndMarksTheScreenSaved) {
    HistoryRun run;
    run.run(draw);
    run.run(draw);
    run.run(undo);
    // At this point there is one step to undo and one to redo, and both have to go. The filling is
    // the same as the constructor's, so screens[0] is still the screen to return to below.
    run.session.start_with_filling(111, 42);
    EXPECT_FALSE(run.session.can_undo());
    EXPECT_FALSE(run.session.can_redo());
    EXPECT_FALSE(run.session.changed());
    run.run(draw);
    run.run(undo);
    EXPECT_EQ(run.session.screen(), run.screens[0]);
    EXPECT_FALSE(run.session.changed());
}

// --- The limit: the last undo_limit steps are kept

// Screens put in place whole, each differing in one cell of its own.
void draw_steps(ScreenSession& session, int count) {
    // Each call begins at cell 0 again, so a second call first turns back the cell that the first
    // one changed.
    for (int step = 0; step < count; ++step) {
        ScreenSnapshot screen = session.screen();
        // Flipping all eight bits changes the cell whatever it holds, so no step leaves the screen
        // as it was. After cell_count steps the cells are gone through again.
        screen.screen_chr.bytes()[static_cast<std::size_t>(step % cell_count)] ^= 0xFF;
        session.replace_screen(screen);
    }
}

TEST(ScreenSessionLimit, KeepsTheLastStepsAndDropsTheOldest) {
    HistoryRun run;
    draw_steps(run.session, 1);
    const ScreenSnapshot after_the_first = run.session.screen();
    // One step more than the limit in all, so just the very first drops out.
    draw_steps(run.session, undo_limit);
    EXPECT_EQ(run.session.step_count(), undo_limit);
    for (int step = 0; step < undo_limit; ++step) {
        ASSERT_TRUE(run.session.undo()) << "undo " << step;
    }
    EXPECT_FALSE(run.session.undo());
    EXPECT_EQ(run.session.screen(), after_the_first);
    // The start-up screen went with the first step, and with it the mark.
    EXPECT_TRUE(run.session.changed());
}

// However the limit is set, a user can take back the last thousand steps.
TEST(ScreenSessionLimit, KeepsAtLeastTheLastThousandSteps) {
    HistoryRun run;
    draw_steps(run.session, 1000);
    for (int step = 0; step < 1000; ++step) {
        ASSERT_TRUE(run.session.undo()) << "undo " << step;
    }
    EXPECT_EQ(run.session.screen(), run.screens[0]);
    EXPECT_FALSE(run.session.changed());
}

TEST(ScreenSessionLimit, TheSavedMarkMovesWithTheStepsKept) {
    HistoryRun run;
    draw_steps(run.session, 1);
    run.run(save);
    const ScreenSnapshot saved = run.session.screen();
    // With undo_limit + 1 steps made, the first is dropped and the saved screen becomes the oldest
    // one left. Its mark has to move back by one step with it, or it would stand for another
    // screen.
    draw_steps(run.session, undo_limit);
    while (run.session.undo()) {
    }
    EXPECT_EQ(run.session.screen(), saved);
    EXPECT_FALSE(run.session.changed());
}

// --- What each command tells the listeners

struct AnnouncementCase {
    const char* name;
    std::vector<Command> before; // run before the listeners listen
    Command command;
    // The difference in step_count, which also counts the steps that can be redone, so an Undo or
    // a Redo gives 0.
    int steps_added;
    bool unsaved;
    int screen_changes;
    // The values sent, in order; empty when the flag stays as it was, even if the screen changed.
    std::vector<bool> unsaved_announced;
};

std::ostream& operator<<(std::ostream& out, const AnnouncementCase& c) { return out << c.name; }

class Announcements : public testing::TestWithParam<AnnouncementCase> {};

TEST_P(Announcements, EachCommandIsAStepOrNotAndSaysSo) {
    const AnnouncementCase& c = GetParam();
    HistoryRun run;
    for (const Command command : c.before) {
        run.run(command);
    }
    const int steps_before = run.session.step_count();
    // The spies are made after the commands in before have run, since a spy records from the
    // moment it is made and would count their signals too.
    QSignalSpy screen_changes(&run.session, &ScreenSession::screen_changed);
    QSignalSpy unsaved_changes(&run.session, &ScreenSession::unsaved_changed);

    run.run(c.command);

    EXPECT_EQ(run.session.step_count() - steps_before, c.steps_added);
    EXPECT_EQ(run.session.changed(), c.unsaved);
    EXPECT_EQ(screen_changes.count(), c.screen_changes);
    std::vector<bool> announced;
    for (const QList<QVariant>& arguments : unsaved_changes) {
        announced.push_back(arguments.at(0).toBool());
    }
    EXPECT_EQ(announced, c.unsaved_announced);
}

// After the command come the steps added, the unsaved flag, the number of screen_changed signals
// and the flags announced. A second Fill with the same values is a step and a screen change, but
// the screen was unsaved already, so no flag goes out. A Load over the saved start-up screen
// likewise leaves the flag as it was, while one over a drawing announces false.
INSTANTIATE_TEST_SUITE_P(
    Commands, Announcements,
    testing::Values(AnnouncementCase{"ADrawing", {}, draw, 1, true, 1, {true}},
                    AnnouncementCase{"AFillOfWhatTheCellsHold", {fill}, fill, 1, true, 1, {}},
                    AnnouncementCase{"ARefusedBox", {}, refused_box, 0, false, 0, {}},
                    AnnouncementCase{"AnOperationsRefusal", {}, refused_operation, 0, false, 0, {}},
                    AnnouncementCase{"ALoadOfASavedScreen", {}, load_a, 1, false, 1, {}},
                    AnnouncementCase{"ALoadOverADrawing", {draw}, load_a, 1, false, 1, {false}},
                    AnnouncementCase{"AFailedLoad", {draw}, load_missing, 0, true, 0, {}},
                    AnnouncementCase{"ASave", {draw}, save, 0, false, 0, {false}},
                    AnnouncementCase{"AFailedSave", {draw}, save_fails, 0, true, 0, {}},
                    AnnouncementCase{"AnUndo", {draw}, undo, 0, false, 1, {false}},
                    AnnouncementCase{"ARedo", {draw, undo}, redo, 0, true, 1, {true}},
                    AnnouncementCase{"AnUndoWithNothingToUndo", {}, undo, 0, false, 0, {}},
                    // A stroke's press and each of its moves are seen as they
                    // are painted.
                    AnnouncementCase{"AStroke", {}, stroke, 1, true, 3, {true}},
                    AnnouncementCase{"ARefusedStroke", {}, refused_stroke, 0, false, 0, {}},
                    AnnouncementCase{"ACut", {}, cut, 1, true, 1, {true}},
                    AnnouncementCase{"ARefusedDelete", {}, refused_delete, 0, false, 0, {}},
                    AnnouncementCase{"APaste", {}, paste, 1, true, 1, {true}},
                    AnnouncementCase{"AFlip", {stroke}, flip, 1, true, 1, {}}),
    [](const testing::TestParamInfo<AnnouncementCase>& info) {
        return std::string(info.param.name);
    });

// An undo in the middle of a stroke takes back what was painted; the moves
// after it are a step of their own.
TEST(ScreenSessionStroke, GoesOnAsANewStepAfterAnUndo) {
    HistoryRun run;
    ScreenSession& session = run.session;
    const ToolBoxTexts texts{"65", "7", "", "", "", "", ""};
    ASSERT_EQ(session.start_stroke(texts, {0, 0}), std::nullopt);
    session.continue_stroke({3, 0});
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.screen(), run.screens[0]);
    // The stroke goes on from where the undone part stopped: the cells from (3, 0) to (3, 2) are
    // painted, while (0, 0) keeps the filling's 111.
    session.continue_stroke({3, 2});
    session.end_stroke();
    // The undone part is dropped when the new step begins, so one step remains and not two.
    EXPECT_EQ(session.step_count(), 1);
    EXPECT_EQ(session.state().screen_chr(3, 0), 65);
    EXPECT_EQ(session.state().screen_chr(3, 2), 65);
    EXPECT_EQ(session.state().screen_chr(0, 0), 111);
}

TEST(ScreenSessionStroke, PaintsNothingWithoutAStart) {
    HistoryRun run;
    // Without a stroke under way a move is ignored, and so is the one after end_stroke below. The
    // one step counted is the press at (0, 0), which is a step even without a move.
    run.session.continue_stroke({3, 3});
    ASSERT_EQ(run.session.start_stroke({"65", "7", "", "", "", "", ""}, {0, 0}), std::nullopt);
    run.session.end_stroke();
    run.session.continue_stroke({5, 5});
    EXPECT_EQ(run.session.step_count(), 1);
    EXPECT_EQ(run.session.state().screen_chr(5, 5), 111);
}

TEST(ScreenSessionHold, AnnouncesOnceTheLastHoldEnds) {
    HistoryRun run;
    QSignalSpy screen_changes(&run.session, &ScreenSession::screen_changed);
    QSignalSpy unsaved_changes(&run.session, &ScreenSession::unsaved_changed);
    {
        // Nothing is announced while a hold exists, and each lasts to the end of its braces. The
        // inner one ends first, and the counts of 0 are taken with the outer one still there.
        const ScreenSession::AnnouncementHold outer(run.session);
        {
            const ScreenSession::AnnouncementHold inner(run.session);
            run.run(draw);
            run.run(draw);
        }
        EXPECT_EQ(screen_changes.count(), 0);
        EXPECT_EQ(unsaved_changes.count(), 0);
    }
    // Two drawings make one signal of each kind: listeners learn that the screen changed, not how
    // often.
    EXPECT_EQ(screen_changes.count(), 1);
    EXPECT_EQ(unsaved_changes.count(), 1);
}

} // namespace
} // namespace tilvern
