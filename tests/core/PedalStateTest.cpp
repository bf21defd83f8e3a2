/*
 * Tests the session core against an emulated pedal, a fake driver and fake dialogs, checking what
 * each operation sends, what state it leaves and what it refuses. PedalStateTest gives the
 * emulated pedal known values, footswitch, tuning and control assignment, connects, then clears
 * the pedal's records so that Messages() and ReceivedBytes() hold only what a test's own
 * operations send. Values() takes the editor's copy of every parameter, so it can be compared
 * straight against the pedal's array or a preset. Each test then drives session operations and
 * checks the bytes the pedal received, the shared PedalState, the dialog fake's messages and
 * questions, and the driver's counters. The Jobs tests build their own CoreSession, one with the
 * watch switched on and one with it off, so the two runs can be compared.
 */
#include "link/FtdiDriver.h"
#include "support/CoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace corvid::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A connected session whose pedal has values of its own, Input Level on Control I and a tuning.
struct PedalStateTest : ::testing::Test, CoreSession {
    // The first control's flag and word are what the read at the first test turns into assignment
    // 1 with Input Level assigned; footswitch mode 1 reads back as both presses bypassing.
    void SetUp() override {
        EmulatedPedal::State& s = pedal().state;
        s.values = InRangeValues(0);
        s.footswitchMode = 1;
        s.tuning = 1;
        s.controlFlags = {1, 0, 0, 0, 0};
        s.controlWords = {0x000A, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        Connect();
        // Clears Connect's own traffic, so a test sees only the messages its operations cause.
        pedal().ClearRecords();
    }
    // Built as the same array type as the emulated pedal's values, so EXPECT_EQ can compare the
    // editor and the pedal slot by slot.
    std::array<std::uint32_t, parameterCount> Values() const {
        std::array<std::uint32_t, parameterCount> values{};
        for (std::size_t slot = 0; slot < parameterCount; ++slot) {
            values[slot] = session.state().parameters.Value(slot);
        }
        return values;
    }
};

TEST_F(PedalStateTest, ReadingRecordsThePedalAndSendsOnlyTheRequest) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    // A read sends only the two-byte request; everything checked below comes back from the pedal's
    // answer.
    EXPECT_EQ(Messages(), std::vector<Bytes>{(Bytes{0x02, 0x00})});
    const PedalState& state = session.state();
    EXPECT_EQ(Values(), pedal().state.values);
    EXPECT_EQ(state.assignment, (std::array<int, controlCount>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(state.parameters.Assignable(slot::InputLevel)->is_assigned);
    EXPECT_TRUE(state.shortPressBypass);
    EXPECT_TRUE(state.longPressBypass);
    EXPECT_EQ(state.selectedTuning, 1);
    // A read marks both values and assignments as coming from the pedal.
    EXPECT_EQ(state.values, Origin::Pedal);
    EXPECT_EQ(state.assignments, Origin::Pedal);
    ASSERT_TRUE(state.deviceInfo.has_value());
    // The emulated pedal reports firmware 5; the case table below expects the same version as the
    // text "05".
    EXPECT_EQ(state.deviceInfo->firmwareVersion, 5);
}

// What an operation stores is what the next read shows: one state for every front end.
TEST_F(PedalStateTest, WhatIsStoredIsWhatIsReadBack) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    ASSERT_TRUE(session.parameters().AssignControl(1, 3)); // Control II: Wave Clip
    ASSERT_TRUE(session.parameters().SetFootswitch(false, false));
    ASSERT_TRUE(session.tunings().SetTuning(0));
    // The origin is already the pedal's before the next read, because the assignment was sent
    // rather than only chosen.
    EXPECT_EQ(session.state().assignments, Origin::Pedal);
    ASSERT_TRUE(session.parameters().ReadPedalState());
    EXPECT_EQ(session.state().assignment, (std::array<int, controlCount>{1, 3, 0, 0, 0}));
    EXPECT_EQ(AssignmentEntryText(1, session.state().assignment[1]), "Wave Clip");
    EXPECT_FALSE(session.state().shortPressBypass);
    EXPECT_FALSE(session.state().longPressBypass);
    // Setting both bypass flags false moves the footswitch mode from SetUp's 1 to 2.
    EXPECT_EQ(session.state().footswitchMode, 2);
    EXPECT_EQ(session.state().selectedTuning, 0);
}

// Loading writes everything: every parameter with an address that is not assigned gets exactly
// the preset's value, whatever the editor showed before; the assigned one is named, not sent.
TEST_F(PedalStateTest, APresetLoadSendsEveryUnassignedParameterWithAnAddress) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    pedal().ClearRecords();
    dialogs.messages.clear();
    PresetValues preset = InRangeValues(1);
    // Dry is given the pedal's current value to prove that a load does not skip values that
    // already match.
    preset[slot::Dry] = pedal().state.values[slot::Dry]; // unchanged values are sent too
    const Result<int> written = session.presets().LoadPresetValues(preset);
    ASSERT_TRUE(written);
    // The load reports 13 written.
    EXPECT_EQ(written.value, 13);
    std::vector<Bytes> expected;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // Range is skipped because it has no DSP address (see the refusal case below), and Input
        // Level because SetUp assigned it to Control I.
        if (slot == slot::Range || slot == slot::InputLevel) {
            continue;
        }
        const std::uint16_t address = session.state().parameters.Address(slot);
        const std::uint32_t value = preset[slot];
        // Each write is 0x01, the two address bytes high first, then the four value bytes high
        // first; for example, address 0x0012 with value 0x00400000 gives 01 00 12 00 40 00 00.
        expected.push_back(
            {0x01, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
             static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
    }
    EXPECT_EQ(Messages(), expected);
    // The editor's values match the whole preset, Input Level included, although nothing was sent
    // for that slot.
    EXPECT_EQ(Values(), preset);
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{FXsettings::kLockedOutOfPreset + "Input Level"});
    // The pedal's Input Level keeps SetUp's value, since the assigned parameter is only named in
    // the dialog.
    EXPECT_EQ(pedal().state.values[slot::InputLevel], InRangeValues(0)[slot::InputLevel]);
}

// Each kind of operation leaves one state behind, with the origin of what it changed: what it
// sent is the pedal's, what was only chosen is the editor's.
TEST_F(PedalStateTest, EachOperationLeavesItsFieldsAndTheirOrigin) {
    // act runs one operation and holds checks the state it leaves. All cases run in order on one
    // session, so each starts from the state the previous one left.
    struct Case {
        const char* name;
        std::function<Result<>(Session&)> act;
        std::function<bool(const PedalState&)> holds;
    };
    // "tuning chosen" throws away ChooseTuning's result and reports done, so its holds alone
    // checks that choosing sets the editor as origin; "set tuning" after it returns the origin to
    // the pedal.
    const std::vector<Case> cases = {
        {"read", [](Session& s) { return s.parameters().ReadPedalState(); },
         [](const PedalState& p) {
             return p.values == Origin::Pedal && p.tuning == Origin::Pedal &&
                    p.readThisConnection && p.versions.firmware == "05";
         }},
        {"live write",
         [](Session& s) { return s.parameters().SetParameter(slot::Dry, 0x00400000); },
         [](const PedalState& p) {
             // A live write is sent, yet the values' origin becomes the editor's.
             return p.parameters.Value(slot::Dry) == 0x00400000 && p.values == Origin::Editor;
         }},
        {"assign", [](Session& s) { return s.parameters().AssignControl(1, 3); },
         [](const PedalState& p) {
             // Sending the assignment sets both the assignment array and ControlAssigned for
             // Control II.
             return p.assignment[1] == 3 && p.ControlAssigned(1) && p.assignments == Origin::Pedal;
         }},
        {"tuning chosen",
         [](Session& s) { return (s.tunings().ChooseTuning(0), Result<>::Done()); },
         [](const PedalState& p) { return p.selectedTuning == 0 && p.tuning == Origin::Editor; }},
        {"set tuning", [](Session& s) { return s.tunings().SetTuning(1); },
         [](const PedalState& p) { return p.selectedTuning == 1 && p.tuning == Origin::Pedal; }},
        {"footswitch", [](Session& s) { return s.parameters().SetFootswitch(false, true); },
         [](const PedalState& p) {
             return !p.shortPressBypass && p.longPressBypass && p.footswitch == Origin::Pedal;
         }},
        {"note cut",
         [](Session& s) {
             return s.tunings().SaveNoteCut({false, true, false, false, false, true, false, false});
         },
         [](const PedalState& p) {
             // The note-cut state keeps the indices of the true flags: entries 1 and 5 of the
             // eight are set, giving {1, 5}.
             return p.noteCut == std::array<std::uint8_t, 2>{1, 5} &&
                    p.noteCutNotes == Origin::Pedal;
         }},
        {"MIDI channel", [](Session& s) { return s.tunings().SetMidiChannel("16"); },
         [](const PedalState& p) { return p.midiChannel == 16 && p.midi == Origin::Pedal; }},
    };
    for (const Case& c : cases) {
        const Result<> done = c.act(session);
        EXPECT_TRUE(done.done) << c.name << ": " << done.reason;
        EXPECT_TRUE(c.holds(session.state())) << c.name;
    }
}

// A write the driver refuses stops the operation with the driver's message; nothing is recorded
// as sent.
TEST_F(PedalStateTest, AFailedWriteStopsEveryOperation) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    QTemporaryDir folder;
    const std::filesystem::path backup = folder.filePath("b.json").toStdString();
    // The backup is made while writes still work, so that the restore below has a file to restore
    // from.
    const Result<> backedUp = session.backups().BackUp(backup);
    ASSERT_TRUE(backedUp.done) << backedUp.reason;
    const auto before = Values();
    pedal().ClearRecords();
    const std::vector<std::pair<const char*, std::function<Result<>()>>> operations = {
        {"request", [&] { return session.parameters().ReadPedalState(); }},
        {"set", [&] { return session.parameters().SetParameter(slot::WaveClip, 0x00400000); }},
        {"note cut flag", [&] { return session.parameters().SetParameter(slot::HighNotesCut, 1); }},
        {"store", [&] { return session.parameters().Store(); }},
        {"assign", [&] { return session.parameters().AssignControl(0, 3); }},
        {"footswitch", [&] { return session.parameters().SetFootswitch(false, false); }},
        {"set tuning", [&] { return session.tunings().SetTuning(); }},
        {"tuning upload", [&] { return Ending(session.tunings().UploadTuningData()); }},
        {"note cut", [&] { return session.tunings().SaveNoteCut({true}); }},
        {"MIDI channel", [&] { return session.tunings().SetMidiChannel("10"); }},
        {"preset load",
         [&] { return Ending(session.presets().LoadPresetValues(InRangeValues(1))); }},
        {"restore", [&] { return session.backups().Restore(backup); }},
        {"EEPROM read", [&] { return Ending(session.tools().ReadEeprom("0", "15")); }},
        {"EEPROM erase", [&] { return Ending(session.tools().EraseEeprom("0", "15")); }},
        {"algorithm upload",
         [&] {
             return Ending(
                 session.parameters().UploadAlgorithm(session.parameters().SelectedAlgorithm()));
         }},
    };
    // Every write from here on fails with OTHER_ERROR, for all fifteen operations in turn.
    driver.FailCall(EmulatedDriver::Call::Write, ft::OTHER_ERROR);
    for (const auto& [name, run] : operations) {
        dialogs.messages.clear();
        const Result<> result = run();
        EXPECT_FALSE(result.done) << name;
        ASSERT_FALSE(dialogs.messages.empty()) << name;
        // The reason returned and the first dialog message are the same text, and it names
        // FT_Write.
        EXPECT_EQ(result.reason, dialogs.messages.front()) << name;
        EXPECT_NE(result.reason.find("FT_Write"), std::string::npos)
            << name << ": " << result.reason;
        EXPECT_EQ(Values(), before) << name;
        // The job is released even when its write fails, so the next operation in the list is not
        // refused as busy.
        EXPECT_FALSE(modules().communication.Busy()) << name;
    }
    // Checked once after the loop: none of the failed operations left any bytes at the pedal.
    EXPECT_TRUE(pedal().ReceivedBytes().empty());
}

// The commands that begin a new exchange (Request, store, tuning, note cut) first purge what has
// not left the port yet (a Request once more when its answer begins); a live write to the DSP
// does not, so a turn is never cut short.
TEST_F(PedalStateTest, OnlyTheCommandsThatStartAnExchangePurgeTheTransmitQueue) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    // The third field is the number of transmit purges expected; the request purges twice, once
    // before it is sent and once more when its answer begins.
    const std::vector<std::tuple<const char*, std::function<Result<>()>, int>> operations = {
        {"request", [&] { return session.parameters().ReadPedalState(); }, 2},
        {"store", [&] { return session.parameters().Store(); }, 1},
        {"set tuning", [&] { return session.tunings().SetTuning(); }, 1},
        {"note cut", [&] { return session.tunings().SaveNoteCut({true}); }, 1},
        {"set", [&] { return session.parameters().SetParameter(slot::WaveClip, 0x00400000); }, 0},
        {"assign", [&] { return session.parameters().AssignControl(0, 3); }, 0},
    };
    for (const auto& [name, run, purges] : operations) {
        // Reset before each operation, so every count belongs to one operation only.
        driver.transmitPurges = 0;
        const Result<> result = run();
        EXPECT_TRUE(result.done) << name << ": " << result.reason;
        EXPECT_EQ(driver.transmitPurges, purges) << name;
    }
}

// A question answered No (as Escape or closing it now count) sends nothing and changes nothing.
TEST_F(PedalStateTest, AQuestionAnsweredNoActsNot) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    QTemporaryDir folder;
    const std::filesystem::path backup = folder.filePath("b.json").toStdString();
    ASSERT_TRUE(session.backups().BackUp(backup));
    // This makes the backup's algorithm version differ from the pedal's, so the restore stops to
    // ask.
    pedal().state.algorithmVersion = 0x0009; // the restore asks whether to go on
    const auto before = Values();
    // A command line answers a confirmation by the command itself and asks about a risk.
    constexpr QuestionKind confirm = QuestionKind::Confirm;
    constexpr QuestionKind risk = QuestionKind::Risk;
    struct Case {
        const char* question;
        QuestionKind kind;
        std::function<Result<>()> run;
    };
    const std::vector<Case> questions = {
        {"Upload the selected algorithm?", confirm,
         [&] {
             return Ending(
                 session.parameters().UploadAlgorithm(session.parameters().SelectedAlgorithm()));
         }},
        {"Save Parameters to pedal?", confirm, [&] { return session.parameters().Store(); }},
        {"Upload Assignments?", confirm, [&] { return session.parameters().AssignControl(1, 3); }},
        {"Set new tuning?", confirm, [&] { return session.tunings().SetTuning(); }},
        {"Upload Tuning Data?", confirm,
         [&] { return Ending(session.tunings().UploadTuningData()); }},
        {"Erase EEPROM addresses 0 to 15?", risk,
         [&] { return Ending(session.tools().EraseEeprom("0", "15")); }},
        {"The backup was made with algorithm version 0008; the pedal has 0009. Restore anyway?",
         risk, [&] { return session.backups().Restore(backup); }},
    };
    for (const auto& [question, kind, run] : questions) {
        pedal().ClearRecords();
        dialogs.questions.clear();
        dialogs.questionKinds.clear();
        // One No is queued for each operation, so any second question would find no answer
        // waiting.
        dialogs.answers = {false};
        EXPECT_FALSE(run().done) << question;
        EXPECT_EQ(dialogs.questions, std::vector<std::string>{question});
        EXPECT_EQ(dialogs.questionKinds, std::vector<QuestionKind>{kind}) << question;
        // Nothing but the restore's own read of the pedal.
        for (const Bytes& message : Messages()) {
            EXPECT_EQ(message, (Bytes{0x02, 0x00})) << question;
        }
        // Nothing the editor holds changes when an answer is No.
        EXPECT_EQ(Values(), before) << question;
    }
    // The pedal's word for Control II is still SetUp's 0xFFFF, because the refused assignment was
    // never sent.
    EXPECT_EQ(pedal().state.controlWords[1], 0xFFFF);
}

// A job holds the link: with the watch on, a whole firmware run and a restore make exactly the
// calls they make without it.
TEST(Jobs, AJobHoldsTheLinkAgainstTheWatch) {
    QTemporaryDir folder;
    const std::filesystem::path backup = folder.filePath("b.json").toStdString();
    {
        // The backup is written from a separate session that is gone before either run below
        // starts.
        CoreSession source;
        source.Connect();
        ASSERT_TRUE(source.session.backups().BackUp(backup));
    }
    const auto calls = [&](bool watch, bool firmware) {
        CoreSession core(watch);
        // In a firmware run the pedal starts in its bootloader, which the link's Connect(firmware)
        // expects.
        core.pedal().state.inBootloader = firmware;
        core.session.Start();
        // An algorithm is selected before connecting, in the same way for both runs.
        core.session.parameters().SelectAlgorithm(core.session.parameters().Algorithms().front());
        EXPECT_TRUE(core.session.link().Connect(firmware));
        // The watch looks on the second; the job starts between two looks.
        core.clock.Sleep(Session::kWatchIntervalMs -
                         core.clock.NowMs() % Session::kWatchIntervalMs +
                         Session::kWatchIntervalMs / 2);
        // The calls made while starting and waiting are dropped, so only the job's own driver
        // calls are compared.
        core.driver.calls.clear();
        const std::int64_t start = core.clock.NowMs();
        const Result<> result = firmware ? Ending(core.session.firmware().FlashFirmware(
                                               {.image = FirmwareUpgrade::firmwareImages.front()}))
                                         : core.session.backups().Restore(backup);
        EXPECT_TRUE(result.done) << result.reason;
        // The watch's time to look came during the job.
        EXPECT_GT(core.clock.NowMs() - start, Session::kWatchIntervalMs / 2);
        return core.driver.calls;
    };
    // The watch adds no driver calls to a job, in the firmware run or in the restore.
    EXPECT_EQ(calls(true, true), calls(false, true));
    EXPECT_EQ(calls(true, false), calls(false, false));
}

TEST(Jobs, NoSecondJobStartsWhileOneRuns) {
    CoreSession core;
    core.Connect();
    core.pedal().ClearRecords();
    // While this Job object lives it holds the communication module; the read below must be
    // refused, not queued.
    const Communication::Job running(core.modules().communication);
    const Result<> second = core.session.parameters().ReadPedalState();
    EXPECT_FALSE(second.done);
    EXPECT_EQ(second.reason, "another operation is talking to the pedal");
    EXPECT_TRUE(core.pedal().ReceivedBytes().empty());
}

// What the pedal cannot take is refused by the core for every front end: the reason shown once,
// nothing sent. The last value accepted sits beside the first refused.
TEST_F(PedalStateTest, TheCoreRefusesWhatThePedalCannotTake) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    struct Case {
        const char* name;
        std::function<Result<>()> run;
        // An empty refusal marks a case that must be accepted and must send something.
        std::string refusal; // empty: accepted
    };
    const std::string tuningMissing = FXsettings::kTuningNotImplemented;
    // Each accepted case sits right before its first refused neighbour: levelScale is accepted and
    // one more is refused as 0x00800001, and step 24 is accepted and 25 refused.
    const std::vector<Case> cases = {
        {"Range has no address", [&] { return session.parameters().SetParameter(slot::Range, 0); },
         "Range has no DSP address and cannot be written"},
        {"full scale",
         [&] { return session.parameters().SetParameter(slot::WaveClip, levelScale); }, ""},
        {"past full scale",
         [&] { return session.parameters().SetParameter(slot::WaveClip, levelScale + 1); },
         "Wave Clip takes a level from 0 to 1023: 0x00800001"},
        {"last step", [&] { return session.parameters().SetParameter(slot::LowPass, 24); }, ""},
        {"past the last step", [&] { return session.parameters().SetParameter(slot::LowPass, 25); },
         "Low Pass takes a step from 0 to 24: 0x00000019"},
        {"a pitch not in the table",
         [&] { return session.parameters().SetParameter(slot::HarmonicPitch, 1); },
         "1st Harmonic Pitch takes a pitch from -12 to +12: 0x00000001"},
        {"a switch's third value",
         [&] { return session.parameters().SetParameter(slot::Split, 2); },
         "Split takes on or off: 0x00000002"},
        {"a tuning built in", [&] { return session.tunings().SetTuning(1); }, ""},
        {"a tuning not built in", [&] { return session.tunings().SetTuning(2); }, tuningMissing},
        {"the last entry of Control I", [&] { return session.parameters().AssignControl(0, 3); },
         ""},
        {"past the last entry", [&] { return session.parameters().AssignControl(0, 4); },
         "This control does not offer that assignment"},
        {"MIDI channel 16", [&] { return session.tunings().SetMidiChannel("16"); }, ""},
        {"MIDI channel 17", [&] { return session.tunings().SetMidiChannel("17"); },
         "No MIDI channel 17"},
    };
    for (const Case& c : cases) {
        pedal().ClearRecords();
        dialogs.messages.clear();
        const Result<> result = c.run();
        if (c.refusal.empty()) {
            EXPECT_TRUE(result.done) << c.name << ": " << result.reason;
            // An accepted case must actually reach the pedal, so an empty refusal cannot pass by
            // silently sending nothing.
            EXPECT_FALSE(pedal().ReceivedBytes().empty()) << c.name;
            continue;
        }
        EXPECT_FALSE(result.done) << c.name;
        EXPECT_EQ(result.reason, c.refusal) << c.name;
        // The reason is shown exactly once, as the only dialog message.
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.refusal}) << c.name;
        EXPECT_TRUE(pedal().ReceivedBytes().empty()) << c.name;
    }
}

// A dial turned while a job holds the link is sent when the job ends, once, with the last
// angle: never in the middle of the job's exchange.
TEST_F(PedalStateTest, ATurnDuringAJobIsSentAfterItLatestWins) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    pedal().ClearRecords();
    bool turned = false;
    // onSleep runs inside the store's job, while the job holds the link.
    clock.onSleep = [&] {
        // std::exchange returns false only on the first sleep, so the two turns happen once even
        // if the job sleeps again.
        if (!std::exchange(turned, true)) {
            EXPECT_TRUE(session.parameters().TurnDial(slot::WaveClip, 30));
            EXPECT_TRUE(session.parameters().TurnDial(slot::WaveClip, 90));
        }
    };
    ASSERT_TRUE(session.parameters().Store());
    clock.onSleep = nullptr;
    const std::vector<Bytes> messages = Messages();
    // Only the store and one write arrive: the turn to 30 is replaced by the turn to 90 and never
    // sent.
    ASSERT_EQ(messages.size(), 2u);
    // The store comes first, so the dial's write is sent only after the job has ended.
    EXPECT_EQ(messages[0].front(), 0x03);
    EXPECT_EQ(messages[1].front(), 0x01);
    // The single write carries the last angle, 90.
    EXPECT_EQ(session.state().parameters.Value(slot::WaveClip), DialAngleToValue(90));
}

} // namespace
} // namespace corvid::testing
