/*
 * Drives the tuning-related parts of a connected editor through its windows and menus and checks
 * what reaches the emulated pedal: the message bytes, the clock pauses, the questions asked and
 * the console lines. The fixture connects in SetUp and then clears the pedal's records and the
 * recorded pauses, so each test sees only its own traffic. Sent and LogTail read back the messages
 * and the last console lines. Further tests check the note-cut window's tick limit, the MIDI
 * channel items, the filter chart in every look, and how the pedal separates two messages that
 * both begin 0x09.
 */
#include "app/Editor.h"
#include "link/HexMessage.h"
#include "parameters/TformFXsettings.h"
#include "preferences/Look.h"
#include "support/Digest.h"
#include "support/Fixtures.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "tunings/TformTuningFilters.h"
#include "tunings/Tunings.h"
#include "widgets/ResponseView.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace corvid::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

struct TuningWindowsTest : ::testing::Test {
    TestEditor t;
    // Bound in the initializer; `t` is declared first, so its editor exists by then.
    TformNoteTrackingFilter& noteCut = *t.editor->formNoteTrackingFilter;

    void SetUp() override {
        // The traffic, pauses and records of connecting are cleared here, so tests compare against
        // their own actions only.
        t.Connect();
        t.pedal().ClearRecords();
        t.clock.pauses.clear();
    }
    std::vector<Bytes> Sent() {
        std::vector<Bytes> sent;
        for (const EmulatedPedal::Message& m : t.pedal().Messages(t.clock.NowMs())) {
            sent.push_back(m.bytes);
        }
        return sent;
    }
    Lines LogTail(std::size_t n) {
        const Lines lines = t.LogLines();
        // Returns at most the last n lines: n = 4 with 2 lines gives both. The signed cast matches
        // the iterator's difference type.
        return Lines(lines.end() - static_cast<long>(std::min(n, lines.size())), lines.end());
    }
    QAction* MidiItem(const QString& caption) {
        // Returns the first item whose caption matches exactly, or null. Callers dereference the
        // result directly, so the caption must exist.
        for (QAction* item : t.main().midiChannelItems) {
            if (item->text() == caption) {
                return item;
            }
        }
        return nullptr;
    }
};

std::string AllTablesHex() {
    std::string hex;
    // The tables are joined in order; the test below expects 1280 hex characters, which is 640
    // bytes.
    for (const TuningTable& table : tuningTables) {
        hex += BytesToHex(table.data(), table.size());
    }
    return hex;
}

TEST_F(TuningWindowsTest, UploadTuningDataSendsThePreUploadThenTheTablesEachTime) {
    // Triggered twice to show the upload repeats in full each time. Both questions are answered
    // Yes by default.
    t.main().menuUploadTuningsData->trigger();
    t.main().menuUploadTuningsData->trigger();

    // The expected upload message is 0x0E followed by the 640 table bytes, 641 in all, matching
    // the logged byte count.
    Bytes tables = {0x0E};
    const std::string hex = AllTablesHex();
    ASSERT_EQ(hex.size(), 1280u);
    Bytes data(640);
    ASSERT_EQ(HexToBytes(hex, data.data(), data.size()), 640u);
    tables.insert(tables.end(), data.begin(), data.end());
    EXPECT_EQ(tables[1], 0x00); // table 0 begins 00 7F F5 EC
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0D, 0x00}, tables, {0x0D, 0x00}, tables}));
    EXPECT_EQ(t.pedal().state.tuningData, data);
    EXPECT_EQ(Sha256(t.pedal().state.tuningData), kTuningTablesSha256);
    // Each upload pauses 400 and then 100.
    EXPECT_EQ(t.clock.pauses, (std::vector<int>{400, 100, 400, 100}));
    EXPECT_EQ(t.dialogs.questions,
              (std::vector<std::string>{"Upload Tuning Data?", "Upload Tuning Data?"}));
    EXPECT_EQ(LogTail(4), (Lines{"tuning data: " + hex, "num_of_bytes: 641", "tuning data: " + hex,
                                 "num_of_bytes: 641"}));
}

TEST_F(TuningWindowsTest, NoToAQuestionSendsNothingButTheLinesAreLogged) {
    // One No is queued for each of the two questions this test raises: the upload and the new
    // tuning.
    t.dialogs.answers = {false, false};
    t.main().menuUploadTuningsData->trigger();
    EXPECT_EQ(LogTail(2), (Lines{"tuning data: " + AllTablesHex(), "num_of_bytes: 641"}));
    // The button is enabled by hand, because uploading alone leaves it disabled, as the next test
    // shows.
    t.main().btnSetTuning->setEnabled(true);
    t.main().btnSetTuning->click();
    EXPECT_EQ(LogTail(1), (Lines{"Tuning Message: 0900"}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(t.clock.pauses.empty());
}

// Upload the tables, choose a tuning, send it: the pedal's own report then shows it.
TEST_F(TuningWindowsTest, SetTuningReachesThePedalAndComesBackOnRequest) {
    TformFXsettings& parameters = *t.editor->formFXsettings;
    t.main().menuUploadTuningsData->trigger();
    // Set Tuning stays disabled after the upload and is enabled only once Request has run.
    EXPECT_FALSE(t.main().btnSetTuning->isEnabled());
    t.main().btnRequest->click();
    ASSERT_TRUE(t.main().btnSetTuning->isEnabled());
    parameters.cmbGuitarTuning->setCurrentIndex(1);
    ASSERT_EQ(parameters.cmbGuitarTuning->currentText(), "Standard EADGBE");
    t.pedal().ClearRecords();
    t.clock.pauses.clear();

    t.main().btnSetTuning->click();
    EXPECT_EQ(LogTail(1), (Lines{"Tuning Message: 0901"}));
    EXPECT_EQ(t.dialogs.questions.back(), "Set new tuning?");
    // The second byte carries the chosen combo index, 1 here.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x09, 0x01}}));
    EXPECT_EQ(t.clock.pauses, (std::vector<int>{100}));

    // The combo is moved to 0 and then restored to 1 by Request, which shows the tuning came back
    // from the pedal.
    parameters.cmbGuitarTuning->setCurrentIndex(0);
    t.main().btnRequest->click();
    EXPECT_EQ(parameters.cmbGuitarTuning->currentIndex(), 1);
    const Lines lines = t.LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Current Tuning: 1"), lines.end());
}

TEST_F(TuningWindowsTest, NoteCutSendsTheLowerNoteFirst) {
    struct Case {
        std::vector<std::size_t> ticks; // in the user's order
        Bytes message;
    };
    // With no ticks both bytes are FF, and one tick fills only the first. Two ticks are sent lower
    // first whatever the click order, so {7, 0} gives 00 07.
    const std::vector<Case> cases = {
        {{}, {0x09, 0xFF, 0xFF}},
        {{7}, {0x09, 0x07, 0xFF}},
        {{7, 0}, {0x09, 0x00, 0x07}},
        {{4, 1}, {0x09, 0x01, 0x04}},
    };
    for (const Case& c : cases) {
        // Every box is unticked before each case, so ticks do not carry over between cases.
        for (QCheckBox* box : noteCut.noteBoxes) {
            box->setChecked(false);
        }
        for (std::size_t code : c.ticks) {
            noteCut.noteBoxes.at(code)->click();
        }
        t.pedal().ClearRecords();
        noteCut.btnSave->click();
        EXPECT_EQ(Sent(), (std::vector<Bytes>{c.message}));
        // The pedal stores the two note bytes exactly as sent.
        EXPECT_EQ(t.pedal().state.noteCut,
                  (std::array<std::uint8_t, 2>{c.message[1], c.message[2]}));
    }
    // These lines come from the last case, {4, 1}.
    EXPECT_EQ(LogTail(4), (Lines{"byte 1: 01", "byte 2: 04", "Set note filters: 090104", "3"}));
    // Each save pauses 100 once.
    EXPECT_EQ(t.clock.pauses, (std::vector<int>(cases.size(), 100)));
    // Boxes 4 and 1 are still ticked from the last case, so these clicks untick them and the save
    // sends FF FF.
    noteCut.noteBoxes[4]->click();
    noteCut.noteBoxes[1]->click();
    noteCut.btnSave->click();
    EXPECT_EQ(LogTail(4), (Lines{"byte 1: FF", "byte 2: FF", "Set note filters: 09FFFF", "3"}));
}

TEST_F(TuningWindowsTest, TwoNotesDisableTheOthersUntilOneIsCleared) {
    const auto enabled = [&] {
        std::vector<bool> states;
        for (QCheckBox* box : noteCut.noteBoxes) {
            states.push_back(box->isEnabled());
        }
        return states;
    };
    // With one tick every box stays enabled.
    noteCut.chkE3->click();
    EXPECT_EQ(enabled(), std::vector<bool>(8, true));
    noteCut.chkB2->click();
    // At two ticks only the ticked boxes, at indices 2 and 7, stay enabled.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, false, false, false, false, true}));
    EXPECT_EQ(t.modules().noteCut.checkedNoteCount, 2);
    // Unticking either one enables all eight again.
    noteCut.chkE3->click();
    EXPECT_EQ(enabled(), std::vector<bool>(8, true));
    EXPECT_EQ(t.modules().noteCut.checkedNoteCount, 1);
}

TEST_F(TuningWindowsTest, TheNoteCutWindowOpensFromTheMenuAndTheParameterWindow) {
    EXPECT_EQ(noteCut.windowTitle(), "Note Cut");
    // The designed window's size and positions are pinned exactly.
    EXPECT_EQ(noteCut.size(), QSize(222, 115));
    EXPECT_EQ(noteCut.chkDdiesis3->geometry().topLeft(), QPoint(65, 44));
    EXPECT_EQ(noteCut.btnGet->x() - noteCut.btnSave->x(), 112);
    EXPECT_FALSE(noteCut.btnGet->isEnabled());
    EXPECT_FALSE(noteCut.isVisible());
    EXPECT_TRUE(t.main().menuNoteCut->isEnabled());
    t.main().menuNoteCut->trigger();
    EXPECT_TRUE(noteCut.isVisible());
    noteCut.close();

    TformFXsettings& parameters = *t.editor->formFXsettings;
    // The Note Cut button stays usable when the parameter controls are disabled.
    parameters.SetParameterControlsEnabled(false);
    EXPECT_TRUE(parameters.btnNoteCut->isEnabled());
    EXPECT_EQ(parameters.btnNoteCut->parentWidget()->objectName(), "frameTracking");
    parameters.btnNoteCut->click();
    EXPECT_TRUE(noteCut.isVisible());
}

TEST_F(TuningWindowsTest, MidiChannelItemsSendTheirChannelAtOnce) {
    QStringList captions;
    for (QAction* item : t.main().midiChannelItems) {
        captions << item->text();
        EXPECT_FALSE(item->isCheckable());
    }
    // OMNI followed by channels 1 to 16.
    EXPECT_EQ(captions.size(), 17);
    EXPECT_EQ(captions.front(), "OMNI");
    EXPECT_EQ(captions.back(), "16");
    EXPECT_EQ(t.main().menuMIDIchannel->actions().size(), 17);

    // OMNI sends 0, and each number is sent as its value: "10" gives 0x0A. "16" appears twice to
    // show that choosing the same channel again still sends.
    const std::vector<std::pair<QString, Bytes>> cases = {
        {"OMNI", {0x07, 0x00}}, {"1", {0x07, 0x01}},  {"9", {0x07, 0x09}},
        {"10", {0x07, 0x0A}},   {"16", {0x07, 0x10}}, {"16", {0x07, 0x10}},
    };
    for (const auto& [caption, message] : cases) {
        t.pedal().ClearRecords();
        MidiItem(caption)->trigger();
        EXPECT_EQ(Sent(), (std::vector<Bytes>{message})) << caption.toStdString();
    }
    EXPECT_EQ(t.pedal().state.midiChannel, 16);
    // Channel messages are sent without any pause.
    EXPECT_TRUE(t.clock.pauses.empty());
    MidiItem("OMNI")->trigger();
    EXPECT_EQ(LogTail(2), (Lines{"Midi channel: OMNI", "0700"}));
}

TEST_F(TuningWindowsTest, TheFilterViewMarksTheStringsOfTheChosenTuning) {
    t.editor->formFXsettings->cmbGuitarTuning->setCurrentIndex(1);
    t.main().menuTuningFilters->trigger();
    TformTuningFilters& view = *t.editor->formTuningFilters;
    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.cmbTuning->currentIndex(), 1);
    // Tuning 1 gives 18 curves plus 6 string markers.
    EXPECT_EQ(view.chartView->Chart()->series().size(), 18 + 6);
    EXPECT_TRUE(view.lblStringCuts->text().contains("E2    82.4 Hz   -6.0 dB (table 2)"));

    // The second table group draws 14 curves.
    view.cmbTableGroup->setCurrentIndex(1);
    EXPECT_EQ(view.chartView->Chart()->series().size(), 14 + 6);
    view.cmbTuning->setCurrentIndex(0);
    // With tuning index 0 no markers are drawn, only the curves.
    EXPECT_EQ(view.chartView->Chart()->series().size(), 14);
    EXPECT_EQ(view.lblStringCuts->text(), "No tuning selected: no strings to mark");
}

// The chart's key works in every look: the curves in the look's one accent, the open strings
// in the look's own shades, each told apart by its dash pattern, all 3:1 from the plot area; in
// the look's text colour and font, with the log axis named between its decades.
TEST_F(TuningWindowsTest, TheChartExplainsItselfInEveryLook) {
    t.main().menuTuningFilters->trigger();
    TformTuningFilters& view = *t.editor->formTuningFilters;
    view.cmbTuning->setCurrentIndex(1);
    for (int n = 0; n < Look::styleCount; ++n) {
        ASSERT_TRUE(t.core().preferences().ApplyLook(n));
        // The chart is read again after each look has been applied.
        QChart* chart = view.chartView->Chart();
        const QColor plot = chart->plotAreaBackgroundBrush().color();
        std::vector<QColor> curves;
        std::vector<QPen> markers;
        for (QAbstractSeries* series : chart->series()) {
            // Unnamed series are the filter curves; named ones are the string markers shown in the
            // key.
            auto* line = static_cast<QLineSeries*>(series);
            if (line->name().isEmpty()) {
                curves.push_back(line->pen().color());
            } else {
                markers.push_back(line->pen());
            }
        }
        ASSERT_EQ(curves.size(), 18u) << n;
        ASSERT_EQ(markers.size(), 6u) << n;
        const QColor accent = view.palette().color(QPalette::Highlight);
        EXPECT_GE(ContrastRatio(curves.front(), plot), 3.0) << "look " << n;
        // The accent is required only when it reaches 3:1 on the plot area. Otherwise only the
        // curve's own contrast is checked.
        if (ContrastRatio(accent, plot) >= 3.0) {
            EXPECT_EQ(curves.front(), accent) << "look " << n;
        }
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_GE(ContrastRatio(markers[i].color(), plot), 3.0)
                << "look " << n << " marker " << i;
            // Each pair of markers is compared once, with j < i.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_NE(markers[i].dashPattern(), markers[j].dashPattern())
                    << "look " << n << " markers " << j << " and " << i;
            }
            // Amber on black stays amber: no rainbow in a one-hue look.
            if (n == 7) {
                EXPECT_NEAR(markers[i].color().hslHueF(), accent.hslHueF(), 0.03) << i;
            }
        }
        const QColor text = view.palette().color(QPalette::WindowText);
        EXPECT_EQ(chart->legend()->labelColor(), text) << n;
        EXPECT_EQ(chart->legend()->font().family(), view.font().family()) << n;
        QStringList labels;
        for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
            // The labels of the last category axis found are kept.
            if (auto* named = qobject_cast<QCategoryAxis*>(axis)) {
                labels = named->categoriesLabels();
            }
            // Only axes that show labels have their colour checked.
            if (axis->labelsVisible()) {
                EXPECT_EQ(axis->labelsBrush().color(), text) << n;
            }
        }
        EXPECT_EQ(labels, (QStringList{"50", "100", "200", "500", "1000"})) << n;
    }
}

TEST(EmulatedPedal, TellsTheTwoNineMessagesApartByAGap) {
    EmulatedPedal pedal;
    const Bytes tuning = {0x09, 0x03};
    // Two bytes starting 0x09 are held, because a third byte may still follow.
    pedal.Receive(tuning.data(), tuning.size(), 0);
    EXPECT_EQ(pedal.state.tuning, 0); // a third byte may still come
    const Bytes noteCut = {0x09, 0x02, 0x05};
    // These bytes arrive kFramingGapMs later, which closes the held pair as a tuning message and
    // makes these three a note-cut message.
    pedal.Receive(noteCut.data(), noteCut.size(), EmulatedPedal::kFramingGapMs);
    EXPECT_EQ(pedal.state.tuning, 3);
    EXPECT_EQ(pedal.state.noteCut, (std::array<std::uint8_t, 2>{0x02, 0x05}));
    const Bytes alone = {0x09};
    pedal.Receive(alone.data(), alone.size(), 100);
    // A lone 0x09 fits neither message; by time 1000 it is reported as unexpected.
    EXPECT_EQ(pedal.Unexpected(1000), (std::vector<Bytes>{alone}));
}

} // namespace
} // namespace corvid::testing
