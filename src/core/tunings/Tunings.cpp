/*
 * Builds the 32 note-filter tables from each table's note, gain and Q, keeps them in tuningTables,
 * and reads their coefficients back from the bytes. UploadTuningData joins every table as hex,
 * asks the user, sends the pre-upload message, waits, and then sends the data. SetTuning asks the
 * user and sends the chosen tuning on its own.
 */
#include "tunings/Tunings.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "link/PedalCommands.h"

namespace corvid {

namespace {

constexpr std::size_t kCutGroupSize = 18;
constexpr int kFirstCutNote = 38;  // D2
constexpr int kFirstDeepNote = 48; // C3

} // namespace

TuningFilter TuningTableFilter(std::size_t table) {
    // Tables 0-17 count up from D2 (38), so table 5 is note 43; tables from 18 on count up from C3
    // (48), so table 20 is note 50.
    if (table < kCutGroupSize) {
        return {kFirstCutNote + static_cast<int>(table), -6.0, 11.0};
    }
    return {kFirstDeepNote + static_cast<int>(table - kCutGroupSize), -20.0, 12.0};
}

std::array<TuningTable, tuningTableCount> ComputeTuningTables() {
    std::array<TuningTable, tuningTableCount> tables{};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TuningFilter filter = TuningTableFilter(t);
        const BiquadCoefficients c =
            PeakingFilter(NoteFrequency(filter.midiNote), filter.q, filter.gainDb);
        std::size_t at = 0;
        for (double coefficient : c.InOrder()) {
            const auto word = static_cast<std::uint32_t>(ToFixedPoint(coefficient));
            // Each coefficient's word is written most significant byte first, through shifts 24,
            // 16, 8 and 0, four bytes per coefficient.
            for (int shift = 24; shift >= 0; shift -= 8) {
                tables[t][at++] = static_cast<std::uint8_t>(word >> shift);
            }
        }
    }
    return tables;
}

// Computed once, at static initialisation, and read by TableCoefficients callers, BuildTuningData
// and the response charts.
const std::array<TuningTable, tuningTableCount> tuningTables = ComputeTuningTables();

BiquadCoefficients TableCoefficients(const TuningTable& table) {
    std::array<double, 5> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            // Bytes are read back in the order ComputeTuningTables wrote them, most significant
            // first, four to a coefficient.
            word = (word << 8) | table[4 * i + b];
        }
        // The word is read as signed, so a negative coefficient comes back negative; this undoes
        // the unsigned cast used when writing.
        values[i] = FromFixedPoint(static_cast<std::int32_t>(word));
    }
    return {values[0], values[1], values[2], values[3], values[4]};
}

void Tunings::BuildTuningData() {
    // Cleared first, so a second call rebuilds the data instead of appending the tables again.
    tuningData.clear();
    for (const TuningTable& table : tuningTables) {
        tuningData += BytesToHex(table.data(), table.size());
    }
    log_.PrintToConsole("tuning data: " + tuningData);
}

bool Tunings::UploadTuningData() {
    BuildTuningData();
    const std::string text = CommandHex(command::TuningData) + tuningData;
    log_.PrintToConsole("num_of_bytes: " + std::to_string(text.size() / 2));
    if (!dialogs_.Confirm({QuestionKind::Confirm, Text::Phrase("Upload Tuning Data?")})) {
        return false;
    }
    if (!link_.SendPreUploadMessage()) {
        return false;
    }
    // The data goes out only after the pre-upload message did, and the pre-upload pause comes
    // between the two messages.
    clock_.Sleep(kPreUploadPauseMs);
    if (!link_.SendCommand(command::TuningData, text)) {
        return false;
    }
    clock_.Sleep(kTuningPauseMs);
    return true;
}

std::string Tunings::TuningMessage(std::uint8_t tuning) {
    return CommandHex(command::TuningSelect) + HexField(tuning, 2);
}

bool Tunings::SetTuning(std::uint8_t selectedTuning) {
    const std::string text = TuningMessage(selectedTuning);
    log_.PrintToConsole("Tuning Message: " + text);
    if (!dialogs_.Confirm({QuestionKind::Confirm, Text::Phrase("Set new tuning?")})) {
        return false;
    }
    if (!link_.SendCommand(command::TuningSelect, text)) {
        return false;
    }
    clock_.Sleep(kTuningPauseMs);
    return true;
}

} // namespace corvid
