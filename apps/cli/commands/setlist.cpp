/*
 * Runs the setlist command. One argument struct carries the verb and its words; check vets --at,
 * and prepare asks about replacing the PDF only for sheet. RunSetlist refreshes the library and
 * then dispatches on the verb. list and create answer at once, and sheet --bank prints a bank
 * without any setlist. add changes the file and then falls through to the same listing that show
 * prints, while remove and sheet load the named setlist first. PrintSheet writes the PDF with the
 * session's pedal state and a page size taken from the system locale.
 */
#include "CommandKit.h"

#include "presets/PresetLibrary.h"
#include "presets/Setlists.h"
#include "print/GigSheet.h"

#include <QLocale>

#include <algorithm>
#include <filesystem>

namespace corvid::cli {

namespace {

struct SetlistArguments {
    // list is the verb when none is typed.
    std::string verb = "list";
    std::string name;
    std::string preset;
    // --at as typed. check lets it through only as one to four digits above 0, which RunSetlist
    // then turns into a 0-based position.
    std::string at;
    std::string file;
    bool bank = false;
    bool readPedal = false;
    bool force = false;
    // Only --read-pedal needs the pedal; otherwise the needs are Nothing, and Cli::Run does not
    // start the session.
    Needs WhatItNeeds() const { return readPedal ? Needs::PedalRead : Needs::Nothing; }
};

// "1 preset", "3 presets", in each language's plural forms.
std::string Presets(std::size_t count) {
    const int n = static_cast<int>(count);
    // n == 1 picks the singular source string, and n also goes to tr for languages whose plural
    // forms depend on it; Fill then puts the digits in for %1.
    return corvid::Text::Fill(n == 1 ? corvid::Text::tr("%1 preset", nullptr, n)
                                     : corvid::Text::tr("%1 presets", nullptr, n),
                              {std::to_string(n)})
        .toStdString();
}

// The gig sheet as a PDF, with the pedal's assignments as the session holds them.
Outcome PrintSheet(Context& context, const GigSheet& sheet, const std::string& file) {
    // The path is built from UTF-16 rather than from a narrow string, and the page size follows
    // QLocale::system().
    const Result<> written = WriteGigSheet(sheet, context.session().state(),
                                           std::filesystem::path(Q(file).toStdU16String()),
                                           GigSheetPageSize(QLocale::system()));
    if (!written) {
        return Failed(written.reason);
    }
    return Done(QJsonObject{{"file", Q(file)}, {"presets", static_cast<int>(sheet.presets.size())}},
                Text::Phrase("Gig sheet of %1 (%2) written to %3",
                             {sheet.title, Presets(sheet.presets.size()), file}) +
                    "\n");
}

Outcome RunSetlist(Context& context, SetlistArguments& a) {
    LibraryOperations& operations = context.session().library();
    // The refresh comes first; every branch below reads Setlists() and Presets() only after it.
    operations.Refresh();
    const SetlistStore& setlists = operations.Setlists();
    const PresetLibrary& library = operations.Presets();
    if (a.verb == "list") {
        const std::vector<std::string> names = setlists.Names();
        std::string text;
        for (const std::string& name : names) {
            text += name + "\n";
        }
        // With no setlists, the text names the folder that was searched, while the JSON still
        // carries an empty list.
        if (names.empty()) {
            text = Text::Phrase("No setlists in %1", {setlists.Folder().string()}) + "\n";
        }
        return Done(QJsonObject{{"setlists", Strings(names)}}, text);
    }
    if (a.verb == "create") {
        const Result<> made = operations.CreateSetlist(a.name);
        return made ? Done(QJsonObject{{"name", Q(a.name)}}, "Setlist " + a.name + " made\n")
                    : Failed(made.reason);
    }
    // With --bank, NAME is a bank: its presets come from library.Find and no setlist file is
    // loaded, and an empty bank fails.
    if (a.verb == "sheet" && a.bank) {
        std::vector<std::string> paths;
        for (const LibraryEntry* entry : library.Find({.bank = a.name})) {
            paths.push_back(entry->path);
        }
        if (paths.empty()) {
            return Failed(Text::Phrase("No presets in the bank %1", {a.name}));
        }
        return PrintSheet(context, GigSheetOf(library, paths, a.name, Today()), a.file);
    }
    if (a.verb == "add") {
        const Result<const LibraryEntry*> entry = library.Resolve(a.preset);
        if (!entry) {
            return Failed(entry.reason);
        }
        const Result<> added = operations.AddToSetlist(
            a.name, entry.value->path,
            a.at.empty() ? std::nullopt
                         : std::optional(static_cast<std::size_t>(std::stoi(a.at)) - 1));
        if (!added) {
            return Failed(added.reason);
        }
    }
    // add has no return of its own; after a successful add it falls through, loads the setlist and
    // lists it as show does, so the user sees the new order.
    const Result<Setlist> setlist = setlists.Load(a.name);
    if (!setlist) {
        return Failed(setlist.reason);
    }
    if (a.verb == "remove") {
        const std::vector<std::string>& presets = setlist.value.presets;
        // index starts past the end, so a preset that is neither numbered nor found ends in the
        // "No ... in the setlist" failure.
        std::size_t index = presets.size();
        // Up to four digits are read as a position from 1: "2" gives index 1, while "0" wraps to
        // the largest size_t and fails the range test below.
        if (!a.preset.empty() && a.preset.size() <= 4 &&
            a.preset.find_first_not_of("0123456789") == std::string::npos) {
            index = static_cast<std::size_t>(std::stoi(a.preset)) - 1;
        } else if (const Result<const LibraryEntry*> entry = library.Resolve(a.preset)) {
            index = static_cast<std::size_t>(
                std::find(presets.begin(), presets.end(), entry.value->path) - presets.begin());
        }
        if (index >= presets.size()) {
            return Failed(Text::Phrase("No %1 in the setlist %2", {a.preset, a.name}));
        }
        if (const Result<> removed = operations.RemoveFromSetlist(a.name, index); !removed) {
            return Failed(removed.reason);
        }
        // presets refers into the setlist loaded before the removal, so presets[index] still names
        // the preset that was taken out.
        return Done(QJsonObject{{"name", Q(a.name)}},
                    Text::Phrase("Took %1 out of %2", {presets[index], a.name}) + "\n");
    }
    if (a.verb == "sheet") {
        return PrintSheet(context, GigSheetOf(library, setlist.value.presets, a.name, Today()),
                          a.file);
    }
    std::string text;
    QJsonArray presets;
    int position = 0;
    for (const std::string& path : setlist.value.presets) {
        const bool there = static_cast<bool>(library.Resolve(path));
        // Each path is shown without its last four characters. A path the library cannot resolve
        // is still listed in its place, marked missing.
        text += std::to_string(++position) + ". " + path.substr(0, path.size() - 4) +
                (there ? "" : "  (missing)") + "\n";
        presets.append(QJsonObject{{"preset", Q(path)}, {"missing", !there}});
    }
    // position counts the entries, so 0 means an empty setlist, and the text says so instead of
    // listing.
    if (position == 0) {
        text = Text::Phrase("The setlist %1 is empty", {a.name}) + "\n";
    }
    return Done(QJsonObject{{"name", Q(a.name)}, {"presets", presets}}, text);
}

} // namespace

Command SetlistCommand() {
    return Make<SetlistArguments>(
        "setlist", Text::N("ordered lists of library presets for a gig, and their printed sheet"),
        Text::N(
            "A setlist is an ordered list of presets of the library, kept as NAME.json in the\n"
            "Setlists folder beside the Preset folder. list (the default) names them; show NAME\n"
            "lists one in order; create NAME makes an empty one; add NAME PRESET puts a preset at\n"
            "the end (--at N: at position N); remove NAME PRESET takes it away (PRESET may be its\n"
            "position). sheet NAME -o FILE.pdf prints the gig sheet: each preset's values and "
            "what\n"
            "the controls do in it (--bank: NAME is a bank; --read-pedal reads the controls'\n"
            "assignments from the pedal first). The page is Letter where the locale measures in\n"
            "inches, A4 elsewhere."),
        {.bind =
             [](Grammar& g, CLI::App& sub, SetlistArguments& a) {
                 g.Verb(sub, "list", Text::N("the setlists"), &a.verb);
                 CLI::App& show =
                     g.Verb(sub, "show", Text::N("the presets of NAME in order"), &a.verb);
                 CLI::App& create =
                     g.Verb(sub, "create", Text::N("make an empty setlist NAME"), &a.verb);
                 CLI::App& add = g.Verb(sub, "add", Text::N("put PRESET into NAME"), &a.verb);
                 CLI::App& remove =
                     g.Verb(sub, "remove", Text::N("take PRESET out of NAME"), &a.verb);
                 CLI::App& sheet =
                     g.Verb(sub, "sheet", Text::N("print NAME's gig sheet to a PDF"), &a.verb);
                 for (CLI::App* verb : {&show, &create, &add, &remove, &sheet}) {
                     // create offers no completions because its NAME is new; the other verbs
                     // complete existing setlist names.
                     g.Word(*verb, "NAME", a.name, Text::N("a setlist's name"), true,
                            verb == &create ? Offer{} : kSetlistNames);
                 }
                 for (CLI::App* verb : {&add, &remove}) {
                     g.Word(*verb, "PRESET", a.preset, Text::N("a preset's name"), true,
                            kPresetNames);
                 }
                 g.Valued(add, "--at", a.at, Text::N("its position, from 1 (default: the end)"),
                          "N");
                 // sheet cannot run without an output file, because -o is marked required.
                 g.Valued(sheet, "-o,--output", a.file, Text::N("the PDF to write"), "FILE", kFiles)
                     ->required();
                 ForceFlag(sheet, a.force);
                 sheet.add_flag("--bank", a.bank, Text::N("NAME is a bank of the library"));
                 sheet.add_flag("--read-pedal", a.readPedal,
                                Text::N("read the controls' assignments from the pedal first"));
             },
         .check =
             [](SetlistArguments& a) {
                 // Short-circuiting means stoi runs only on a string of one to four digits, so it
                 // stays within int, and 0 is refused here. RunSetlist can then convert and
                 // subtract 1 without checking again.
                 if (!a.at.empty() && (a.at.size() > 4 ||
                                       a.at.find_first_not_of("0123456789") != std::string::npos ||
                                       std::stoi(a.at) < 1)) {
                     return Text::Phrase("--at takes a position from 1, not %1", {a.at});
                 }
                 return std::string();
             },
         .prepare = [](Context& context, SetlistArguments& a) -> std::optional<Outcome> {
             // Only sheet writes a file, so only it goes through MayReplace with --force; every
             // other verb returns nullopt here.
             return a.verb == "sheet" ? MayReplace(context, a.file, a.force) : std::nullopt;
         },
         .run = RunSetlist});
}

} // namespace corvid::cli
