/*
 * Implements the diff command, which compares the parameter values of two states, each the live
 * pedal or a file. prepare reads any file side into a.values, reading A before B. run then fills
 * each "pedal" side from the session's state and walks every slot, listing only the values that
 * differ. The exit status is kDone when nothing differs and kFailed when something does; a side
 * that cannot be read gives kUsage.
 */
#include "CommandKit.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "presets/History.h"

#include <array>

namespace corvid::cli {

namespace {

struct DiffArguments {
    std::string a;
    std::string b;
    // Index 0 holds side A and index 1 holds side B.
    std::array<PresetValues, 2> values{};
    Needs WhatItNeeds() const {
        // A pedal read is requested only when either side is the word "pedal"; two files need no
        // connection.
        return a == "pedal" || b == "pedal" ? Needs::PedalRead : Needs::Nothing;
    }
};

// A side of a diff that is a file: a preset, a backup or a history entry.
std::optional<Outcome> ReadSide(const std::string& side, PresetValues& values) {
    // A "pedal" side is left for run to fill from the session.
    if (side == "pedal") {
        return std::nullopt;
    }
    std::string error;
    // 1 << 20, that is 1048576, is passed as ReadInput's size limit.
    const std::optional<std::string> bytes = ReadInput(side, 1 << 20, error);
    // An error from either reading or parsing ends in the same message, which names the side.
    const std::optional<PresetValues> read =
        bytes ? ValuesOfStateFile(*bytes, error) : std::nullopt;
    if (!read) {
        // As diff: 2 when a side cannot be read.
        return Failed(Text::Phrase("Error loading file %1: %2", {side, error}), kUsage);
    }
    // values is written only after both steps succeed.
    values = *read;
    return std::nullopt;
}

} // namespace

Command DiffCommand() {
    return Make<DiffArguments>(
        "diff", Text::N("the parameters that differ between two states"),
        Text::N(
            "Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a\n"
            "backup or a history entry. Prints each parameter that differs, raw and in the "
            "control's\n"
            "terms. Exit status, as diff's: 0 the same, 1 they differ, 2 trouble (a side that "
            "cannot\n"
            "be read, or a usage error)."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, DiffArguments& a) {
                 // "pedal" is offered as a word beside file names.
                 const Offer side{{"pedal"}, true};
                 g.Word(sub, "A", a.a, Text::N("pedal, or a preset, backup or history file"), true,
                        side);
                 g.Word(sub, "B", a.b, Text::N("pedal, or a preset, backup or history file"), true,
                        side);
             },
         .prepare = [](Context&, DiffArguments& a) -> std::optional<Outcome> {
             // If A cannot be read, B is not tried, so only one error is shown.
             std::optional<Outcome> failed = ReadSide(a.a, a.values[0]);
             return failed ? failed : ReadSide(a.b, a.values[1]);
         },
         .run =
             [](Context& context, DiffArguments& a) {
                 for (std::size_t side = 0; side < 2; ++side) {
                     // When both sides are "pedal", both get the same values and no slot differs.
                     if ((side == 0 ? a.a : a.b) == "pedal") {
                         a.values[side] = context.session().state().parameters.Values();
                     }
                 }
                 std::string text;
                 QJsonArray parameters;
                 for (std::size_t slot = 0; slot < parameterCount; ++slot) {
                     const std::uint32_t first = a.values[0][slot];
                     const std::uint32_t second = a.values[1][slot];
                     // Equal slots are left out of both the text and the JSON.
                     if (first == second) {
                         continue;
                     }
                     // Each line shows the parameter's name, then each side's value in hex and in
                     // the control's units, A on the left of the bar.
                     text += std::string(parameterTable[slot].name) + ": 0x" + HexField(first, 8) +
                             " (" + ValueInUnits(slot, first) + ") | 0x" + HexField(second, 8) +
                             " (" + ValueInUnits(slot, second) + ")\n";
                     parameters.append(QJsonObject{{"slot", static_cast<int>(slot)},
                                                   {"name", parameterTable[slot].name},
                                                   {"a", ValueJson(slot, first)},
                                                   {"b", ValueJson(slot, second)}});
                 }
                 Outcome outcome = Done(QJsonObject{{"a", Q(a.a)},
                                                    {"b", Q(a.b)},
                                                    {"equal", parameters.isEmpty()},
                                                    {"parameters", parameters}},
                                        text);
                 // States that differ end with kFailed, in the way diff exits with 1.
                 outcome.status = parameters.isEmpty() ? kDone : kFailed;
                 return outcome;
             },
         // As diff: 2 when a side cannot be read.
         .unopened = kUsage});
}

} // namespace corvid::cli
