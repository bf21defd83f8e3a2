/*
 * Builds the info command, whose run does no reading of its own but formats what
 * context.session().state() already holds into two answers at once: a text report, line by line,
 * and a JSON object with the same facts. The serial number or port, versions, footswitch mode,
 * tuning, control assignments and each parameter slot go into both, in the same order. Done
 * returns the pair.
 */
#include "CommandKit.h"

#include "link/HexMessage.h"

#include "parameters/FXsettings.h"

#include <cstdio>

namespace corvid::cli {

Command InfoCommand() {
    return Make<NoArguments>(
        "info", Text::N("versions, footswitch mode, tuning, assignments, parameters"),
        Text::N("Reads the pedal's device information: firmware and algorithm versions, effect\n"
                "number, footswitch mode, tuning, control assignments and the fifteen parameters\n"
                "(name, raw value, value in its units: a level in percent, a pitch in semitones)\n"
                "as the windows show them."),
        {.needs = Needs::PedalRead, .run = [](Context& context, NoArguments&) {
             const PedalState& state = context.session().state();
             // Maps a footswitch flag to its action word: true reads Bypass, false Change Preset.
             // It serves both the short and the long press.
             const auto press = [](bool bypass) {
                 return bypass ? Text::Phrase("Bypass") : Text::Phrase("Change Preset");
             };
             // selectedTuning indexes tuningNames only when it is below tuningCount, so an
             // out-of-range value reads "unknown" instead of being looked up. The same string
             // later becomes tuningName in the JSON.
             const std::string tuning =
                 state.selectedTuning < FXsettings::tuningCount
                     ? Text::Phrase(FXsettings::tuningNames[state.selectedTuning])
                     : Text::Phrase("unknown");
             // A port named by its path has no serial number: the path is said instead.
             std::string text =
                 (state.serialNumber.starts_with('/')
                      ? Text::Phrase("Port: %1", {state.serialNumber})
                      : Text::Phrase("Serial number: %1", {state.serialNumber})) +
                 "\n" + Text::Phrase("Firmware version: %1", {state.versions.firmware}) + "\n" +
                 Text::Phrase("Algorithm version: %1", {state.versions.algorithm}) + "\n" +
                 Text::Phrase("Effect number: %1", {state.versions.effect}) + "\n" +
                 Text::Phrase("Footswitch mode: %1 (short press %2, long press %3)",
                              {std::to_string(state.footswitchMode), press(state.shortPressBypass),
                               press(state.longPressBypass)}) +
                 "\n" +
                 Text::Phrase("Tuning: %1 %2", {std::to_string(state.selectedTuning), tuning}) +
                 "\n";
             for (std::size_t k = 0; k < controlCount; ++k) {
                 // The entries as assign takes them; only "none" is said in words.
                 text += Text::Phrase(controlNames[k]) + ": " +
                         (state.assignment[k] == 0 ? Text::Phrase("Not Assigned")
                                                   : AssignmentEntryText(k, state.assignment[k])) +
                         "\n";
             }
             text += Text::Phrase("Parameters:") + "\n";
             QJsonArray parameters;
             for (std::size_t slot = 0; slot < parameterCount; ++slot) {
                 const std::uint32_t value = state.parameters.Value(slot);
                 // A fixed 96-byte buffer that snprintf never writes past. Each line is two
                 // spaces, the name left-aligned in 20 columns, "0x" with HexField's width-8 form
                 // of the raw value, then the value in its units.
                 char line[96];
                 std::snprintf(line, sizeof line, "  %-20s0x%s  %s\n", parameterTable[slot].name,
                               HexField(value, 8).c_str(), ValueInUnits(slot, value).c_str());
                 text += line;
                 // Each slot is appended in slot order, so element k of the "parameters" array is
                 // slot k.
                 parameters.append(ParameterJson(slot, value));
             }
             // The JSON starts from FootswitchJson's object, and every key below is added onto it.
             QJsonObject json = FootswitchJson(state.footswitchMode);
             json["serialNumber"] = Q(state.serialNumber);
             // The version keys enter the JSON only when deviceInfo is set, while the text always
             // prints state.versions. Without deviceInfo, a JSON reader finds these keys absent,
             // not empty.
             if (state.deviceInfo) {
                 json["firmwareVersion"] = state.deviceInfo->firmwareVersion;
                 json["algorithmVersion"] = state.deviceInfo->algorithmVersion;
                 json["effectNumber"] = state.deviceInfo->effectNumber;
             }
             json["tuning"] = state.selectedTuning;
             json["tuningName"] = Q(tuning);
             json["controls"] = ControlsJson(state);
             json["parameters"] = parameters;
             return Done(json, text);
         }});
}

} // namespace corvid::cli
