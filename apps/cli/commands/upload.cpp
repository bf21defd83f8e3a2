/*
 * Declares upload, which picks an algorithm from the session's list by name or takes the first
 * one, opens the link, uploads it and prints the pedal's answer.
 */
#include "CommandKit.h"

#include "session/Session.h"

#include <algorithm>

namespace corvid::cli {

Command UploadCommand() {
    return Make<TextArguments>(
        "upload", Text::N("upload an algorithm (default: the first of the list)"),
        Text::N("Uploads the named algorithm (default: the first of the list) into the\n"
                "pedal's DSP and prints the pedal's answer."),
        {.needs = Needs::Link,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 g.Word(sub, "NAME", a.text, Text::N("an algorithm of the list"), false);
             },
         .run =
             [](Context& context, TextArguments& a) {
                 Session& session = context.session();
                 const std::vector<std::string>& list = session.parameters().Algorithms();
                 const auto listed = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
                     // Names are compared through Lower on both sides, so case does not matter. An
                     // empty NAME matches the first entry, and an empty list matches nothing.
                     return a.text.empty() || Lower(entry) == Lower(a.text);
                 });
                 if (listed == list.end()) {
                     const std::string help = context.Invocation() + " upload --help";
                     // A name that is not on the list, or an empty list, fails with kUsage and
                     // points at upload --help.
                     return Failed(
                         a.text.empty()
                             ? Text::Phrase("no algorithm is listed; see %1", {help})
                             : Text::Phrase("no algorithm named %1; see %2", {a.text, help}),
                         kUsage);
                 }
                 const std::string name = *listed;
                 // The list check comes before Open, so a bad name is refused without opening the
                 // port. A failed Open becomes a refusal with an empty reason, because Open writes
                 // its own lines when no device is found.
                 const Result<std::string> uploaded =
                     context.Open() ? session.parameters().UploadAlgorithm(name)
                                    : Result<std::string>::Refused("");
                 if (!uploaded) {
                     return Failed();
                 }
                 const std::string& answer = uploaded.value;
                 // fromLatin1 maps each byte of the answer to one character, so any bytes the
                 // pedal sends reach the JSON without a decoding step.
                 return Done(QJsonObject{{"algorithm", Q(name)},
                                         {"answer",
                                          QString::fromLatin1(answer.data(), static_cast<qsizetype>(
                                                                                 answer.size()))}},
                             answer + "\n");
             }});
}

} // namespace corvid::cli
