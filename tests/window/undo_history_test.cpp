// The undo history's rules, as sequences of the editor's own commands (Do,
// Load, Save, Undo, Redo) run on a state and told to the history as the
// window tells it, each with the screen and the changed flag it must end with.

#include "document/filling.h"
#include "document/screen_file.h"
#include "document/screen_snapshot.h"
#include "session/undo_history.h"
#include "tools/do_command.h"
#include "tools/tool_panel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include <QTemporaryDir>

namespace tilvern {
namespace {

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
};

// A screen file whose two planes differ from each other and from any drawing.
ScreenFileBytes pattern(std::uint8_t seed) {
    ScreenFileBytes bytes{};
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        bytes[offset] = static_cast<std::uint8_t>(seed + 7 * offset + offset / 160);
    }
    return bytes;
}

// A started editor (the start-up screen, saved, no steps) with the files the
// commands read and write, and the screen each command left. A command's
// screen is taken before the history hears of the command, so the screens
// due come from the commands alone, never from the history under test; only
// Undo and Redo leave a screen that the history made.
class HistoryRun {
  public:
    HistoryRun() {
        do_filling(state, 111, 42);
        state.changed = false;
        history.start_at_current_screen();
        write_file("a.bin", pattern(3));
        write_file("b.bin", pattern(200));
        screens.push_back(snapshot_of(state));
    }

    void run(Command command) {
        switch (command) {
        case Command::draw: {
            const int n = draws_++;
            do_with(h_line_tool, {std::to_string(65 + n % 26), std::to_string(n % 256), "0",
                                  std::to_string(1 + n % 79), std::to_string(n % 23), "0", ""});
            break;
        }
        case Command::fill:
            do_with(fill_tool, {"35", "78", "0", "0", "0", "0", ""});
            break;
        case Command::refused_box:
            do_with(fill_tool, {"256", "78", "0", "0", "0", "0", ""});
            break;
        case Command::refused_operation:
            do_with(h_line_tool, {"35", "78", "9", "8", "0", "0", ""});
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
            load_from(folder.path().toStdString());
            break;
        case Command::save:
            save_to(path("saved.bin"));
            break;
        case Command::save_fails:
            save_to(folder.path().toStdString());
            break;
        case Command::undo:
            history.undo();
            screens.push_back(snapshot_of(state));
            break;
        case Command::redo:
            history.redo();
            screens.push_back(snapshot_of(state));
            break;
        }
    }

    QTemporaryDir folder;
    EditorState state;
    UndoHistory history{state};
    std::vector<ScreenSnapshot> screens; // [0] at the start, [i] after command i

  private:
    void do_with(std::int16_t tool, const ToolBoxTexts& texts) {
        state.tool = tool;
        const DoOutcome outcome = run_do_command(state, texts);
        screens.push_back(snapshot_of(state));
        history.note_do(outcome);
    }

    void load_from(const std::string& file) {
        const LoadOutcome outcome = load_screen(state, file);
        screens.push_back(snapshot_of(state));
        history.note_load(outcome);
    }

    void save_to(const std::string& file) {
        const SaveOutcome outcome = save_screen(state, file);
        screens.push_back(snapshot_of(state));
        history.note_save(outcome);
    }

    std::string path(const char* name) const { return (folder.path() + '/' + name).toStdString(); }

    void write_file(const char* name, const ScreenFileBytes& bytes) {
        EditorState screen;
        set_screen_from(bytes, screen);
        ASSERT_TRUE(save_screen(screen, path(name)).succeeded);
    }

    int draws_ = 0;
};

struct SequenceCase {
    const char* name;
    std::vector<Command> commands;
    // The screen ends as it was after this many commands: the last of them
    // is never an Undo or a Redo, whose screens the history made.
    std::size_t screen_after;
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
        const Command last = c.commands[c.screen_after - 1];
        ASSERT_TRUE(last != Command::undo && last != Command::redo)
            << "the screen due is the history's own";
    }
    const ScreenSnapshot& due = run.screens[c.screen_after];
    EXPECT_EQ(run.state.screen_chr, due.screen_chr);
    EXPECT_EQ(run.state.screen_clr, due.screen_clr);
    EXPECT_EQ(run.state.changed, c.changed);
    EXPECT_EQ(run.history.can_undo(), c.can_undo);
    EXPECT_EQ(run.history.can_redo(), c.can_redo);
}

using enum Command;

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
                     false}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// --- What Undo and Redo leave alone

TEST(UndoHistory, UndoAndRedoChangeNothingButThePlanesAndChanged) {
    HistoryRun run;
    run.run(draw);
    EditorState& state = run.state;
    state.screen_x = 12;
    state.screen_y = 5;
    state.chr_val = 1;
    state.clr_val = 2;
    state.x1_val = 3;
    state.x2_val = 4;
    state.y1_val = 5;
    state.y2_val = 6;
    state.txt_val = "kept";
    state.tool = text_tool;
    const EditorState before = state;
    for (const Command command : {undo, redo}) {
        run.run(command);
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

TEST(UndoHistory, UndoAndRedoSayWhetherTheyMoved) {
    HistoryRun run;
    EXPECT_FALSE(run.history.undo());
    EXPECT_FALSE(run.history.redo());
    run.run(draw);
    EXPECT_TRUE(run.history.undo());
    EXPECT_FALSE(run.history.undo());
    EXPECT_TRUE(run.history.redo());
    EXPECT_FALSE(run.history.redo());
}

TEST(UndoHistory, StartingAgainForgetsEveryStepAndMarksTheScreenSaved) {
    HistoryRun run;
    run.run(draw);
    run.run(draw);
    run.run(undo);
    run.history.start_at_current_screen();
    EXPECT_FALSE(run.history.can_undo());
    EXPECT_FALSE(run.history.can_redo());
    run.run(draw);
    run.run(undo);
    EXPECT_EQ(run.state.screen_chr, run.screens[1].screen_chr);
    EXPECT_FALSE(run.state.changed);
}

// --- The limit: the last undo_limit steps are kept

// Steps told to the history straight, each writing one cell of its own.
void draw_steps(EditorState& state, UndoHistory& history, int count) {
    for (int step = 0; step < count; ++step) {
        const int cell = step % cell_count;
        state.screen_chr.bytes()[static_cast<std::size_t>(cell)] ^= 0xFF;
        state.changed = true;
        history.note_do({std::nullopt, true, true});
    }
}

TEST(UndoHistoryLimit, KeepsTheLastStepsAndDropsTheOldest) {
    HistoryRun run;
    draw_steps(run.state, run.history, 1);
    const ScreenSnapshot after_the_first = snapshot_of(run.state);
    draw_steps(run.state, run.history, undo_limit);
    EXPECT_EQ(run.history.step_count(), undo_limit);
    for (int step = 0; step < undo_limit; ++step) {
        ASSERT_TRUE(run.history.undo()) << "undo " << step;
    }
    EXPECT_FALSE(run.history.undo());
    EXPECT_EQ(snapshot_of(run.state), after_the_first);
    // The start-up screen went with the first step, and with it the mark.
    EXPECT_TRUE(run.state.changed);
}

// However the limit is set, a user can take back the last thousand steps.
TEST(UndoHistoryLimit, KeepsAtLeastTheLastThousandSteps) {
    HistoryRun run;
    draw_steps(run.state, run.history, 1000);
    for (int step = 0; step < 1000; ++step) {
        ASSERT_TRUE(run.history.undo()) << "undo " << step;
    }
    EXPECT_EQ(snapshot_of(run.state), run.screens[0]);
    EXPECT_FALSE(run.state.changed);
}

TEST(UndoHistoryLimit, TheSavedMarkMovesWithTheStepsKept) {
    HistoryRun run;
    draw_steps(run.state, run.history, 1);
    run.run(save);
    const ScreenSnapshot saved = snapshot_of(run.state);
    draw_steps(run.state, run.history, undo_limit);
    while (run.history.undo()) {
    }
    EXPECT_EQ(snapshot_of(run.state), saved);
    EXPECT_FALSE(run.state.changed);
}

} // namespace
} // namespace tilvern
