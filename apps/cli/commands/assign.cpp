/*
 * Defines the assign command, which takes a CONTROL word and an optional PARAM. check resolves
 * them into a control number and an index in that control's assignment list. run either reports
 * what the control offers, when no PARAM was given, or assigns, uploads and reads the result back.
 * With no PARAM, WhatItNeeds drops the need for the pedal.
 */
#include "CommandKit.h"

#include "session/Session.h"

namespace corvid::cli {

namespace {

struct AssignArguments {
    std::string controlText;
    std::string entryText;
    std::size_t control = 0;
    int index = 0;
    // No parameter named: what the control offers is said, the pedal not needed.
    Needs WhatItNeeds() const { return entryText.empty() ? Needs::Nothing : Needs::PedalRead; }
};

// What a control's list offers, as a sentence's end: "none, Input Level, 1st Harmonic Pitch or
// Wave Clip" (the remote footswitch: "none, bypass or preset").
std::string Offered(std::size_t control) {
    // entries[0] is always said as "none", so the loop starts at 1. The last entry is joined with
    // the "%1 or %2" phrase, and a list with one entry or none gives just "none". The remote
    // footswitch's entries are lowercased.
    const std::vector<std::string> entries = AssignmentEntries(control);
    std::string text = "none";
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const std::string entry = control == remoteControl ? Lower(entries[i]) : entries[i];
        text = i + 1 == entries.size() ? corvid::Text::Phrase("%1 or %2", {text, entry})
                                       : text + ", " + entry;
    }
    return text;
}

} // namespace

Command AssignCommand() {
    return Make<AssignArguments>(
        "assign", Text::N("put a parameter on a control"),
        Text::N(
            "Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)\n"
            "or remote; PARAM a parameter that control offers, bypass or preset for the remote\n"
            "footswitch, or none."),
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, AssignArguments& a) {
                 // The keys of ControlWords are the words offered for CONTROL.
                 g.Word(sub, "CONTROL", a.controlText, Text::N("1-4, I-IV or remote"), true,
                        {Keys(ControlWords())});
                 std::vector<std::string> entries = ParameterWords();
                 // The offered list is every parameter plus none, bypass and preset, for any
                 // control; check limits it to what the chosen control offers.
                 entries.insert(entries.begin(), {"none", "bypass", "preset"});
                 g.Word(sub, "PARAM", a.entryText,
                        Text::N("a parameter the control offers, or none (alone: what it offers)"),
                        false, {entries});
             },
         .check =
             [](AssignArguments& a) {
                 // Lowercased first, so "IV" and "Remote" are found.
                 const auto control = ControlWords().find(Lower(a.controlText));
                 if (control == ControlWords().end()) {
                     return Text::Phrase("no control named %1", {a.controlText});
                 }
                 a.control = control->second;
                 if (a.entryText.empty()) {
                     return std::string();
                 }
                 const std::vector<std::string> entries = AssignmentEntries(a.control);
                 // The search runs from the last entry down, so if two entries fold alike, the
                 // higher index wins. Index 0 also accepts the word "none", whatever its entry is
                 // called.
                 for (std::size_t i = entries.size(); i-- > 0;) {
                     if (Folded(entries[i]) == Folded(a.entryText) ||
                         (i == 0 && Lower(a.entryText) == "none")) {
                         a.index = static_cast<int>(i);
                         return std::string();
                     }
                 }
                 return Text::Phrase(
                     "%1 does not offer %2; it offers %3",
                     {Text::Phrase(controlNames[a.control]), a.entryText, Offered(a.control)});
             },
         .run =
             [](Context& context, AssignArguments& a) {
                 // The JSON lists every entry as written, including entry 0; the text uses
                 // Offered's sentence.
                 if (a.entryText.empty()) {
                     QJsonArray offered;
                     for (const std::string& entry : AssignmentEntries(a.control)) {
                         offered.append(Q(entry));
                     }
                     return Done(
                         QJsonObject{{"control", controlNames[a.control]}, {"offers", offered}},
                         std::string(controlNames[a.control]) + " offers " + Offered(a.control) +
                             "\n");
                 }
                 // As the window's list does: the choice is made, checked, then uploaded; then read
                 // back, so the JSON says what the pedal holds.
                 Session& session = context.session();
                 // The state is read back only for JSON output. A failed assignment returns before
                 // that read.
                 if (!session.parameters().AssignControl(a.control, a.index) ||
                     (context.Json() && !session.parameters().ReadPedalState())) {
                     return Failed();
                 }
                 return Done(QJsonObject{{"controls", ControlsJson(session.state())}},
                             std::string(controlNames[a.control]) + ": " +
                                 AssignmentEntryText(a.control, a.index) + "\n");
             }});
}

} // namespace corvid::cli
