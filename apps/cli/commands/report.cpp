/*
 * Builds the report command. It needs the link and runs the connection doctor first, so the
 * doctor's findings and the pedal's answer land in the session. It then asks the session's tools
 * for the report, as text or, under --json, as a JSON document, and writes it to FILE or to
 * standard output. When the report went to standard output, the outcome marks itself printed, so
 * the runner adds nothing after it.
 */
#include "CommandKit.h"

#include "session/Session.h"

#include <QJsonDocument>

namespace corvid::cli {

Command ReportCommand() {
    return Make<TextArguments>(
        "report", Text::N("a diagnostic report for a support mail"),
        Text::N("Writes a diagnostic report (versions, system, serial ports, connection, the\n"
                "connection doctor's findings, what the pedal answered, settings and the log) to\n"
                "FILE, or prints it."),
        {.needs = Needs::Link,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 g.Word(sub, "FILE", a.text, Text::N("default: standard output"), false, kFiles);
                 ForceFlag(sub, a.force);
             },
         .prepare = [](Context& context, TextArguments& a) -> std::optional<Outcome> {
             // The target name and --force go to MayReplace in the prepare step, which comes
             // before the run step below.
             return MayReplace(context, a.text, a.force);
         },
         .run =
             [](Context& context, TextArguments& a) {
                 // The doctor first: its findings go in, and its Request reads what the pedal
                 // says, if there is one, without a word on the screen.
                 Session& session = context.session();
                 session.link().Doctor(context.NamedPort(), SystemView::ThisMachine(),
                                       context.Emulated());
                 // Under --json the report itself is JSON, wherever it goes.
                 QJsonObject json = session.tools().ReportJson(context.LogText());
                 // Cli::Run stamps formatVersion only on the JSON it prints itself; this document
                 // is written by WriteOutput instead, so it gets the stamp here.
                 json["formatVersion"] = kJsonFormatVersion;
                 const std::string report = context.Json()
                                                ? QJsonDocument(json).toJson().toStdString()
                                                : session.tools().Report(context.LogText());
                 std::string error;
                 // An empty FILE is passed on as "-", which the help text calls standard output.
                 if (!WriteOutput(a.text.empty() ? "-" : a.text, report, error)) {
                     return Failed(Text::Phrase("Error saving file %1: %2", {a.text, error}));
                 }
                 Outcome written = Done(QJsonObject{{"file", Q(a.text)}},
                                        Text::Phrase("Report written: %1", {a.text}) + "\n");
                 // When the report itself went to standard output, printed keeps Cli::Run from
                 // printing the short outcome after it; for a real file, the "Report written" line
                 // is printed.
                 written.printed = a.text.empty() || IsStdio(a.text);
                 return written;
             }});
}

} // namespace corvid::cli
