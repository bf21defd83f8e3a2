/*
 * Declares set, which writes one parameter live. check finds the slot by name or number and parses
 * VALUE into a raw word. run refuses a parameter that a control is assigned to; otherwise it hands
 * the slot and value to the session's parameters and echoes the raw value in hex and in units.
 */
#include "CommandKit.h"

#include "link/HexMessage.h"

namespace corvid::cli {

Command SetCommand() {
    return Make<SetArguments>(
        "set", Text::N("write one parameter live"),
        Text::N(
            "Writes one parameter live. PARAM is a name (\"Input Level\", input-level) or a slot\n"
            "0-14. VALUE is raw (0x00400000) or as the windows show it: a level 0-1023 or a\n"
            "share of its range (50.0%), a step 0-N, a pitch -12..+12, on or off.") +
            std::string("\n\n") + ParameterList(),
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, SetArguments& a) {
                 g.Word(sub, "PARAM", a.parameter, Text::N("a parameter's name or slot"), true,
                        {ParameterWords()});
                 g.Word(sub, "VALUE", a.valueText, Text::N("raw, or as the windows show it"), true,
                        {{"on", "off"}});
             },
         .check =
             [](SetArguments& a) {
                 const std::optional<std::size_t> slot = FindParameter(a.parameter);
                 // The slot falls back to 0 only so that a.slot holds a value; an unknown name is
                 // refused below and never reaches run.
                 a.slot = slot.value_or(0);
                 if (slot) {
                     // ParseValueText fills a.value and returns the refusal text, which is empty
                     // when the value is accepted.
                     return ParseValueText(*slot, a.valueText, a.value);
                 }
                 std::vector<std::string> names;
                 for (const ParameterInfo& info : parameterTable) {
                     names.emplace_back(info.name);
                 }
                 // The suggestion is drawn from every name in parameterTable; when Closest returns
                 // empty, the hint is left out.
                 const std::string closest = Closest(a.parameter, names);
                 return closest.empty() ? Text::Phrase("no parameter named %1", {a.parameter})
                                        : Text::Phrase("no parameter named %1 (did you mean %2?)",
                                                       {a.parameter, closest});
             },
         .run =
             [](Context& context, SetArguments& a) {
                 // An assigned parameter follows its control: say which, and how to free it.
                 const PedalState& state = context.session().state();
                 for (std::size_t k = 0; k < controlGroups.size(); ++k) {
                     const std::vector<std::size_t> offered = AssignableSlots(k);
                     // assignment[k] is a 1-based position in the slots this control offers, and
                     // values of 0 or less mean nothing is assigned. Example: with offered {2, 5,
                     // 7} and entry 3, the entry points at slot 7, so setting slot 7 is refused
                     // with the hint to run assign 2 none.
                     const int entry = state.assignment[k];
                     if (entry > 0 && static_cast<std::size_t>(entry) <= offered.size() &&
                         offered[static_cast<std::size_t>(entry) - 1] == a.slot) {
                         return Failed(Text::Phrase("%1 is on %2: free it with `%3`",
                                                    {parameterTable[a.slot].name,
                                                     Text::Phrase(controlNames[k]),
                                                     context.Invocation() + " assign " +
                                                         std::to_string(k + 1) + " none"}));
                     }
                 }
                 // Only a parameter that no control holds gets this far; a refused write gives
                 // Failed() with no text of its own.
                 if (!context.session().parameters().SetParameter(a.slot, a.value)) {
                     return Failed();
                 }
                 return Done(
                     QJsonObject{{"parameters", QJsonArray{ParameterJson(a.slot, a.value)}}},
                     std::string(parameterTable[a.slot].name) + " = 0x" + HexField(a.value, 8) +
                         " (" + ValueInUnits(a.slot, a.value) + ")\n");
             }});
}

} // namespace corvid::cli
