/*
 * Defines the library command: a set of verbs over the preset files of the Preset folder, parsed
 * by bind into one LibraryArguments and carried out by RunLibrary. bind registers each verb
 * through g.Verb with &a.verb, and check refuses a bad new name or bank before run. RunLibrary
 * refreshes the library, then branches on a.verb. names, list and find only read the
 * PresetLibrary; rename, move, copy, delete and restore go to ManagePreset; tag, untag, star and
 * unstar resolve the preset to its path and change its marks. Each branch answers with a JSON
 * object and a text, or Failed with the library's reason.
 */
#include "CommandKit.h"

#include "presets/PresetLibrary.h"

#include <QDateTime>

#include <array>
#include <map>

namespace corvid::cli {

namespace {

// Every library verb fills this one struct. verb defaults to "list", so the bare command, with or
// without filters, lists the presets.
struct LibraryArguments {
    std::string verb = "list";
    // rename, copy: the new name; move: the bank.
    std::string target;
    // The --bank filter, optional so that giving no --bank is told apart from any value given.
    std::optional<std::string> bank;
    std::string tag;
    bool favourites = false;
    bool newest = false;
    // Holds find's TEXT and also names' KIND, since only one verb runs at a time.
    std::string text;
    std::string preset;
    // The TAG words of tag and untag; the single tag above is the --tag filter of list and find.
    std::vector<std::string> tags;
};

// library rename, move, copy and delete: the core's rules, the setlists following.
Outcome ManagePreset(Context& context, const LibraryArguments& a) {
    LibraryOperations& actions = context.session().library();
    // The verb picks one LibraryOperations call. Any verb not tested here falls through to Delete,
    // and RunLibrary only sends "delete" that way. On success, done.value names the preset as the
    // operation reports it.
    const Result<std::string> done = a.verb == "rename"    ? actions.Rename(a.preset, a.target)
                                     : a.verb == "move"    ? actions.Move(a.preset, a.target)
                                     : a.verb == "copy"    ? actions.Copy(a.preset, a.target)
                                     : a.verb == "restore" ? actions.Restore(a.preset)
                                                           : actions.Delete(a.preset);
    if (!done) {
        return Failed(done.reason);
    }
    // Cuts the last four characters of done.value, the file ending, for display. A 17-character
    // value shows its first 13.
    const std::string shown = done.value.substr(0, done.value.size() - 4);
    const std::string text = a.verb == "rename"    ? Text::Phrase("Renamed to %1", {shown})
                             : a.verb == "move"    ? Text::Phrase("Moved to %1", {shown})
                             : a.verb == "copy"    ? Text::Phrase("Copied to %1", {shown})
                             : a.verb == "restore" ? Text::Phrase("Restored %1", {shown})
                                                   : Text::Phrase("Moved %1 to the trash", {shown});
    // The JSON keeps done.value whole, ending included; only the text uses the shortened name.
    return Done(QJsonObject{{"verb", Q(a.verb)}, {"preset", Q(done.value)}}, text + "\n");
}

// The order of the tests matters. names, list and find, then the five managing verbs, each return
// first. Only tag, untag, star and unstar reach the Resolve at the end.
Outcome RunLibrary(Context& context, LibraryArguments& a) {
    LibraryOperations& operations = context.session().library();
    const PresetLibrary& library = operations.Presets();
    // A damaged library.json is a remark, said beside the output (JSON too).
    if (const std::string notice = operations.Refresh(); !notice.empty()) {
        context.dialogs().ShowMessage(notice, MessageKind::Warning);
    }
    std::string text;
    if (a.verb == "names") {
        std::vector<std::string> names;
        if (a.text == "presets") {
            // Counts each name lowercased across all banks, so "Deep Sub" and "deep sub" count as
            // one name.
            std::map<std::string, int> seen;
            for (const LibraryEntry& entry : library.Entries()) {
                ++seen[Lower(entry.name)];
            }
            // A name two banks share is offered with its bank.
            for (const LibraryEntry& entry : library.Entries()) {
                // Example: "Deep Sub" in bank Bass and in the Preset folder itself counts 2. The
                // Bass one is offered as "Bass/Deep Sub", while the other stays "Deep Sub" because
                // its bank is empty.
                names.push_back(seen[Lower(entry.name)] > 1 && !entry.bank.empty()
                                    ? entry.bank + "/" + entry.name
                                    : entry.name);
            }
        } else if (a.text == "banks") {
            names = library.Banks();
        } else if (a.text == "tags") {
            names = library.Tags();
        } else {
            // check limits KIND to four words through IsMember, so this last branch only serves
            // "setlists".
            names = operations.Setlists().Names();
        }
        for (const std::string& name : names) {
            text += name + "\n";
        }
        return Done(QJsonObject{{"names", Strings(names)}}, text);
    }
    if (a.verb == "list" || a.verb == "find") {
        // The query passes the filters as given; the order is by name unless --newest asks for
        // newest first.
        const std::vector<const LibraryEntry*> found = library.Find(
            {.text = a.text,
             .bank = a.bank,
             .tag = a.tag,
             .favouritesOnly = a.favourites,
             .order = a.newest ? LibraryQuery::Order::NewestFirst : LibraryQuery::Order::Name});
        QJsonArray presets;
        for (const LibraryEntry* entry : found) {
            // A preset in the Preset folder itself has an empty bank and shows by its name alone;
            // others show as bank/name, the form a PRESET argument takes.
            const std::string name =
                entry->bank.empty() ? entry->name : entry->bank + "/" + entry->name;
            std::string tags;
            for (const std::string& tag : entry->tags) {
                // Joins the tags with ", ". Tags {dark, sub} give "dark, sub", shown in brackets
                // after the name.
                tags += (tags.empty() ? "" : ", ") + tag;
            }
            // A favourite gets "* " and any other preset two spaces, so the names stay aligned.
            text += std::string(entry->favourite ? "* " : "  ") + name +
                    (tags.empty() ? "" : "  [" + tags + "]") + "\n";
            presets.append(QJsonObject{
                {"name", Q(entry->name)},
                {"bank", Q(entry->bank)},
                {"file", QString::fromStdU16String(library.FullPath(*entry).u16string())},
                {"modified", QDateTime::fromMSecsSinceEpoch(entry->modifiedMs, Qt::UTC)
                                 .toString(Qt::ISODateWithMs)},
                {"tags", Strings(entry->tags)},
                {"favourite", entry->favourite}});
        }
        // An empty result is told in two ways: an empty library names its folder, while filters
        // that matched nothing say no preset matches.
        if (found.empty()) {
            text += (library.Entries().empty()
                         ? Text::Phrase("No presets in %1", {library.Folder().string()})
                         : Text::Phrase("No preset matches")) +
                    "\n";
        }
        return Done(QJsonObject{{"presets", presets}}, text);
    }
    if (a.verb == "rename" || a.verb == "move" || a.verb == "copy" || a.verb == "delete" ||
        a.verb == "restore") {
        return ManagePreset(context, a);
    }
    // The preset is resolved first, so an unknown or ambiguous name fails with Resolve's reason
    // before any mark changes.
    const Result<const LibraryEntry*> entry = library.Resolve(a.preset);
    if (!entry) {
        return Failed(entry.reason);
    }
    const std::string path = entry.value->path;
    // star and unstar share Star: "star" passes true, "unstar" false.
    const Result<> done = a.verb == "tag"     ? operations.Tag(path, a.tags)
                          : a.verb == "untag" ? operations.Untag(path, a.tags)
                                              : operations.Star(path, a.verb == "star");
    if (!done) {
        return Failed(done.reason);
    }
    // Resolved again by its path after the change, so the reply shows the tags and star as the
    // library now holds them.
    const LibraryEntry& now = *library.Resolve(path).value;
    std::string tags;
    for (const std::string& tag : now.tags) {
        tags += (tags.empty() ? "" : ", ") + tag;
    }
    // text is still empty on this path, so the reply is one line: the star, the path without its
    // four-character ending, and the tags.
    return Done(QJsonObject{{"name", Q(now.name)},
                            {"bank", Q(now.bank)},
                            {"tags", Strings(now.tags)},
                            {"favourite", now.favourite}},
                text + (now.favourite ? "* " : "") + path.substr(0, path.size() - 4) +
                    (tags.empty() ? "" : "  [" + tags + "]") + "\n");
}

} // namespace

// Wires LibraryArguments to its grammar, its name check and RunLibrary. Needs::Nothing is given
// because these verbs work on the folder, not on a pedal.
Command LibraryCommand() {
    return Make<LibraryArguments>(
        "library", Text::N("the presets in the Preset folder, their tags and stars"),
        Text::N(
            "The library is every preset file in the Preset folder (beside the History folder) "
            "and\n"
            "its subfolders, each a bank. list (the default) shows them by name (--newest: newest\n"
            "first), a star before a favourite and the tags after; --bank, --tag and --favourites\n"
            "narrow it. find TEXT lists those whose name, bank or a tag holds TEXT. tag and untag\n"
            "add or take away tags, star and unstar mark a favourite; they are kept in the "
            "folder's\n"
            "library.json. rename PRESET NEW, move PRESET BANK (a bank that exists; \"\" for the\n"
            "Preset folder itself), copy PRESET NEW, delete PRESET (to the trash) and restore\n"
            "PRESET (from it, where it was) manage a preset, never over another; a rename or a\n"
            "move follows it into every setlist. PRESET is a name (\"Deep Sub\"), with its bank\n"
            "when the name alone is not enough (\"Bass/Deep Sub\"). preset load takes the same\n"
            "names."),
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, LibraryArguments& a) {
                 CLI::App& list = g.Verb(sub, "list", Text::N("the presets"), &a.verb);
                 CLI::App& find =
                     g.Verb(sub, "find", Text::N("the presets that hold TEXT"), &a.verb);
                 g.Word(find, "TEXT", a.text, Text::N("part of a name, a bank or a tag"), true);
                 // The filters are added to the bare subcommand as well as to list and find, so
                 // "library --bank X" works without naming list. g.offers ties each option to its
                 // completion list.
                 for (CLI::App* lists : {&sub, &list, &find}) {
                     g.offers[lists->add_option("--bank", a.bank, Text::N("only this bank"))
                                  ->type_name("BANK")] = kBankNames;
                     g.Valued(*lists, "--tag", a.tag, Text::N("only presets with this tag"), "TAG",
                              kTagNames);
                     lists->add_flag("--favourites", a.favourites,
                                     Text::N("only the starred ones"));
                     lists->add_flag("--newest", a.newest, Text::N("newest first"));
                 }
                 // tag and untag share one binding, differing only in summary. TAG is required and
                 // takes one word or more into a.tags.
                 for (const char* verb : {"tag", "untag"}) {
                     CLI::App& marks =
                         g.Verb(sub, verb,
                                std::string(verb) == "tag" ? Text::N("add tags to PRESET")
                                                           : Text::N("take tags from PRESET"),
                                &a.verb);
                     g.Word(marks, "PRESET", a.preset, Text::N("a preset's name"), true,
                            kPresetNames);
                     g.offers[marks.add_option("TAG", a.tags, Text::N("one tag or more"))
                                  ->required()
                                  ->type_name("")] = kTagNames;
                 }
                 for (const char* verb : {"star", "unstar"}) {
                     CLI::App& star =
                         g.Verb(sub, verb,
                                std::string(verb) == "star" ? Text::N("mark PRESET a favourite")
                                                            : Text::N("take PRESET's star away"),
                                &a.verb);
                     g.Word(star, "PRESET", a.preset, Text::N("a preset's name"), true,
                            kPresetNames);
                 }
                 // rename, move and copy differ only in the second word and its help. Each array
                 // holds verb, summary, word and help, and only move's target is completed from
                 // the bank names.
                 for (const auto& [verb, summary, word, help] :
                      std::vector<std::array<const char*, 4>>{
                          {"rename", Text::N("give PRESET a new name (its setlists follow)"), "NEW",
                           Text::N("the new name")},
                          {"move", Text::N("move PRESET to a bank (its setlists follow)"), "BANK",
                           Text::N("a bank of the library; \"\" for the Preset folder itself")},
                          {"copy", Text::N("copy PRESET under a new name"), "NEW",
                           Text::N("the copy's name")}}) {
                     CLI::App& manage = g.Verb(sub, verb, summary, &a.verb);
                     g.Word(manage, "PRESET", a.preset, Text::N("a preset's name"), true,
                            kPresetNames);
                     g.Word(manage, word, a.target, help, true,
                            std::string(verb) == "move" ? kBankNames : Offer{});
                 }
                 CLI::App& trash =
                     g.Verb(sub, "delete", Text::N("move PRESET to the trash"), &a.verb);
                 g.Word(trash, "PRESET", a.preset, Text::N("a preset's name"), true, kPresetNames);
                 CLI::App& back =
                     g.Verb(sub, "restore", Text::N("bring PRESET back from the trash"), &a.verb);
                 // restore's PRESET is given no completion offer, unlike the other PRESET words.
                 g.Word(back, "PRESET", a.preset, Text::N("a preset deleted here"), true);
                 CLI::App& names = g.Verb(
                     sub, "names", Text::N("the names a shell completes, one a line"), &a.verb);
                 g.Word(names, "KIND", a.text, Text::N("presets, banks, tags or setlists"), true,
                        Offer{{"presets", "banks", "tags", "setlists"}})
                     ->check(CLI::IsMember({"presets", "banks", "tags", "setlists"}));
             },
         .check =
             [](LibraryArguments& a) {
                 // A new name or a bank is a name alone: a slip in it is the user's.
                 const bool named = a.verb == "rename" || a.verb == "copy" ||
                                    (a.verb == "move" && !a.target.empty());
                 // RefusedName returns a reason or an empty string. A move to "" is not named, so
                 // it passes with an empty string and reaches the Preset folder itself.
                 return named ? PresetLibrary::RefusedName(a.target) : std::string();
             },
         .run = RunLibrary});
}

} // namespace corvid::cli
