/*
 * Checks that each user operation sends the pedal the same bytes whether it is done in the editor
 * windows (both the Classic and the Studio layout) or through the Session calls the command line
 * makes. Each case builds a fresh TestEditor and a fresh CoreSession over identically configured
 * emulated pedals. Both sides connect and read the pedal before the pedals' byte records are
 * cleared. The operation then runs once on each side, and the test compares the received bytes,
 * the pedals' held state and the core's control assignment.
 */
#include "app/StudioWindow.h"
#include "app/TformPrint.h"
#include "parameters/ParameterPanel.h"
#include "parameters/TformFXsettings.h"
#include "support/CoreFixture.h"
#include "support/Fixtures.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "widgets/RotaryDial.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

// Both pedals start alike: values of their own, Input Level on Control I, standard tuning.
void Configure(EmulatedPedal::State& s) {
    // Called on every pedal in the test, window or command-line, so each comparison starts from
    // the same values, tuning, footswitch mode and control assignment.
    s.values = InRangeValues(0);
    s.tuning = 1;
    s.footswitchMode = 1;
    s.controlFlags = {1, 0, 0, 0, 0};
    s.controlWords = {0x000A, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
}

// What a pedal holds that an operation may change.
struct Held {
    // The defaulted operator== compares these fields member by member; other emulated pedal state,
    // such as its byte records, is left out.
    std::array<std::uint32_t, 15> values;
    std::uint8_t footswitchMode;
    std::array<std::uint8_t, 5> controlFlags;
    std::array<std::uint16_t, 5> controlWords;
    std::uint8_t tuning;
    std::vector<std::uint8_t> tuningData;
    std::array<std::uint8_t, 2> noteCut;
    std::uint8_t midiChannel;
    bool operator==(const Held&) const = default;
};

// Copies the fields an operation may change out of the pedal's state for comparison.
Held HeldBy(const EmulatedPedal::State& s) {
    return {s.values, s.footswitchMode, s.controlFlags, s.controlWords,
            s.tuning, s.tuningData,     s.noteCut,      s.midiChannel};
}

struct Operation {
    const char* name;
    // The user's act in the windows, and the same through the session as corvid-cli calls it.
    std::function<void(TestEditor&)> window;
    // Returns Result<>; the loop requires done and prints reason on failure.
    std::function<Result<>(Session&)> core;
    // The act in the Studio window; unset: the same as in the designed windows (a menu item or
    // a tool window both layouts share).
    std::function<void(TestEditor&)> studio = {};
};

StudioWindow& Studio(TestEditor& t) {
    return *t.editor->formStudio;
}

ParameterPanel& Panel(TestEditor& t) {
    return *t.editor->formStudio->panel;
}

// The same operation through the windows and through corvid-cli's session calls, against
// identical pedals read by Request: the same bytes reach the pedal, which ends in the same state.
TEST(Parity, TheWindowsAndTheCommandLineSendTheSameBytes) {
    QTemporaryDir folder;
    const fs::path preset = folder.filePath("p.txt").toStdString();
    std::string error;
    const ParameterSet parameters = InRangeParameters(1);
    ASSERT_TRUE(WritePresetBytes(preset, BuildPresetText(parameters), error)) << error;
    const fs::path backup = folder.filePath("b.json").toStdString();
    {
        CoreSession source;
        Configure(source.pedal().state);
        source.pedal().state.values[slot::Dry] = 0x00400000;
        source.pedal().state.footswitchMode = 2;
        source.pedal().state.tuning = 3;
        source.Connect();
        ASSERT_TRUE(source.session.backups().BackUp(backup));
    }
    const std::vector<Operation> operations = {
        {"Request", [](TestEditor& t) { t.main().btnRequest->click(); },
         [](Session& s) { return s.parameters().ReadPedalState(); },
         [](TestEditor& t) { Studio(t).requestButton->click(); }},
        {"dial / set",
         [](TestEditor& t) { t.editor->formFXsettings->dialClipWave->setAngle(-100); },
         [](Session& s) {
             return s.parameters().SetParameter(slot::WaveClip, DialAngleToValue(-135));
         },
         [](TestEditor& t) { Panel(t).dials[slot::WaveClip]->setAngle(-100); }},
        {"pitch / set",
         [](TestEditor& t) { t.editor->formFXsettings->cmbVariableWavePitch->setCurrentIndex(24); },
         [](Session& s) {
             // Index 24 in the pitch list corresponds to entry 24 of pitchRatioTable.
             return s.parameters().SetParameter(slot::HarmonicPitch, pitchRatioTable[24]);
         },
         [](TestEditor& t) { Panel(t).pitchList->setCurrentIndex(24); }},
        {"store", [](TestEditor& t) { t.main().btnSaveParameters->click(); },
         [](Session& s) { return s.parameters().Store(); },
         [](TestEditor& t) { Studio(t).storeButton->click(); }},
        {"assign Control I",
         [](TestEditor& t) {
             t.editor->formFXsettings->assignLists[0]->setCurrentIndex(3);
             t.main().btnAssign->click();
         },
         [](Session& s) { return s.parameters().AssignControl(0, 3); },
         [](TestEditor& t) {
             Panel(t).assignLists[0]->setCurrentIndex(3);
             Studio(t).assignButton->click();
         }},
        {"assign Control II",
         [](TestEditor& t) {
             t.editor->formFXsettings->assignLists[1]->setCurrentIndex(2);
             t.main().btnAssign->click();
         },
         [](Session& s) { return s.parameters().AssignControl(1, 2); },
         [](TestEditor& t) {
             Panel(t).assignLists[1]->setCurrentIndex(2);
             Studio(t).assignButton->click();
         }},
        {"assign Control III",
         [](TestEditor& t) {
             t.editor->formFXsettings->assignLists[2]->setCurrentIndex(1);
             t.main().btnAssign->click();
         },
         [](Session& s) { return s.parameters().AssignControl(2, 1); },
         [](TestEditor& t) {
             Panel(t).assignLists[2]->setCurrentIndex(1);
             Studio(t).assignButton->click();
         }},
        {"assign Control IV",
         [](TestEditor& t) {
             t.editor->formFXsettings->assignLists[3]->setCurrentIndex(2);
             t.main().btnAssign->click();
         },
         [](Session& s) { return s.parameters().AssignControl(3, 2); },
         [](TestEditor& t) {
             Panel(t).assignLists[3]->setCurrentIndex(2);
             Studio(t).assignButton->click();
         }},
        {"assign the remote",
         [](TestEditor& t) {
             t.editor->formFXsettings->assignLists[4]->setCurrentIndex(2);
             t.main().btnAssign->click();
         },
         [](Session& s) { return s.parameters().AssignControl(remoteControl, 2); },
         [](TestEditor& t) {
             Panel(t).assignLists[4]->setCurrentIndex(2);
             Studio(t).assignButton->click();
         }},
        {"footswitch",
         [](TestEditor& t) {
             t.editor->formFXsettings->chkChangePresetShortPress->setChecked(true);
             t.editor->formFXsettings->chkChangePresetLongPress->setChecked(true);
             t.main().btnSetFootswitchMode->click();
         },
         [](Session& s) { return s.parameters().SetFootswitch(false, false); },
         [](TestEditor& t) {
             Panel(t).shortPressPreset->setChecked(true);
             Panel(t).longPressPreset->setChecked(true);
             Studio(t).footswitchButton->click();
         }},
        {"tuning upload", [](TestEditor& t) { t.main().menuUploadTuningsData->trigger(); },
         [](Session& s) { return Ending(s.tunings().UploadTuningData()); }},
        {"set tuning",
         [](TestEditor& t) {
             t.editor->formFXsettings->cmbGuitarTuning->setCurrentIndex(1);
             t.main().btnSetTuning->click();
         },
         [](Session& s) { return s.tunings().SetTuning(1); },
         [](TestEditor& t) {
             Panel(t).tuningList->setCurrentIndex(1);
             Studio(t).tuningButton->click();
         }},
        {"note cut",
         [](TestEditor& t) {
             TformNoteTrackingFilter& w = *t.editor->formNoteTrackingFilter;
             w.noteBoxes[7]->setChecked(true);
             w.noteBoxes[0]->setChecked(true);
             w.btnSave->click();
         },
         [](Session& s) {
             // The boxes are ticked in the window in the order 7 then 0; the session gets a Choice
             // with the same two notes set.
             NoteCut::Choice chosen{};
             chosen[0] = chosen[7] = true;
             return s.tunings().SaveNoteCut(chosen);
         }},
        {"MIDI channel", [](TestEditor& t) { t.main().midiChannelItems[10]->trigger(); },
         [](Session& s) { return s.tunings().SetMidiChannel("10"); }},
        {"preset load",
         [&](TestEditor& t) {
             // The fixture's file dialog returns the queued name, so the menu item opens this
             // preset file.
             t.dialogs.fileNames.push_back(preset);
             t.main().menuLoadPreset->trigger();
         },
         [&](Session& s) { return Ending(s.presets().LoadPresetValues(InRangeValues(1))); }},
        {"restore",
         [&](TestEditor& t) {
             t.dialogs.fileNames.push_back(backup);
             t.main().menuRestorePedal->trigger();
         },
         [&](Session& s) { return s.backups().Restore(backup); }},
        {"EEPROM read",
         [](TestEditor& t) {
             TformPrint& console = t.console();
             console.edtStartAddress->setText("16");
             console.edtEndAddress->setText("47");
             console.btnReadEEPROM->click();
         },
         [](Session& s) { return Ending(s.tools().ReadEeprom("16", "47")); }},
    };
    for (const Operation& operation : operations) {
        // Each operation runs twice, Classic then Studio, each with a fresh editor and a fresh
        // command-line session, so no earlier case changes the pedal state.
        for (const bool studio : {false, true}) {
            TestEditor window([studio](TestEditor& t) {
                Configure(t.pedal().state);
                // The setup runs before start-up, so the pedal is configured and the layout chosen
                // before the editor first talks to the pedal.
                t.layout = studio ? Layout::Studio : Layout::Classic;
            });
            if (studio) {
                Studio(window).algorithmList->setCurrentIndex(0);
                Studio(window).connectButton->click();
                Studio(window).requestButton->click();
            } else {
                QListWidget* list = window.main().lstEffects;
                list->setCurrentRow(0);
                // setCurrentRow does not emit itemClicked, so it is emitted by hand to select the
                // first algorithm as a click would.
                emit list->itemClicked(list->item(0));
                window.Connect();
                window.main().btnRequest->click();
            }

            CoreSession cli;
            Configure(cli.pedal().state);
            cli.Connect();
            // Both sides have now read the same pedal state, so they base the operation on the
            // same values.
            ASSERT_TRUE(cli.session.parameters().ReadPedalState());

            // Clears the bytes sent while preparing, so only the operation's own bytes are
            // compared.
            window.pedal().ClearRecords();
            cli.pedal().ClearRecords();
            (studio && operation.studio ? operation.studio : operation.window)(window);
            const Result<> result = operation.core(cli.session);
            EXPECT_TRUE(result.done)
                << operation.name << (studio ? " in Studio" : "") << ": " << result.reason;
            // Without this check, two empty records would compare equal and the case would pass
            // without anything being sent.
            EXPECT_FALSE(cli.pedal().ReceivedBytes().empty())
                << operation.name << (studio ? " in Studio" : "");
            EXPECT_EQ(window.pedal().ReceivedBytes(), cli.pedal().ReceivedBytes())
                << operation.name << (studio ? " in Studio" : "");
            // Equal bytes should leave equal pedals; the core's control assignment must match as
            // well.
            EXPECT_TRUE(HeldBy(window.pedal().state) == HeldBy(cli.pedal().state))
                << operation.name << (studio ? " in Studio" : "");
            EXPECT_EQ(window.core().state().assignment, cli.session.state().assignment)
                << operation.name << (studio ? " in Studio" : "");
        }
    }
}

} // namespace
} // namespace corvid::testing
