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
             const auto press = [](bool bypass) { return bypass ? "Bypass" : "Change Preset"; };
             const std::string tuning = state.selectedTuning < FXsettings::tuningCount
                                            ? FXsettings::tuningNames[state.selectedTuning]
                                            : "unknown";
             std::string text =
                 // A port named by its path has no serial number: the path is said instead.
                 (state.serialNumber.starts_with('/') ? "Port: " : "Serial number: ") +
                 state.serialNumber + "\nFirmware version: " + state.versions.firmware +
                 "\nAlgorithm version: " + state.versions.algorithm +
                 "\nEffect number: " + state.versions.effect +
                 "\nFootswitch mode: " + std::to_string(state.footswitchMode) + " (short press " +
                 press(state.shortPressBypass) + ", long press " + press(state.longPressBypass) +
                 ")\nTuning: " + std::to_string(state.selectedTuning) + " " + tuning + "\n";
             for (std::size_t k = 0; k < controlCount; ++k) {
                 text += std::string(controlNames[k]) + ": " +
                         AssignmentEntryText(k, state.assignment[k]) + "\n";
             }
             text += "Parameters:\n";
             QJsonArray parameters;
             for (std::size_t slot = 0; slot < parameterCount; ++slot) {
                 const std::uint32_t value = state.parameters.Value(slot);
                 char line[96];
                 std::snprintf(line, sizeof line, "  %-20s0x%s  %s\n", parameterTable[slot].name,
                               HexField(value, 8).c_str(), ValueInUnits(slot, value).c_str());
                 text += line;
                 parameters.append(ParameterJson(slot, value));
             }
             QJsonObject json = FootswitchJson(state.footswitchMode);
             json["serialNumber"] = Q(state.serialNumber);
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
