/*
 * Implements the data command, whose export and import verbs move the editor's data folder to or
 * from a zip file. Each verb writes its own name into a.verb and binds the same FILE field. Export
 * also takes the force flag, and prepare checks it against an existing file. Import passes
 * ImportDataArchive a callback that decides whether differing files are replaced. Both verbs
 * report in JSON and in text.
 */
#include "CommandKit.h"

#include "base/Text.h"
#include "print/DataArchive.h"
#include "session/Session.h"

namespace corvid::cli {

namespace {

// verb holds the chosen subcommand's name. force is used only by export, and replace only by
// import.
struct DataArguments {
    std::string verb;
    std::string file;
    bool force = false;
    bool replace = false;
};

Outcome Import(Context& context, const DataArguments& a) {
    const std::filesystem::path folder = context.session().preferences().DataFolderPath();
    // For each set of differing files, the callback answers as follows. With --replace it returns
    // true. Off a terminal without --replace it returns false, so a piped run keeps every
    // differing file. Otherwise it asks the user.
    const Result<DataImport> imported =
        ImportDataArchive(a.file, folder, [&](const std::vector<std::string>& differing) {
            if (a.replace || !context.OnTerminal()) {
                return a.replace;
            }
            return context.Ask(DifferingQuestion(differing));
        });
    if (!imported) {
        return Failed(imported.reason);
    }
    const DataImport& done = imported.value;
    std::string text = DataImportSummary(a.file, folder, done) + "\n";
    // When some files were kept, the text adds a command that reruns the import with --replace.
    if (done.kept > 0) {
        // Pasted into a shell as it is: the name in single quotes.
        text += Text::Phrase("To take the archive's files where they differ: %1",
                             {"`" + context.Invocation() + " data import --replace '" +
                              Quoted(a.file) + "'`"}) +
                "\n";
    }
    // The counts come straight from the DataImport result; the refused names become a JSON array.
    return Done(QJsonObject{{"file", Q(a.file)},
                            {"folder", Q(folder.string())},
                            {"added", done.added},
                            {"replaced", done.replaced},
                            {"kept", done.kept},
                            {"same", done.same},
                            {"refused", Strings(done.refused)}},
                text);
}

} // namespace

Command DataCommand() {
    return Make<DataArguments>(
        "data", Text::N("the editor's whole data folder as one zip file"),
        Text::N("export FILE writes every file of the data folder (library, setlists, history,\n"
                "backups, logs, settings) into one zip file; import FILE adds an export's files\n"
                "to the data folder. Files that differ from the archive's are kept unless you\n"
                "answer yes or add --replace."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, DataArguments& a) {
                 // Exactly one of the two verbs must be given.
                 sub.require_subcommand(1);
                 CLI::App& exporting = g.Verb(
                     sub, "export", Text::N("write the data folder into a zip file"), &a.verb);
                 CLI::App& importing = g.Verb(
                     sub, "import", Text::N("add a zip file's files to the data folder"), &a.verb);
                 // Both verbs bind FILE to the same a.file, and only one of them is ever parsed.
                 for (CLI::App* verb : {&exporting, &importing}) {
                     g.Word(*verb, "FILE", a.file, Text::N("the zip file"), true, kFiles);
                 }
                 ForceFlag(exporting, a.force);
                 importing.add_flag("--replace", a.replace,
                                    Text::N("take the archive's files where they differ"));
             },
         .prepare = [](Context& context, DataArguments& a) -> std::optional<Outcome> {
             // Only export writes FILE, so only export is checked for replacing an existing file;
             // import goes straight on.
             return a.verb == "export" ? MayReplace(context, a.file, a.force) : std::nullopt;
         },
         .run =
             [](Context& context, DataArguments& a) {
                 if (a.verb == "import") {
                     return Import(context, a);
                 }
                 const std::filesystem::path folder =
                     context.session().preferences().DataFolderPath();
                 // On success, written.value is the number of files put into the archive, reported
                 // as "files".
                 const Result<int> written = ExportDataArchive(folder, a.file);
                 if (!written) {
                     return Failed(written.reason);
                 }
                 return Done(QJsonObject{{"file", Q(a.file)},
                                         {"folder", Q(folder.string())},
                                         {"files", written.value}},
                             Text::Phrase("Exported %1 to %2", {folder.string(), a.file}) + "\n");
             }});
}

} // namespace corvid::cli
