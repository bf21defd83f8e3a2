/*
 * Implements the doctor command, which starts the session without checking the port first. It asks
 * the link's Doctor to run its checks on the named port, this machine's view and the emulation
 * setting. Each check becomes a JSON entry with English text, and the same checks are formatted as
 * text. A single failed check sets the status to kFailed, while warnings leave it kDone.
 */
#include "CommandKit.h"

#include "session/Session.h"

namespace corvid::cli {

Command DoctorCommand() {
    return Make<NoArguments>(
        "doctor", Text::N("why the pedal cannot be reached, and the fix"),
        Text::N("Checks the connection step by step and says for each check pass, warn or fail,\n"
                "its cause and its fix: the USB bridges, the port and who may open it, the udev\n"
                "rule, programs holding the port (ModemManager, brltty, a terminal), the bridge's\n"
                "latency timer, and a Request over the line; on Windows the FTDI driver and its\n"
                "version, the pedal's COM port and its latency timer. Exit 1 when a check fails."),
        {.needs = Needs::Nothing, .run = [](Context& context, NoArguments&) {
             // The doctor runs when nothing else would: the port is not checked before it.
             Session& session = context.session();
             session.Start();
             const std::vector<DoctorCheck> checks = session.link().Doctor(
                 context.NamedPort(), SystemView::ThisMachine(), context.Emulated());
             QJsonArray list;
             bool failed = false;
             for (const DoctorCheck& check : checks) {
                 // Once a check has failed the flag stays set; a warn status does not set it.
                 failed = failed || check.status == DoctorCheck::Status::Fail;
                 QJsonObject entry{{"name", Q(check.name.English())},
                                   {"status", Q(StatusWord(check.status))},
                                   {"cause", Q(check.cause.English())}};
                 // The "fix" key is left out when a check has no fix.
                 if (!check.fix.empty()) {
                     entry["fix"] = Q(check.fix.English());
                 }
                 list.append(entry);
             }
             Outcome outcome = Done(QJsonObject{{"checks", list}}, FindingsText(checks, "", true));
             if (failed) {
                 outcome.status = kFailed;
             }
             return outcome;
         }});
}

} // namespace corvid::cli
