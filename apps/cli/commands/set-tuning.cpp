/*
 * Declares set-tuning: check turns the tuning word into a number, the session's tunings send it,
 * and the answer names the tuning by its index into FXsettings::tuningNames.
 */
#include "CommandKit.h"

#include "parameters/FXsettings.h"

namespace corvid::cli {

Command SetTuningCommand() {
    return Make<TuningArguments>(
        "set-tuning", Text::N("tell the pedal the guitar's tuning"),
        Text::N("Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the "
                "name the\n"
                "parameter window shows, \"Standard EADGBE\"). Only these two are built into the "
                "pedal\n"
                "yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), "
                "nothing sent."),
        {.needs = Needs::PedalRead,
         .bind = TuningWord(true, Text::N("none or standard (the others are not built in yet)"),
                            {"none", "standard"}),
         .check =
             [](TuningArguments& a) {
                 // A word ParseTuning does not know becomes -1, so the single test below covers
                 // it.
                 a.tuning = ParseTuning(a.text).value_or(-1);
                 return a.tuning < 0 ? Text::Phrase("no tuning named %1", {a.text}) : std::string();
             },
         .run =
             [](Context& context, TuningArguments& a) {
                 // Read first, so the pedal's history keeps what it held.
                 if (!context.session().tunings().SetTuning(a.tuning)) {
                     return Failed();
                 }
                 // check lets through only values of 0 or more, so the cast to size_t keeps the
                 // number unchanged.
                 const std::string name =
                     FXsettings::tuningNames[static_cast<std::size_t>(a.tuning)];
                 // The JSON keeps the name as stored, while the text line runs it through
                 // Text::Phrase like the other phrases.
                 return Done(QJsonObject{{"tuning", a.tuning}, {"tuningName", Q(name)}},
                             Text::Phrase("Tuning: %1 %2",
                                          {std::to_string(a.tuning), Text::Phrase(name.c_str())}) +
                                 "\n");
             }});
}

} // namespace corvid::cli
