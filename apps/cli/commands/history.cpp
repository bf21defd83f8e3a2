/*
 * Implements the history command, which lists, shows or restores the states kept before each
 * change. prepare looks up entry N in the history, stores its file in a.restore, and reads the
 * backup for a restore. run restores it, copies its file to standard output, or lists every entry
 * with its changes. A pedal is needed only for restore.
 */
#include "CommandKit.h"

#include "base/Text.h"
#include "presets/History.h"
#include "session/Session.h"

namespace corvid::cli {

namespace {

// "1 change", "3 changes", in each language's plural forms.
std::string Changes(std::size_t count) {
    // The count is passed to tr for plural forms, and exactly 1 picks the singular string, so 0
    // gives "0 changes".
    const int n = static_cast<int>(count);
    return corvid::Text::Fill(n == 1 ? corvid::Text::tr("%1 change", nullptr, n)
                                     : corvid::Text::tr("%1 changes", nullptr, n),
                              {std::to_string(n)})
        .toStdString();
}

struct HistoryArguments {
    // The verb defaults to "list" and no subcommand is required, so a bare history command lists.
    std::string verb = "list";
    std::string entryText;
    bool yes = false;
    FileArguments restore;
    // Only restore needs a pedal.
    Needs WhatItNeeds() const { return verb == "restore" ? Needs::Pedal : Needs::Nothing; }
};

} // namespace

Command HistoryCommand() {
    return Make<HistoryArguments>(
        "history", Text::N("the pedal's states kept before each change"),
        Text::N(
            "Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a "
            "firmware\n"
            "upgrade, the editor keeps the pedal's state as last read in that connection (the "
            "newest\n"
            "100, in the History folder beside the presets). list (the default) numbers them with\n"
            "their time, operation and what changed since the one before; show N prints entry N's\n"
            "backup; restore N puts it back into the pedal as restore does."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, HistoryArguments& a) {
                 g.Verb(sub, "list", Text::N("number the entries"), &a.verb);
                 CLI::App& show = g.Verb(sub, "show", Text::N("print entry N's backup"), &a.verb);
                 CLI::App& restore =
                     g.Verb(sub, "restore", Text::N("put entry N back into the pedal"), &a.verb);
                 for (CLI::App* verb : {&show, &restore}) {
                     g.Word(*verb, "N", a.entryText, Text::N("the entry's number in the list"),
                            true);
                 }
                 restore.add_flag("-y,--yes", a.yes,
                                  Text::N("restore another algorithm version's state too"));
             },
         .check =
             [](HistoryArguments& a) {
                 const std::optional<long> n = WholeNumber(a.entryText);
                 // list ignores N, while show and restore need a whole number from 1, so "0" and
                 // "x" are refused.
                 return a.verb == "list" || (n && *n >= 1)
                            ? std::string()
                            : Text::Phrase("an entry is a number from 1: %1", {a.entryText});
             },
         .prepare = [](Context& context, HistoryArguments& a) -> std::optional<Outcome> {
             const std::vector<HistoryEntry> entries =
                 context.session().backups().History().Entries();
             // check has already accepted the text as a whole number from 1. With 3 entries, N 4
             // is refused as "no entry 4 (there are 3)".
             const std::size_t n = a.verb == "list" ? 0 : std::stoul(a.entryText);
             if (n > entries.size()) {
                 return Failed(Text::Phrase("no entry %1 (there are %2); see %3",
                                            {std::to_string(n), std::to_string(entries.size()),
                                             context.Invocation() + " history --help"}),
                               kUsage);
             }
             // The list numbers entries from 1, hence n - 1; list itself gets an empty file name.
             // --yes is passed through to the restore.
             a.restore = FileArguments{n == 0 ? "" : entries[n - 1].file.string(), a.yes, {}};
             // The backup is read in prepare only for restore.
             return a.verb == "restore" ? ReadBackup(context, a.restore) : std::nullopt;
         },
         .run =
             [](Context& context, HistoryArguments& a) {
                 if (a.verb == "restore") {
                     return Restore(context, a.restore);
                 }
                 std::string error;
                 if (a.verb == "show") {
                     // show reads the file with a limit of 1 << 20 bytes and copies it to standard
                     // output; a failure of either step is reported as a load error.
                     const std::optional<std::string> text =
                         ReadInput(a.restore.file, 1 << 20, error);
                     if (!text || !WriteOutput("-", *text, error)) {
                         return Failed(
                             Text::Phrase("Error loading file %1: %2", {a.restore.file, error}));
                     }
                     Outcome shown = Done({}, {});
                     shown.printed = true;
                     return shown;
                 }
                 // The first algorithm's addresses name what a control holds.
                 Session& session = context.session();
                 // An algorithm is selected only when none is loaded and Start succeeds.
                 if (session.parameters().Algorithms().empty() && session.Start()) {
                     session.parameters().SelectAlgorithm(
                         session.parameters().Algorithms().front());
                 }
                 const PedalHistory& history = session.backups().History();
                 const std::vector<HistoryEntry> entries = history.Entries();
                 std::string text;
                 QJsonArray list;
                 for (std::size_t i = 0; i < entries.size(); ++i) {
                     // Each entry's changes are computed from its index and the session's current
                     // parameters.
                     const std::vector<std::string> changes =
                         history.Changes(i, session.state().parameters);
                     list.append(QJsonObject{{"entry", static_cast<int>(i + 1)},
                                             {"time", Q(entries[i].time)},
                                             {"operation", Q(entries[i].operation)},
                                             {"file", Q(entries[i].file.string())},
                                             {"changes", Strings(changes)}});
                     text += std::to_string(i + 1) + "  " + entries[i].time + "  " +
                             entries[i].operation +
                             (i == 0 ? std::string() : "  (" + Changes(changes.size()) + ")") +
                             "\n";
                 }
                 // With no entries, the text becomes a note naming the history folder, and the
                 // JSON holds an empty array.
                 if (entries.empty()) {
                     text =
                         Text::Phrase("No history yet: %1 is empty", {history.Folder().string()}) +
                         "\n";
                 }
                 return Done(QJsonObject{{"entries", list}}, text);
             }});
}

} // namespace corvid::cli
