/*
 * Declares version. It always builds the release-version outcome, and with --check it asks the
 * session's updates for the newest release, adding newest and newer to the JSON and a line to the
 * text.
 */
#include "CommandKit.h"

#include "updates/VersionCheck.h"

#include "session/Session.h"

namespace corvid::cli {

Command VersionCommand() {
    return Make<TextArguments>(
        "version", Text::N("this editor's version; --check asks the maker's site"),
        Text::N(
            "Prints the editor's version. --check asks the maker's web site for the newest one\n"
            "(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is\n"
            "reported on stderr and the exit status is 1."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar&, CLI::App& sub, TextArguments& a) {
                 // The --check flag reuses the given field of TextArguments, and no text argument
                 // is bound.
                 sub.add_flag("--check", a.given, Text::N("ask the maker's site for the newest"));
             },
         .run =
             [](Context& context, TextArguments& a) {
                 Outcome outcome = Done(QJsonObject{{"version", Q(ReleaseVersion())}},
                                        "Corvid Editor " + ReleaseVersion() + "\n");
                 // Without --check, the session's updates are never called.
                 if (!a.given) {
                     return outcome;
                 }
                 const Result<VersionAnswer> answer = context.session().updates().CheckVersion();
                 // A check that could not check has failed: a script must not read it as "up to
                 // date".
                 if (!answer) {
                     // The outcome keeps its version text and JSON, so Cli::Run still prints them
                     // on stdout while the error goes to stderr and the exit status is kFailed.
                     outcome.status = kFailed;
                     outcome.error = Text::Phrase("Version check failed: %1", {answer.reason});
                 } else if (const std::string& newest = answer.value.newest; !newest.empty()) {
                     outcome.json["newest"] = Q(newest);
                     outcome.json["newer"] = answer.value.newer;
                     outcome.text +=
                         (answer.value.newer
                              ? Text::Phrase("New version available: %1", {newest})
                              : Text::Phrase("No update available (newest: %1)", {newest})) +
                         "\n";
                 }
                 return outcome;
             }});
}

} // namespace corvid::cli
