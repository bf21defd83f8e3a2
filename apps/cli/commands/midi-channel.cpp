/*
 * Defines midi-channel, which sets the pedal's MIDI channel or, with no word given, reports the
 * channel the session last recorded. check normalizes and validates the word before run. Any
 * spelling of omni becomes "OMNI", which, like "1" to "16", is the form MidiChannelByteText and
 * SetMidiChannel receive. In the session state, a held 0 stands for omni, which the JSON reports
 * as a null channel with omni true.
 */
#include "CommandKit.h"

#include "preferences/MidiChannel.h"

namespace corvid::cli {

Command MidiChannelCommand() {
    return Make<TextArguments>(
        "midi-channel", Text::N("the MIDI channel: omni or 1-16"),
        Text::N("Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this "
                "editor\n"
                "last set (the pedal does not report it)."),
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 // Completion words: "omni", then "1" to "16".
                 std::vector<std::string> channels{"omni"};
                 for (int channel = 1; channel <= 16; ++channel) {
                     channels.push_back(std::to_string(channel));
                 }
                 // CHANNEL may be left out; an empty a.text is how check and run recognize the
                 // reporting form.
                 g.Word(sub, "CHANNEL", a.text, Text::N("omni or 1-16"), false, {channels});
             },
         .check =
             [](TextArguments& a) {
                 if (a.text.empty()) {
                     return std::string();
                 }
                 // given keeps the word as typed, so the error quotes it and not the normalized
                 // form. "Omni" becomes "OMNI" and passes, while "17" fails with "17" in the
                 // message.
                 const std::string given = a.text;
                 a.text = Lower(a.text) == "omni" ? "OMNI" : a.text;
                 return MidiChannelByteText(a.text)
                            ? std::string()
                            : Text::Phrase("a channel is omni or 1 to 16: %1", {given});
             },
         .run =
             [](Context& context, TextArguments& a) {
                 if (a.text.empty()) {
                     // An empty optional means nothing was recorded, and the reply says known is
                     // false.
                     const std::optional<std::uint8_t> held = context.session().state().midiChannel;
                     if (!held) {
                         return Done(
                             QJsonObject{{"midiChannel", QJsonValue(QJsonValue::Null)},
                                         {"omni", false},
                                         {"known", false}},
                             Text::Phrase("MIDI channel: %1", {Text::Phrase(kNotKnownHere)}) +
                                 "\n");
                     }
                     // a.text is rebuilt from the held byte for the text line: 5 gives "5", 0
                     // gives "OMNI".
                     a.text = *held == 0 ? "OMNI" : std::to_string(*held);
                     return Done(
                         QJsonObject{{"midiChannel", *held == 0 ? QJsonValue(QJsonValue::Null)
                                                                : QJsonValue(*held)},
                                     {"omni", *held == 0},
                                     {"known", true}},
                         Text::Phrase("MIDI channel: %1", {a.text}) + "\n");
                 }
                 // A number for a channel; Omni is none.
                 const bool omni = a.text == "OMNI";
                 // std::stoi is reached only for non-OMNI text that check has already let through
                 // MidiChannelByteText.
                 return context.session().tunings().SetMidiChannel(a.text)
                            ? Done(
                                  QJsonObject{{"midiChannel", omni ? QJsonValue(QJsonValue::Null)
                                                                   : QJsonValue(std::stoi(a.text))},
                                              {"omni", omni}},
                                  Text::Phrase("MIDI channel: %1", {a.text}) + "\n")
                            : Failed();
             }});
}

} // namespace corvid::cli
