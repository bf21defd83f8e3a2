/*
 * Declares store, which needs PedalRead and asks the session's parameters to Store(); it answers
 * "Parameters stored", or fails with no text of its own.
 */
#include "CommandKit.h"

namespace corvid::cli {

Command StoreCommand() {
    return Make<NoArguments>(
        "store", Text::N("store the assignable parameters in the pedal"),
        Text::N("Stores the five assignable parameters in the pedal (Save Parameters)."),
        {.needs = Needs::PedalRead, .run = [](Context& context, NoArguments&) {
             return context.session().parameters().Store()
                        ? Done(QJsonObject{{"stored", true}}, "Parameters stored\n")
                        : Failed();
         }});
}

} // namespace corvid::cli
