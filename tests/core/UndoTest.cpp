#include "link/PedalCommands.h"
#include "support/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvid::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A connected session that has read its pedal: values of its own, standard tuning, nothing
// assigned.
struct UndoTest : ::testing::Test, CoreSession {
    void SetUp() override {
        EmulatedPedal::State& s = pedal().state;
        s.values = InRangeValues(0);
        s.tuning = 1;
        Connect();
        ASSERT_TRUE(session.parameters().ReadPedalState());
        pedal().ClearRecords();
    }
    EditableState Now() const { return EditableState::Of(session.state()); }
    // The DSP writes the pedal got since the last look, as (address, value).
    std::vector<Bytes> Writes() {
        std::vector<Bytes> writes;
        for (const Bytes& message : Messages()) {
            if (!message.empty() && message.front() == 0x01) {
                writes.push_back(message);
            }
        }
        pedal().ClearRecords();
        return writes;
    }
};

// Every kind of edit is one step, named in the menu; undoing sends the previous value once (a
// choice not yet stored sends nothing) and shows it; redoing sends the edit again.
TEST_F(UndoTest, EveryEditKindIsUndoneAndRedone) {
    FXsettings& fx = modules().fx;
    const PresetValues preset = InRangeValues(1);
    struct Case {
        std::string name;
        std::function<void()> edit;
        std::size_t writes; // each way
    };
    const std::vector<Case> cases = {
        {"Dry", [&] { fx.DialTurned(slot::Dry, 90); }, 1},
        {"1st Harmonic Pitch", [&] { fx.PitchChosen(20); }, 1},
        {"Dominant Note Cut", [&] { fx.NoteCutTicked(slot::DominantNoteCut, true); }, 1},
        {"Low Pass", [&] { fx.SetParameter(slot::LowPass, 7); }, 1},
        {"Assignment", [&] { fx.ChooseAssignment(1, 2); }, 0},
        {"Footswitch", [&] { fx.FootswitchChosen(false, true); }, 0},
        {"Tuning", [&] { fx.TuningChosen(0); }, 0},
        // Every parameter with an address.
        {"Preset Load", [&] { session.presets().LoadPresetValues(preset); }, 14},
    };
    for (const Case& c : cases) {
        const EditableState before = Now();
        c.edit();
        const EditableState after = Now();
        ASSERT_NE(before, after) << c.name;
        EXPECT_EQ(Writes().size(), c.writes) << c.name;
        EXPECT_EQ(fx.history.UndoText(), "Undo " + c.name);

        ASSERT_TRUE(session.parameters().Undo()) << c.name;
        EXPECT_EQ(Now(), before) << c.name;
        const std::vector<Bytes> back = Writes();
        EXPECT_EQ(back.size(), c.writes) << c.name;
        if (c.writes == 1) {
            const std::size_t slot = c.name == "Dry"                  ? slot::Dry
                                     : c.name == "1st Harmonic Pitch" ? slot::HarmonicPitch
                                     : c.name == "Low Pass"           ? slot::LowPass
                                                                      : slot::DominantNoteCut;
            EXPECT_EQ(back[0].back(), before.values[slot] & 0xFF) << c.name;
            EXPECT_EQ(pedal().state.values[slot], before.values[slot]) << c.name;
        }
        EXPECT_EQ(fx.history.RedoText(), "Redo " + c.name);

        ASSERT_TRUE(session.parameters().Redo()) << c.name;
        EXPECT_EQ(Now(), after) << c.name;
        EXPECT_EQ(Writes().size(), c.writes) << c.name;
        ASSERT_TRUE(session.parameters().Undo()) << c.name;
        Writes();
    }
    EXPECT_EQ(fx.history.UndoText(), "Undo");
    EXPECT_FALSE(session.parameters().Undo());
}

// An edit after an undo starts a new line of steps: what was undone cannot be redone over it.
TEST_F(UndoTest, ANewEditAfterAnUndoDropsTheRedo) {
    FXsettings& fx = modules().fx;
    fx.DialTurned(slot::Dry, 90);
    ASSERT_TRUE(session.parameters().Undo());
    EXPECT_EQ(fx.history.RedoText(), "Redo Dry");
    fx.SetParameter(slot::LowPass, 7);
    Writes();
    EXPECT_EQ(fx.history.RedoText(), "Redo");
    EXPECT_EQ(session.parameters().Redo().reason, "Nothing to redo");
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(fx.history.UndoText(), "Undo Low Pass");
}

// The newest 1,000 steps are kept, the oldest going first.
TEST(EditHistory, KeepsTheNewestSteps) {
    EditHistory history;
    EditableState state;
    for (std::size_t n = 0; n <= EditHistory::kStepsKept; ++n) {
        EditableState after = state;
        after.values[0] = static_cast<std::uint32_t>(n + 1);
        history.Record("step " + std::to_string(n), "", state, after, 0);
        state = after;
    }
    std::size_t undone = 0;
    std::string last;
    while (const std::optional<EditHistory::Step> step = history.Undo()) {
        ++undone;
        last = step->name;
    }
    EXPECT_EQ(undone, EditHistory::kStepsKept);
    EXPECT_EQ(last, "step 1");
}

// A dial that keeps moving is one step; a pause, or another control, starts the next.
TEST_F(UndoTest, ADragIsOneStep) {
    FXsettings& fx = modules().fx;
    const EditableState start = Now();
    fx.DialTurned(slot::Dry, 40);
    clock.Sleep(200);
    fx.DialTurned(slot::Dry, 60);
    clock.Sleep(200);
    fx.DialTurned(slot::Dry, 80);
    const EditableState dragged = Now();
    clock.Sleep(EditHistory::kMergeMs + 1);
    fx.DialTurned(slot::Dry, 100);
    fx.DialTurned(slot::SubMix, 100);
    Writes();
    ASSERT_TRUE(session.parameters().Undo());
    ASSERT_TRUE(session.parameters().Undo());
    EXPECT_EQ(Now(), dragged);
    ASSERT_TRUE(session.parameters().Undo());
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(Writes().size(), 3u); // one write a step
    EXPECT_FALSE(fx.history.CanUndo());
}

// Reading the pedal afresh, a new algorithm and Disconnect each end what could be undone.
TEST_F(UndoTest, TheStepsEndWithANewStart) {
    const std::vector<std::pair<std::string, std::function<bool()>>> events = {
        {"read", [&] { return session.parameters().ReadPedalState().done; }},
        {"upload",
         [&] {
             return session.parameters()
                 .UploadAlgorithm(session.parameters().SelectedAlgorithm())
                 .done;
         }},
        {"disconnect", [&] { return session.link().Disconnect().done; }},
    };
    for (const auto& [name, event] : events) {
        modules().fx.DialTurned(slot::Dry, 30);
        modules().fx.DialTurned(slot::Dry, 120);
        ASSERT_TRUE(session.parameters().Undo()) << name; // something to redo, too
        modules().fx.TuningChosen(session.state().selectedTuning == 0 ? 1 : 0);
        ASSERT_TRUE(modules().fx.history.CanUndo()) << name;
        ASSERT_TRUE(event()) << name;
        EXPECT_FALSE(modules().fx.history.CanUndo()) << name;
        EXPECT_FALSE(modules().fx.history.CanRedo()) << name;
    }
}

} // namespace
} // namespace corvid::testing
