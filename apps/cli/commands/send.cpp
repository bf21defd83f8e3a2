/*
 * Declares send, which hands one hex string unchanged to the session's tools once the check step
 * has accepted its shape.
 */
#include "CommandKit.h"

#include <algorithm>

namespace corvid::cli {

Command SendCommand() {
    return Make<TextArguments>(
        "send", Text::N("send one raw hex message"),
        Text::N("Sends one raw hex message (two digits a byte) as it stands."),
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 g.Word(sub, "HEX", a.text, Text::N("two hex digits a byte"), true);
             },
         .check =
             [](TextArguments& a) {
                 // A mistyped message is the user's slip: refused before the port is opened.
                 const bool whole = a.text.size() >= 2 && a.text.size() % 2 == 0 &&
                                    std::all_of(a.text.begin(), a.text.end(), [](unsigned char c) {
                                        // The lambda takes unsigned char, so isxdigit never sees
                                        // the negative value a high byte would give as a plain
                                        // char.
                                        return std::isxdigit(c) != 0;
                                    });
                 // An empty string means accepted and a phrase is the refusal. For example, "0A1b"
                 // passes as two bytes, "0A1" fails for its odd length, and an empty HEX fails the
                 // size test.
                 return whole ? std::string()
                              : Text::Phrase("send takes whole bytes of two hex digits each: %1",
                                             {a.text});
             },
         .run =
             [](Context& context, TextArguments& a) {
                 // The byte count shown is half the digit count, which check has made even: "0A1b"
                 // reports 2 bytes.
                 return context.session().tools().SendMessage(a.text)
                            ? Done(QJsonObject{{"sent", Q(a.text)}},
                                   "Sent " + std::to_string(a.text.size() / 2) + " bytes\n")
                            : Failed();
             }});
}

} // namespace corvid::cli
