/*
 * Implements the scripted dialog fake and the generators of in-range preset values. Each dialog
 * call first records what was asked and then takes the next answer from the front of its queue.
 * When the queue is empty it falls back to a default: Yes for questions, an empty path for files.
 * InRangeValues derives each slot's value from the slot's encoding and the seed, and
 * InRangeParameters copies those values into a ParameterSet.
 */
#include "support/Fakes.h"

#include <algorithm>
#include <utility>

namespace corvid::testing {

void ScriptedDialogs::ShowMessage(const std::string& text, MessageKind kind) {
    messages.push_back(text);
    messageKinds.push_back(kind);
    // The hook runs after recording, so it already sees this message in `messages` and its kind in
    // `messageKinds`.
    if (onMessage) {
        onMessage(text);
    }
}

bool ScriptedDialogs::Confirm(const Question& question) {
    questions.push_back(question.text);
    questionKinds.push_back(question.kind);
    // An empty script answers Yes, so tests only queue answers where they want No.
    if (answers.empty()) {
        return true;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::filesystem::path ScriptedDialogs::OpenFileName(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileNames.empty()) {
        // An exhausted queue gives an empty path, the same as a cancelled dialog.
        return {};
    }
    std::filesystem::path name = fileNames.front();
    fileNames.pop_front();
    return name;
}

std::filesystem::path ScriptedDialogs::SaveFileName(const FileDialogRequest& request) {
    // Save dialogs share the open queue and are also recorded in fileDialogs, so tests queue names
    // in the order the dialogs appear.
    return OpenFileName(request);
}

PresetValues InRangeValues(unsigned seed) {
    PresetValues values{};
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // n grows with both slot and seed: slot 2 with seed 1 gives 2 + 3 + 1 = 6. Neighbouring
        // slots and seeds therefore get different values.
        const auto n = static_cast<std::uint32_t>(slot + 3 * seed + 1);
        switch (parameterTable[slot].encoding) {
        case Encoding::Level:
            // Level: n = 6 gives (96) << 13 = 786432.
            values[slot] = (16 * n) << 13;
            break;
        case Encoding::StepCount:
            // The modulo keeps the count within 0..scale: scale 4 with n = 6 gives 1.
            values[slot] = n % (parameterTable[slot].scale + 1);
            break;
        case Encoding::PitchTable:
            // The index cycles through the pitch table, so every value is one of its entries.
            values[slot] = pitchRatioTable[n % pitchRatioTable.size()];
            break;
        case Encoding::WaveSwitch:
            // The three switch encodings depend only on the seed's parity, not on the slot. Two
            // seeds of the same parity set them alike.
            values[slot] = seed % 2 == 0 ? waveOnValue : waveOffValue;
            break;
        case Encoding::SplitSwitch:
            values[slot] = (seed + 1) % 2;
            break;
        case Encoding::NoteCutFlag:
            values[slot] = seed % 2;
            break;
        }
    }
    return values;
}

ParameterSet InRangeParameters(unsigned seed) {
    ParameterSet parameters;
    const PresetValues values = InRangeValues(seed);
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        parameters.Value(slot) = values[slot];
    }
    return parameters;
}

} // namespace corvid::testing
