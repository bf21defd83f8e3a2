/*
 * Defines preset with two verbs: save writes the session's parameter values to a preset file, and
 * load sends a preset file's values to the pedal. prepare does the work that can fail before the
 * pedal is touched. For save it asks MayReplace about an existing file; for load it resolves a
 * library name, reads at most 4096 bytes and parses them into a.values. It answers with an Outcome
 * on failure and nullopt when the command may go on. run then writes the preset text, or hands
 * a.values to LoadPresetValues and reports how many parameters were written.
 */
#include "CommandKit.h"

#include "base/Text.h"
#include "presets/Presets.h"

#include "presets/PresetLibrary.h"
#include "session/Session.h"

#include <filesystem>

namespace corvid::cli {

Command PresetCommand() {
    return Make<PresetArguments>(
        "preset", Text::N("the pedal's values to a preset file, or back"),
        Text::N(
            "save: reads the pedal's fifteen values and writes them as a preset file (the "
            "editor's\n"
            "format; an existing file is replaced only once the new one is complete).\n"
            "load: checks the file, then writes each value exactly as the file holds it, one DSP\n"
            "write per parameter that has an address, in slot order. A file that is not a preset\n"
            "sends nothing."),
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, PresetArguments& a) {
                 // Exactly one of save or load must be given.
                 sub.require_subcommand(1);
                 CLI::App& save = g.Verb(sub, "save", Text::N("the pedal's values to FILE"));
                 g.Word(save, "FILE", a.file, Text::N("a preset file, or - for standard output"),
                        true, kFiles);
                 ForceFlag(save, a.force);
                 // Only save's callback sets a.save, so a false a.save means load in prepare and
                 // in run.
                 save.callback([&a] { a.save = true; });
                 CLI::App& load = g.Verb(sub, "load", Text::N("FILE's values into the pedal"));
                 g.Word(
                     load, "FILE", a.file,
                     Text::N(
                         "a preset file, a preset of the library by name, or - for standard input"),
                     true, Offer{{}, true, "presets"});
             },
         .prepare = [](Context& context, PresetArguments& a) -> std::optional<Outcome> {
             if (a.save) {
                 // For save, prepare only decides whether an existing file may be replaced, and
                 // passes on MayReplace's answer.
                 return MayReplace(context, a.file, a.force);
             }
             // A name of the library's, when no such file is there.
             std::error_code missing;
             // "-" means standard input, and a path that exists is read as a file even when a
             // library preset shares its name. The error_code form keeps a failing check from
             // throwing; it then counts as absent.
             if (a.file != "-" && !std::filesystem::exists(a.file, missing)) {
                 context.session().library().Refresh();
                 const PresetLibrary& library = context.session().library().Presets();
                 // A name the library cannot resolve is left as typed, so the read below fails and
                 // the error quotes it.
                 if (const Result<const LibraryEntry*> entry = library.Resolve(a.file)) {
                     a.file = library.FullPath(*entry.value).string();
                 }
             }
             // Anything much longer than 15 lines is not a preset; no need to read all of it.
             std::string error;
             const std::optional<std::string> bytes = ReadInput(a.file, 4096, error);
             const std::optional<PresetValues> values =
                 bytes ? ParseLoadablePreset(*bytes, error) : std::nullopt;
             if (!values) {
                 return Failed(Text::Phrase("Error loading file %1: %2", {a.file, error}));
             }
             // Stored for run's load branch; nothing has been sent yet.
             a.values = *values;
             return std::nullopt;
         },
         .run =
             [](Context& context, PresetArguments& a) {
                 Session& session = context.session();
                 std::string error;
                 if (a.save) {
                     // The file's bytes are built from the session's current parameters. A failed
                     // write names the file and the reason.
                     if (!WriteOutput(a.file,
                                      PresetFileBytes(BuildPresetText(session.state().parameters)),
                                      error)) {
                         return Failed(Text::Phrase("Error saving file %1: %2", {a.file, error}));
                     }
                     // Standard output carries the preset itself.
                     Outcome saved = Done(QJsonObject{{"file", Q(a.file)}},
                                          Text::Phrase("Preset saved: %1", {a.file}) + "\n");
                     // printed is true only when a.file names standard input or output.
                     saved.printed = IsStdio(a.file);
                     return saved;
                 }
                 // Read first, as Request does, so an assigned parameter keeps its value.
                 const Result<int> loaded = session.presets().LoadPresetValues(a.values);
                 if (!loaded) {
                     return Failed();
                 }
                 // written is the count LoadPresetValues reports. It can be below fifteen, since
                 // only parameters with an address get a write.
                 return Done(QJsonObject{{"file", Q(a.file)}, {"written", loaded.value}},
                             Text::Phrase("Preset loaded: %1 (%2 parameters written)",
                                          {a.file, std::to_string(loaded.value)}) +
                                 "\n");
             }});
}

} // namespace corvid::cli
