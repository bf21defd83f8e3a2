/*
 * Implements the completion command, which prints the completion script for bash, zsh or fish. run
 * writes the script to standard output itself and marks the outcome as already printed.
 */
#include "CommandKit.h"

#include <cstdio>

namespace corvid::cli {

Command CompletionCommand() {
    return Make<TextArguments>(
        "completion", Text::N("the completion script for a shell"),
        Text::N("Prints the completion script for bash, zsh or fish, as the package installs it:\n"
                "source <(corvid-cli completion bash)."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 // The three shell names are given twice: once as the words to offer for
                 // completion, and once as a CLI::IsMember check, so any other word is refused
                 // while parsing.
                 g.Word(sub, "SHELL", a.text, Text::N("bash, zsh or fish"), true,
                        {{"bash", "zsh", "fish"}})
                     ->check(CLI::IsMember({"bash", "zsh", "fish"}));
             },
         .run =
             [](Context&, TextArguments& a) {
                 Outcome script = Done({}, CompletionScript(a.text));
                 // The script is written as raw bytes, exactly script.text.size() of them, with no
                 // formatting.
                 std::fwrite(script.text.data(), 1, script.text.size(), stdout);
                 // This records that the text is already on standard output.
                 script.printed = true;
                 return script;
             }});
}

} // namespace corvid::cli
