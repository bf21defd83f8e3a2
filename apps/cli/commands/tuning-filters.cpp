/*
 * Declares tuning-filters, which needs nothing, so Cli::Run does not start the session. For each
 * note-filter group in tableGroups, it lists the deepest cut that StringCuts computes for every
 * open string of the chosen tuning, both as text lines and as JSON.
 */
#include "CommandKit.h"

#include "tunings/TuningResponse.h"

namespace corvid::cli {

Command TuningFiltersCommand() {
    return Make<TuningArguments>(
        "tuning-filters", Text::N("the cut each open string gets from the note filters"),
        Text::N(
            "For each group of note filters, the deepest cut each open string of the tuning gets\n"
            "(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal "
            "needed."),
        {.needs = Needs::Nothing,
         .bind = TuningWord(false, Text::N("default: Standard EADGBE"), Keys(TuningShortNames())),
         .check =
             [](TuningArguments& a) {
                 // No word means tuning 1, the Standard EADGBE default. An unknown word becomes 0,
                 // and so does the tuning numbered 0, which has no open strings; the one test
                 // below refuses both.
                 a.tuning = a.text.empty() ? 1 : ParseTuning(a.text).value_or(0);
                 return a.tuning == 0
                            ? Text::Phrase("no tuning with open strings named %1", {a.text})
                            : std::string();
             },
         .run =
             [](Context&, TuningArguments& a) {
                 std::string text;
                 QJsonArray groups;
                 for (const TableGroup& group : tableGroups) {
                     text += std::string(group.title) + "\n";
                     QJsonArray strings;
                     // FormatStringCut turns each cut into a text line; the JSON object holds the
                     // string's name, its frequency, the cut in dB and the table it came from.
                     for (const StringCut& cut : StringCuts(a.tuning, group)) {
                         text += "  " + FormatStringCut(cut) + "\n";
                         strings.append(QJsonObject{{"string", Q(cut.string.name)},
                                                    {"hz", cut.hz},
                                                    {"db", cut.cut.db},
                                                    {"table", static_cast<int>(cut.cut.table)}});
                     }
                     groups.append(QJsonObject{{"group", group.title}, {"strings", strings}});
                 }
                 return Done(QJsonObject{{"tuning", a.tuning}, {"groups", groups}}, text);
             }});
}

} // namespace corvid::cli
