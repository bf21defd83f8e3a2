/*
 * Implements the footswitch command, which reports or sets what a short and a long press do. It
 * asks for a pedal read, so the current mode is in the session's state. check accepts either no
 * words or two words, each bypass or preset, in any case. With no words, run reports the mode it
 * has read. With two words it sets the mode through SetFootswitch and reports the new one.
 */
#include "CommandKit.h"

namespace corvid::cli {

namespace {

struct FootswitchArguments {
    std::string shortText;
    std::string longText;
};

} // namespace

Command FootswitchCommand() {
    return Make<FootswitchArguments>(
        "footswitch", Text::N("what a short and a long press do"),
        Text::N("Sets what a short and a long press do: each bypass or preset. Alone, says what "
                "they do\n"
                "now."),
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, FootswitchArguments& a) {
                 g.Word(sub, "SHORT", a.shortText, Text::N("bypass or preset"), false,
                        {{"bypass", "preset"}});
                 g.Word(sub, "LONG", a.longText, Text::N("bypass or preset"), false,
                        {{"bypass", "preset"}});
             },
         .check =
             [](FootswitchArguments& a) {
                 // The words are compared in lower case, so "Bypass" is accepted.
                 const auto press = [](const std::string& text) {
                     return Lower(text) == "bypass" || Lower(text) == "preset";
                 };
                 // Giving only SHORT fails: "bypass" alone leaves longText empty, and an empty
                 // word is neither bypass nor preset.
                 return (a.shortText.empty() && a.longText.empty()) ||
                                (press(a.shortText) && press(a.longText))
                            ? std::string()
                            : Text::Phrase("footswitch takes two of bypass and preset");
             },
         .run =
             [](Context& context, FootswitchArguments& a) {
                 // Once check has passed, an empty SHORT means LONG is empty too.
                 if (a.shortText.empty()) {
                     const PedalState& state = context.session().state();
                     return Done(
                         FootswitchJson(state.footswitchMode),
                         Text::Phrase("Footswitch: short press %1, long press %2",
                                      {PressWord(ShortPressBypasses(state.footswitchMode)),
                                       PressWord(LongPressBypasses(state.footswitchMode))}) +
                             "\n");
                 }
                 // Read first, so the pedal's history keeps what it held.
                 const bool shortBypass = Lower(a.shortText) == "bypass";
                 const bool longBypass = Lower(a.longText) == "bypass";
                 // On failure the outcome carries no message of its own.
                 if (!context.session().parameters().SetFootswitch(shortBypass, longBypass)) {
                     return Failed();
                 }
                 // The JSON is built from the requested presses, not from a new read of the pedal.
                 return Done(FootswitchJson(FootswitchMode(shortBypass, longBypass)),
                             Text::Phrase("Footswitch: short press %1, long press %2",
                                          {PressWord(shortBypass), PressWord(longBypass)}) +
                                 "\n");
             }});
}

} // namespace corvid::cli
