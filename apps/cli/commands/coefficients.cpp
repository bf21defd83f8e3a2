/*
 * Implements the coefficients command, which prints a note's peaking-filter coefficient table
 * without a pedal. bind records every --q and --gain in a.settings in the order they were typed.
 * check turns NOTE into its index in NotePickerNames, ignoring case, and refuses any setting whose
 * text does not parse as a number. run hands the note and then each setting to
 * CoefficientCalculator, and returns its lines both as text and as a JSON array. Checking the
 * range of a value is left to the calculator's SetQ and SetGain.
 */
#include "CommandKit.h"

#include "devtools/CoefficientCalculator.h"

#include <algorithm>

namespace corvid::cli {

Command CoefficientsCommand() {
    return Make<CoefficientsArguments>(
        "coefficients", Text::N("a note filter's coefficient table (no pedal needed)"),
        Text::N("Prints the peaking filter on NOTE (A1 to G#5) as the console's calculator does:\n"
                "Q (default 11) and gain in dB (default -6; positive boosts)."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, CoefficientsArguments& a) {
                 // This is the same list that check searches, so a note's position here becomes
                 // the index stored in a.note.
                 const auto notes = NotePickerNames();
                 g.Word(sub, "NOTE", a.noteName, Text::N("A1 to G#5"), true,
                        {{notes.begin(), notes.end()}});
                 // In the order given, so the calculator sees them as the user typed them.
                 g.Valued(sub, "--q", a.q, Text::N("the filter's Q (default 11)"), "Q")
                     ->each([&a](const std::string& q) { a.settings.emplace_back("--q", q); });
                 g.Valued(sub, "--gain", a.gain, Text::N("the gain in dB (default -6)"), "DB")
                     ->each([&a](const std::string& db) { a.settings.emplace_back("--gain", db); });
             },
         .check =
             [](CoefficientsArguments& a) {
                 const auto notes = NotePickerNames();
                 const auto note = std::find_if(notes.begin(), notes.end(), [&](const auto& n) {
                     return Lower(n) == Lower(a.noteName);
                 });
                 // The index is stored before the end test: an unknown name gives notes.size(),
                 // but the early return below keeps run from ever seeing it. For example, "a1"
                 // matches "A1" at index 0.
                 a.note = static_cast<std::size_t>(note - notes.begin());
                 if (note == notes.end()) {
                     return Text::Phrase("no note named %1 (%2 to %3)",
                                         {a.noteName, notes.front(), notes.back()});
                 }
                 // Only the form of the number is tested here: " 12.5 " is trimmed and passes,
                 // while "abc" fails with a message that names its option.
                 for (const auto& [option, text] : a.settings) {
                     const QString number = QString::fromStdString(text).trimmed();
                     bool ok = false;
                     // The converted value is thrown away; only the ok flag is used.
                     number.toDouble(&ok);
                     if (!ok) {
                         return option == "--gain"
                                    ? Text::Phrase("%1 takes a number of dB: %2", {option, text})
                                    : Text::Phrase("%1 takes a number: %2", {option, text});
                     }
                 }
                 // An empty string means the arguments passed.
                 return std::string();
             },
         .run =
             [](Context& context, CoefficientsArguments& a) {
                 CoefficientCalculator calculator(context.log(), context.dialogs());
                 // The note goes in before the settings are replayed.
                 calculator.ChooseNote(static_cast<int>(a.note));
                 for (const auto& [option, text] : a.settings) {
                     // The calculator shows why a number is refused.
                     if (!(option == "--q" ? calculator.SetQ(text) : calculator.SetGain(text))) {
                         // The message is empty because the calculator has already reported the
                         // refusal.
                         return Failed({}, kUsage);
                     }
                 }
                 std::string reason;
                 // When the optional comes back empty, reason is filled with the calculator's
                 // explanation.
                 const auto lines = calculator.CoefficientLines(calculator.NoteFrequency(), reason);
                 if (!lines) {
                     // Only the numbers given can make it fail: a usage error.
                     return Failed(Text::Phrase("Cannot compute the filter: %1", {reason}), kUsage);
                 }
                 // Each line gets its own newline, so the text ends with one; the JSON carries the
                 // same lines without them.
                 std::string text;
                 for (const std::string& line : *lines) {
                     text += line + "\n";
                 }
                 return Done(QJsonObject{{"lines", Strings(*lines)}}, text);
             }});
}

} // namespace corvid::cli
