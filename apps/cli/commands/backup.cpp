/*
 * Defines the backup command, which writes everything the pedal holds to a JSON file. FILE may be
 * empty, a folder, "-" for output, or a file name. prepare runs MayReplace with the force flag
 * before run.
 */
#include "CommandKit.h"

#include "session/Session.h"

#include <filesystem>

namespace corvid::cli {

Command BackupCommand() {
    return Make<FileArguments>(
        "backup", Text::N("everything the pedal holds, to a JSON file"),
        Text::N("Reads everything the editor can read from the pedal (versions, effect number,\n"
                "footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, "
                "written\n"
                "atomically; the default name holds the pedal's serial number and the date."),
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, FileArguments& a) {
                 g.Word(
                     sub, "FILE", a.file,
                     Text::N("default: a new file in the Backups folder; a folder; - for output"),
                     false, kFiles);
                 ForceFlag(sub, a.force);
             },
         .prepare = [](Context& context, FileArguments& a) -> std::optional<Outcome> {
             return MayReplace(context, a.file, a.force);
         },
         .run =
             [](Context& context, FileArguments& a) {
                 Session& session = context.session();
                 // The text goes straight to output, and the outcome is marked as printed since
                 // WriteOutput has written it.
                 if (IsStdio(a.file)) {
                     const Result<std::string> text = session.backups().BackUpText();
                     std::string error;
                     Outcome written = Done({}, {});
                     written.printed = true;
                     return text && WriteOutput(a.file, text.value, error) ? written : Failed();
                 }
                 // None named, or a folder: a name no file there has yet.
                 std::error_code error;
                 std::string file = a.file;
                 // The error_code overload does not throw; a missing path is not a folder and is
                 // used as the file name. An empty FILE gives an empty path, which the help says
                 // means the Backups folder.
                 if (a.file.empty() || std::filesystem::is_directory(a.file, error)) {
                     const Result<std::filesystem::path> made = session.backups().BackUpToNewFile(
                         Today(), std::filesystem::path(Q(a.file).toStdU16String()));
                     if (!made) {
                         return Failed();
                     }
                     file = made.value.string();
                 } else if (!session.backups().BackUp(file)) {
                     return Failed();
                 }
                 // The JSON and the message give the file actually written, which is the made name
                 // when none was given.
                 return Done(QJsonObject{{"file", Q(file)}}, "Backup written: " + file + "\n");
             }});
}

} // namespace corvid::cli
