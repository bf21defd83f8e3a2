/*
 * Defines note-cut, which sets up to maxCutNotes notes for the pedal to cut or, given no note,
 * reports what the session holds. check turns the words into NoteCutArguments::chosen, one flag
 * per note code, rejecting unknown names and repeats. run either saves that choice through the
 * session's tunings or fills it from state.noteCut. It then reports the flags in ascending code
 * order.
 */
#include "CommandKit.h"

namespace corvid::cli {

namespace {

struct NoteCutArguments {
    std::vector<std::string> names;
    // Indexed by the code FindCutNote returns; value-initialized, so every flag starts false.
    NoteCut::Choice chosen{};
    // No note named: what was set is said, nothing sent.
    bool show = false;
};

} // namespace

Command NoteCutCommand() {
    return Make<NoteCutArguments>(
        "note-cut", Text::N("the notes the pedal cuts (none, one or two)"),
        Text::N(
            "Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.\n"
            "The lower note goes first, whatever the order given. Alone, says what this editor "
            "last\n"
            "set (the pedal does not report it)."),
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, NoteCutArguments& a) {
                 CLI::Option* notes =
                     sub.add_option("NOTE", a.names, Text::N("none, one or two notes"))
                         ->type_name("");
                 std::vector<std::string> words{"none"};
                 words.insert(words.end(), noteCutNames.begin(), noteCutNames.end());
                 g.offers[notes] = {words};
             },
         .check =
             [](NoteCutArguments& a) {
                 // show is decided before "none" is cleared. "note-cut none" therefore saves an
                 // empty choice instead of reporting.
                 a.show = a.names.empty();
                 if (a.names.size() == 1 && Lower(a.names.front()) == "none") {
                     a.names.clear();
                 }
                 // The count is tested before any lookup, so three names fail on their number even
                 // when one is unknown.
                 if (a.names.size() > maxCutNotes) {
                     return Text::Phrase("note-cut takes at most two notes");
                 }
                 for (const std::string& name : a.names) {
                     const std::optional<std::size_t> code = FindCutNote(name);
                     // A code already flagged is a repeat. A name with no code gets a message
                     // naming the first and last entries of noteCutNames.
                     if (!code || a.chosen[*code]) {
                         return code ? Text::Phrase("the same note twice: %1", {name})
                                     : Text::Phrase("no note named %1 (%2 to %3)",
                                                    {name, noteCutNames[0],
                                                     noteCutNames[noteCutNames.size() - 1]});
                     }
                     a.chosen[*code] = true;
                 }
                 return std::string();
             },
         .run =
             [](Context& context, NoteCutArguments& a) {
                 const PedalState& state = context.session().state();
                 // When reporting and the session's record of the cut notes is Unknown, the JSON
                 // carries null notes.
                 if (a.show && state.noteCutNotes == Origin::Unknown) {
                     return Done(QJsonObject{{"notes", QJsonValue(QJsonValue::Null)}},
                                 Text::Phrase("Note cut: %1", {Text::Phrase(kNotKnownHere)}) +
                                     "\n");
                 }
                 if (a.show) {
                     // Codes at or beyond chosen.size() are skipped, so a stray code cannot index
                     // outside the flags.
                     for (const std::uint8_t code : state.noteCut) {
                         if (code < a.chosen.size()) {
                             a.chosen[code] = true;
                         }
                     }
                 } else if (!context.session().tunings().SaveNoteCut(a.chosen)) {
                     return Failed();
                 }
                 QJsonArray notes;
                 std::string text;
                 // Walks codes in ascending order, so the notes come out in code order whatever
                 // order they were typed.
                 for (std::size_t code = 0; code < a.chosen.size(); ++code) {
                     if (a.chosen[code]) {
                         notes.append(noteCutNames[code]);
                         text += std::string(text.empty() ? "" : " ") + noteCutNames[code];
                     }
                 }
                 return Done(QJsonObject{{"notes", notes}},
                             Text::Phrase("Note cut: %1", {text.empty() ? "none" : text}) + "\n");
             }});
}

} // namespace corvid::cli
