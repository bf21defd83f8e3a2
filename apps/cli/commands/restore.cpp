/*
 * Declares the restore command, which needs the pedal: ReadBackup reads FILE (or - for standard
 * input) in the prepare step, and Restore then puts it into the pedal.
 */
#include "CommandKit.h"

namespace corvid::cli {

Command RestoreCommand() {
    return Make<FileArguments>(
        "restore", Text::N("put a backup back into the pedal, then check it"),
        Text::N(
            "Checks the whole backup first (a bad or foreign file changes nothing), then sends "
            "its\n"
            "values, the stored values, the assignments, the footswitch mode and the tuning, "
            "reads\n"
            "the pedal back and reports any difference (exit 1). A backup of another algorithm\n"
            "version is restored only when the user says so: asked on a terminal, --yes "
            "elsewhere."),
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, FileArguments& a) {
                 g.Word(sub, "FILE", a.file, Text::N("a backup file, or - for standard input"),
                        true, kFiles);
                 // Without --yes, a risk question asked off a terminal is refused, and Cli::Run
                 // turns the resulting failure into a usage error.
                 sub.add_flag("-y,--yes", a.yes,
                              Text::N("restore another algorithm version's backup too"));
             },
         .prepare = ReadBackup,
         .run = Restore});
}

} // namespace corvid::cli
