/*
 * Defines every command of the command-line tool and parses its words. Each command is a
 * Definition holding what it needs from the pedal, how it binds its words with CLI11, how it
 * checks them, what it prepares before the pedal is opened, and how it runs; Make wraps it into a
 * Command whose bind makes a fresh Entry for one parse. Parser builds a CLI11 app with the global
 * options and one subcommand per table entry, and ParseCommandLine cleans the words, parses them,
 * names slips with the closest command, runs the chosen command's check and returns its bound
 * Entry. Entry::Run prepares, opens or reads the pedal as needed, then runs. The shells'
 * completion scripts are written by walking the same grammar and its Offers.
 */
#include "CliCommands.h"

#include "core/Session.h"
#include "devtools/CoefficientCalculator.h"
#include "devtools/EepromTools.h"
#include "firmware/FirmwareUpgrade.h"
#include "link/HexMessage.h"
#include "parameters/FXsettings.h"
#include "preferences/DataFolder.h"
#include "preferences/MidiChannel.h"
#include "presets/Backup.h"
#include "presets/GigSheet.h"
#include "presets/History.h"
#include "presets/LibraryActions.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "presets/Setlists.h"
#include "tunings/TuningResponse.h"
#include "updates/VersionCheck.h"

#include <CLI/CLI.hpp>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace corvid::cli {

// A success: status kDone with the JSON and the text the caller prints, and no error.
Outcome Done(QJsonObject json, std::string text) {
    return Outcome{.status = kDone, .json = std::move(json), .text = std::move(text), .error = {}};
}

// A failure carries only the error and the chosen status, with no JSON or text; the commands below
// pass kUsage for a slip in the user's words.
Outcome Failed(std::string error, int status) {
    return Outcome{.status = status, .json = {}, .text = {}, .error = std::move(error)};
}

namespace {

// ---- Words as the user types them.

// "Input Level", "input-level" and "input_level" name the same parameter.
std::string Folded(const std::string& text) {
    // Lower case first, then dashes and underscores become spaces: "Input_Level" and "input-level"
    // both fold to "input level". Spaces typed twice stay two spaces, so they do not match.
    std::string folded = Lower(text);
    std::replace(folded.begin(), folded.end(), '-', ' ');
    std::replace(folded.begin(), folded.end(), '_', ' ');
    return folded;
}

// The name a shell offers for a name with spaces ("input-level").
std::string Dashed(const std::string& name) {
    // The reverse of Folded for completion: "1st Harmonic Pitch" becomes "1st-harmonic-pitch",
    // which Folded turns back into the name's folded form, so an offered word is always found.
    std::string dashed = Lower(name);
    std::replace(dashed.begin(), dashed.end(), ' ', '-');
    return dashed;
}

std::optional<std::size_t> FindParameter(const std::string& text) {
    // A whole number in range is a slot before any name is tried: "3" is slot 3. An out-of-range
    // number such as "15" falls through to the names, which match only if a name folds to it.
    if (const std::optional<long> n = WholeNumber(text);
        n && *n >= 0 && *n < static_cast<long>(parameterCount)) {
        return static_cast<std::size_t>(*n);
    }
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // Both sides are folded, so case, dashes and underscores do not matter; the first slot
        // that matches wins.
        if (Folded(parameterTable[slot].name) == Folded(text)) {
            return slot;
        }
    }
    return std::nullopt;
}

// The controls by number, Roman numeral or "remote".
const std::map<std::string, std::size_t>& ControlWords() {
    // The keys are lower case, so callers lower the typed word first: "IV" becomes "iv", control
    // index 3. Keys() offers them in the map's sorted order.
    static const std::map<std::string, std::size_t> names = {
        {"1", 0},   {"2", 1},  {"3", 2},
        {"4", 3},   {"i", 0},  {"ii", 1},
        {"iii", 2}, {"iv", 3}, {"remote", remoteControl}};
    return names;
}

// A value given in the control's terms or raw; empty with the reason when it is neither.

const std::map<std::string, int>& TuningShortNames() {
    // Short names a user can type; each number is an index into the tuning names FXsettings holds.
    static const std::map<std::string, int> names = {
        {"none", 0}, {"standard", 1}, {"drop-d", 2}, {"dadgad", 3}, {"ebabdbgbbbeb", 4}};
    return names;
}

// A tuning by number, by the name the parameter window shows, or by a short name.
std::optional<int> ParseTuning(const std::string& text) {
    // Three passes, each later match replacing an earlier one: a number in range, then a full
    // tuning name, then a short name. So a word that is also a short name ends on the short name's
    // number; a word matching nothing, or a number out of range, gives nullopt.
    std::optional<int> tuning;
    if (const std::optional<long> n = WholeNumber(text);
        n && *n >= 0 && *n < FXsettings::tuningCount) {
        tuning = static_cast<int>(*n);
    }
    for (int i = 0; i < FXsettings::tuningCount; ++i) {
        if (Folded(FXsettings::tuningNames[static_cast<std::size_t>(i)]) == Folded(text)) {
            tuning = i;
        }
    }
    for (const auto& [name, number] : TuningShortNames()) {
        // A short name that does not match keeps whatever the earlier passes found.
        tuning = Folded(name) == Folded(text) ? std::optional(number) : tuning;
    }
    return tuning;
}

// "-" names standard input or output, as other tools take it.
bool IsStdio(const std::string& file) {
    // Only the exact word "-"; a file called "-" cannot be named this way.
    return file == "-";
}

// A file's bytes, or standard input's for "-"; nullopt with the reason.
std::optional<std::string> ReadInput(const std::string& file, qint64 limit, std::string& error) {
    // At most limit bytes are read and the rest is left unread, so an oversized input reaches the
    // parser cut short. A file that cannot be opened gives nullopt and the reason QFile reports.
    QFile in;
    // The comma expression sets the file name before opening it, so both branches are one
    // expression yielding whether the open worked.
    const bool opened = IsStdio(file) ? in.open(stdin, QIODevice::ReadOnly)
                                      : (in.setFileName(QString::fromStdString(file)),
                                         in.open(QIODevice::ReadOnly));
    if (!opened) {
        error = in.errorString().toStdString();
        return std::nullopt;
    }
    return in.read(limit).toStdString();
}

// Writes the bytes to the file (atomically) or, for "-", to standard output.
bool WriteOutput(const std::string& file, const std::string& bytes, std::string& error) {
    if (IsStdio(file)) {
        // Flushed at once, so these bytes come out before any message the caller prints later.
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    return WriteFileAtomically(file, bytes, error);
}

// A file the user named is replaced only when asked to: on a terminal the user says so,
// elsewhere --force does (a usage error without). Standard output, a new file, a device or a pipe
// need nothing.
std::optional<Outcome> MayReplace(Context& context, const std::string& file, bool force) {
    // The error_code forms never throw: a path that cannot be examined counts as not a regular
    // file and is written without asking. An empty name (the command's default file) also passes.
    std::error_code error;
    if (force || file.empty() || IsStdio(file) || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Off a terminal nobody can be asked, so an existing file without --force is a usage error
    // (exit 2).
    if (!context.OnTerminal()) {
        return Failed(file + " exists: add --force to replace it", kUsage);
    }
    // Declining at the terminal fails with no message and the default failure status.
    return context.Ask("Replace " + file + "?") ? std::nullopt : std::optional(Failed());
}

// The option that says a file may be replaced.
void ForceFlag(CLI::App& sub, bool& force) {
    // Shared by every command that writes a file the user names.
    sub.add_flag("-f,--force", force, "replace the file if it exists");
}

// What a bare note-cut or midi-channel says when this editor never set it on this pedal.
constexpr const char* kNotKnownHere =
    "not known (the pedal does not report it, and this editor has not set it on this pedal)";

// ---- What the output names.

QString Q(const std::string& text) {
    // Qt strings are built from the UTF-8 bytes of std::string.
    return QString::fromStdString(text);
}

QJsonObject ValueJson(std::size_t slot, std::uint32_t value) {
    // The raw value as eight hex digits and the same value in the control's terms, the pair every
    // diff and parameter output uses.
    return QJsonObject{{"value", Q(HexField(value, 8))},
                       {"terms", Q(ValueInControlTerms(slot, value))}};
}

// One parameter as every --json output names it.
QJsonObject ParameterJson(std::size_t slot, std::uint32_t value) {
    // Adds the slot number and the table's name to the value pair.
    QJsonObject json = ValueJson(slot, value);
    json["slot"] = static_cast<int>(slot);
    json["name"] = parameterTable[slot].name;
    return json;
}

// The controls as the pedal reported them: the backup's fields, and the list's entry.
QJsonArray ControlsJson(const PedalState& state) {
    QJsonArray controls;
    // For each control: whether it is assigned, the text of its list entry (null for entry 0, the
    // empty choice), and its address only when device information was read.
    for (std::size_t k = 0; k < controlCount; ++k) {
        const int entry = state.assignment[k];
        QJsonObject control{{"control", controlNames[k]},
                            {"assigned", state.ControlAssigned(k)},
                            {"parameter", entry == 0
                                              ? QJsonValue(QJsonValue::Null)
                                              : QJsonValue(Q(AssignmentEntryText(k, entry)))}};
        if (state.deviceInfo) {
            control["address"] = Q(HexField(state.deviceInfo->controlWords[k], 4));
        }
        controls.append(control);
    }
    return controls;
}

const char* PressWord(bool bypass) {
    // The JSON's word for what a press does.
    return bypass ? "bypass" : "preset";
}

QJsonObject FootswitchJson(std::uint8_t mode) {
    // The raw mode and what each press does, decoded from the mode's bits by the two helpers.
    return QJsonObject{{"footswitchMode", mode},
                       {"shortPress", PressWord(ShortPressBypasses(mode))},
                       {"longPress", PressWord(LongPressBypasses(mode))}};
}

QJsonArray Strings(const std::vector<std::string>& lines) {
    // A list of lines as a JSON array, in order.
    QJsonArray array;
    for (const std::string& line : lines) {
        array.append(Q(line));
    }
    return array;
}

// ---- The grammar: CLI11's description of every command, and what a shell may offer.

// What a shell offers for a word: names, file names, or nothing (a number is typed).
struct Offer {
    // Fixed words a shell offers, such as "on" and "off"; empty when the word is free text.
    std::vector<std::string> words;
    // When true, the shell also offers file names.
    bool files = false;
    // Names asked of `corvid-cli library names KIND` as the word is completed (they change
    // with the files): "presets", "banks", "tags" or "setlists".
    std::string names = {};
};

struct Grammar {
    // The app's name shows in help and errors; every command is added to it as a subcommand.
    CLI::App app{"Talks to a Corvid MK3 pedal as the editor does.", "corvid-cli"};
    // Keyed by the CLI11 option pointers, which stay valid only while app lives; both are members
    // here, so they share a lifetime.
    std::map<const CLI::Option*, Offer> offers;
    // The optional value of --emulator; only "bootloader" passes its check.
    std::string emulator;

    // A word of the command's, in its place: its name, what it is, what a shell offers.
    CLI::Option* Word(CLI::App& sub, const std::string& name, std::string& into,
                      const std::string& text, bool required, Offer offer = {}) {
        // A name without dashes makes a positional word. type_name("") keeps a type out of help. A
        // word that takes files refuses the empty string, so `backup ""` is a usage error rather
        // than a file with no name.
        CLI::Option* option = sub.add_option(name, into, text)->type_name("");
        if (required) {
            option->required();
        }
        if (offer.files) {
            option->check(CLI::Validator(
                [](const std::string& file) {
                    return file.empty() ? std::string("a file name cannot be empty")
                                        : std::string();
                },
                ""));
        }
        // The offer is recorded whatever it holds, so the completion writers find every word here.
        offers[option] = std::move(offer);
        return option;
    }
    CLI::Option* Valued(CLI::App& sub, const std::string& names, std::string& into,
                        const std::string& text, const std::string& type, Offer offer = {}) {
        // A named option with a value, its type shown in help ("N", "FILE"); unlike Word it adds
        // no empty-name check.
        CLI::Option* option = sub.add_option(names, into, text)->type_name(type);
        offers[option] = std::move(offer);
        return option;
    }
    // A verb of a command that has them ("preset save"), recorded in `verb` when given.
    CLI::App& Verb(CLI::App& sub, const std::string& name, const std::string& summary,
                   std::string* verb = nullptr) {
        // Verbs go in the "Commands" help group. CLI11 runs a subcommand's callback after parsing
        // only when that verb was given, so *verb keeps its default ("list") when none was typed.
        // The pointer is to the arguments of the Entry, which outlives the parse.
        CLI::App* inner = sub.add_subcommand(name, summary)->group("Commands");
        if (verb != nullptr) {
            inner->callback([verb, name] { *verb = name; });
        }
        return *inner;
    }
};

// Files only, no fixed words.
const Offer kFiles{{}, true};
// The four kinds of name that the completion scripts fetch from the program itself.
const Offer kPresetNames{{}, false, "presets"};
const Offer kBankNames{{}, false, "banks"};
const Offer kTagNames{{}, false, "tags"};
const Offer kSetlistNames{{}, false, "setlists"};

// The parameters by slot with what each takes, for set --help.
std::string ParameterList() {
    // One line per slot, the number right-aligned in three columns after two spaces: slot 7 gives
    // "    7  " before its name, slot 12 "   12  ".
    std::string text = "Parameters, by slot:\n";
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        const std::string number = std::to_string(slot);
        text += "  " + std::string(3 - number.size(), ' ') + number + "  " +
                parameterTable[slot].name + "\n";
    }
    // Drops the last newline, so the help footer does not end in a blank line.
    text.pop_back();
    return text;
}

std::vector<std::string> ParameterWords() {
    // The dashed form of every parameter name, in slot order, for completion.
    std::vector<std::string> words;
    for (const ParameterInfo& info : parameterTable) {
        words.push_back(Dashed(info.name));
    }
    return words;
}

std::vector<std::string> Keys(const auto& map) {
    // The keys in the map's own order, which for std::map is sorted.
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

// One command's description, typed by its arguments A.
template <typename A> struct Definition {
    // The default for commands whose needs depend on no argument; an argument type with a
    // WhatItNeeds of its own overrides it.
    Needs needs = Needs::Nothing;
    // Registers the command's words and options against the fields of a fresh A.
    std::function<void(Grammar&, CLI::App&, A&)> bind = nullptr;
    // After parsing: the arguments typed, or a usage problem.
    std::function<std::string(A&)> check = nullptr;
    // Before the pedal is opened (files read, questions asked): a failure ends the command.
    std::function<std::optional<Outcome>(Context&, A&)> prepare = nullptr;
    // Always called by Entry::Run once preparing and opening have gone well, so every command must
    // set it.
    std::function<Outcome(Context&, A&)> run = nullptr;
    // The status when the pedal cannot be opened or read.
    int unopened = kFailed;
};

// A command with its arguments of type A, bound to the words of one parse.
template <typename A> class Entry final : public BoundAs<A> {
public:
    // Holds its own copy of the definition; the arguments it binds live in the base's args.
    explicit Entry(const Definition<A>& definition) : definition_(definition) {}
    std::string Check() {
        // An empty string means the words are fine; a command without a check accepts everything
        // that parsed.
        return definition_.check ? definition_.check(this->args) : std::string();
    }
    Needs WhatItNeeds() const override {
        // Argument types that know their needs decide per parse: a diff with a "pedal" side needs
        // a read, one of two files needs nothing.
        if constexpr (requires(const A& a) { a.WhatItNeeds(); }) {
            return this->args.WhatItNeeds();
        }
        return definition_.needs;
    }
    bool Yes() const override {
        // Only argument types with a yes field can say yes; the rest always answer false.
        if constexpr (requires(const A& a) { a.yes; }) {
            return this->args.yes;
        }
        return false;
    }
    Outcome Run(Context& context) override {
        // Preparing comes first, so a bad file or a declined question ends the command before any
        // port is opened.
        if (definition_.prepare) {
            if (std::optional<Outcome> failed = definition_.prepare(context, this->args)) {
                return *failed;
            }
        }
        const Needs needs = WhatItNeeds();
        // Only these two needs open the port here, the second also reading the pedal's state; Link
        // and Nothing open nothing, and such runs reach the pedal themselves when they must.
        if ((needs == Needs::Pedal && !context.Open()) ||
            (needs == Needs::PedalRead && !context.OpenAndRead())) {
            // An empty error with the command's chosen status; diff sets it to kUsage so it exits
            // 2 like diff.
            return Failed({}, definition_.unopened);
        }
        return definition_.run(context, this->args);
    }

private:
    Definition<A> definition_;
};

// A table entry: the name and texts, and how to bind a fresh set of arguments for one parse.
struct Command {
    // The command's word, its one-line summary in the command list, and the longer text shown as
    // its help footer.
    std::string name;
    std::string summary;
    std::string help;
    // Called once per parse: binds a new Entry's arguments to the subcommand, stores its check in
    // check, and returns the Entry for running.
    std::function<std::shared_ptr<Bound>(Grammar&, CLI::App&, std::string& problem,
                                         std::function<void()>& check)>
        bind;
};

template <typename A>
Command Make(std::string name, std::string summary, std::string help, Definition<A> definition) {
    // The definition is moved into the closure, and each call makes a new heap Entry, so the
    // fields CLI11 writes into keep their addresses for the whole parse.
    return Command{std::move(name), std::move(summary), std::move(help),
                   [definition = std::move(definition)](
                       Grammar& grammar, CLI::App& sub, std::string& problem,
                       std::function<void()>& check) -> std::shared_ptr<Bound> {
                       auto entry = std::make_shared<Entry<A>>(definition);
                       if (definition.bind) {
                           definition.bind(grammar, sub, entry->args);
                       }
                       // The check writes into the caller's problem string by reference, so it
                       // must run while that string lives; Parser owns both.
                       check = [entry, &problem] { problem = entry->Check(); };
                       return entry;
                   }};
}

// ---- The commands' arguments.

struct NoArguments {};
// Shared by several commands: the one word they take, whether --check was given (version only),
// and --force.
struct TextArguments {
    std::string text;
    bool given = false;
    bool force = false;
};
// The words as typed, and the control index and list entry the check resolves them to.
struct AssignArguments {
    std::string controlText;
    std::string entryText;
    std::size_t control = 0;
    int index = 0;
    // No parameter named: what the control offers is said, the pedal not needed.
    Needs WhatItNeeds() const { return entryText.empty() ? Needs::Nothing : Needs::PedalRead; }
};

// What a control's list offers, as a sentence's end: "none, Input Level, 1st Harmonic Pitch or
// Wave Clip" (the remote footswitch: "none, bypass or preset").
std::string Offered(std::size_t control) {
    // Entry 0 is always said as "none"; the rest are joined with commas and a final "or". Four
    // entries give "none, A, B or C"; one entry gives "none". Only the remote's entries are
    // lower-cased.
    const std::vector<std::string> entries = AssignmentEntries(control);
    std::string text = "none";
    for (std::size_t i = 1; i < entries.size(); ++i) {
        text += (i + 1 == entries.size() ? " or " : ", ") +
                (control == remoteControl ? Lower(entries[i]) : entries[i]);
    }
    return text;
}
// Both words empty means only show the current mode; the check allows nothing in between.
struct FootswitchArguments {
    std::string shortText;
    std::string longText;
};
// Standard tuning (1) unless a word is given.
struct TuningArguments {
    std::string text;
    int tuning = 1;
};
// Flags indexed by note code; the output walks them in code order, which puts the lower note first
// whatever the typed order.
struct NoteCutArguments {
    std::vector<std::string> names;
    NoteCut::Choice chosen{};
    // No note named: what was set is said, nothing sent.
    bool show = false;
};
// The backup is filled by ReadBackup during preparing; force applies only to the backup command.
struct FileArguments {
    std::string file;
    bool yes = false;
    PedalBackup backup{};
    bool force = false;
};
// Each side is "pedal" or a path; values holds both sides' fifteen values once read.
struct DiffArguments {
    std::string a;
    std::string b;
    std::array<PresetValues, 2> values{};
    Needs WhatItNeeds() const {
        return a == "pedal" || b == "pedal" ? Needs::PedalRead : Needs::Nothing;
    }
};
struct LibraryArguments {
    // Stays "list" when no verb is typed, since only a given verb's callback overwrites it.
    std::string verb = "list";
    // rename, copy: the new name; move: the bank.
    std::string target;
    // Optional so that no --bank differs from a bank given as the empty string.
    std::optional<std::string> bank;
    std::string tag;
    bool favourites = false;
    bool newest = false;
    std::string text;
    std::string preset;
    std::vector<std::string> tags;
};
// One set of fields serves every setlist verb; each verb uses its own.
struct SetlistArguments {
    std::string verb = "list";
    std::string name;
    std::string preset;
    std::string at;
    std::string file;
    bool bank = false;
    bool readPedal = false;
    bool force = false;
    Needs WhatItNeeds() const { return readPedal ? Needs::PedalRead : Needs::Nothing; }
};
// restore is filled during preparing with the entry's file, for show and restore alike.
struct HistoryArguments {
    std::string verb = "list";
    std::string entryText;
    bool yes = false;
    FileArguments restore;
    Needs WhatItNeeds() const { return verb == "restore" ? Needs::Pedal : Needs::Nothing; }
};

// A backup checked before the pedal is opened: a bad file sends nothing. The addresses come
// from the first algorithm.
std::optional<Outcome> ReadBackup(Context& context, FileArguments& args) {
    // Reads at most 1 MiB (1 << 20 bytes), parses it, then checks every value's range; any failure
    // ends the command with the file's name and the reason, before the session is touched.
    std::string reason;
    const std::optional<std::string> bytes = ReadInput(args.file, 1 << 20, reason);
    std::optional<PedalBackup> backup = bytes ? ParseBackup(*bytes, reason) : std::nullopt;
    if (backup) {
        reason = FirstOutOfRange(backup->device.values, "parameter");
        // An empty reason means every value is in range and the backup is kept.
        backup = reason.empty() ? backup : std::nullopt;
    }
    if (!backup) {
        return Failed("Error loading file " + args.file + ": " + reason);
    }
    args.backup = std::move(*backup);
    Session& session = context.session();
    // With no algorithm listed nothing can be restored; it fails with no message.
    if (session.Algorithms().empty()) {
        return Failed();
    }
    session.SelectAlgorithm(session.Algorithms().front());
    return std::nullopt;
}

Outcome Restore(Context& context, FileArguments& args) {
    // Each step's progress goes to the context as (done, total). EndProgress runs whatever the
    // result, so the progress line is closed before any message is printed.
    const bool restored = context.session()
                              .Restore(args.backup, args.file,
                                       [&context](std::size_t done, std::size_t total) {
                                           context.ShowSteps(done, total);
                                       })
                              .done;
    context.EndProgress();
    if (!restored) {
        return Failed();
    }
    return Done(QJsonObject{{"file", Q(args.file)}}, "Pedal restored from " + args.file + "\n");
}

// A side of a diff that is a file: a preset, a backup or a history entry.
std::optional<Outcome> ReadSide(const std::string& side, PresetValues& values) {
    // The pedal side is left untouched here and filled during the run, after the pedal has been
    // read.
    if (side == "pedal") {
        return std::nullopt;
    }
    std::string error;
    // Up to 1 MiB, read as any state file: a preset, a backup or a history entry.
    const std::optional<std::string> bytes = ReadInput(side, 1 << 20, error);
    const std::optional<PresetValues> read =
        bytes ? ValuesOfStateFile(*bytes, error) : std::nullopt;
    if (!read) {
        // As diff: 2 when a side cannot be read.
        return Failed("Error loading file " + side + ": " + error, kUsage);
    }
    values = *read;
    return std::nullopt;
}

// library rename, move, copy and delete: the core's rules, the setlists following.
Outcome ManagePreset(Context& context, const LibraryArguments& a) {
    // The actions work on the library and the setlists together, so a rename or move also changes
    // every setlist that holds the preset.
    LibraryActions actions(context.session().Library(), context.session().Setlists());
    // Any verb not named here is taken as delete; the library command sends only these five verbs.
    const Result<std::string> done = a.verb == "rename"    ? actions.Rename(a.preset, a.target)
                                     : a.verb == "move"    ? actions.Move(a.preset, a.target)
                                     : a.verb == "copy"    ? actions.Copy(a.preset, a.target)
                                     : a.verb == "restore" ? actions.Restore(a.preset)
                                                           : actions.Delete(a.preset);
    if (!done) {
        return Failed(done.reason);
    }
    // The result is the preset's path; dropping its last four characters (the file extension)
    // gives the name shown, while the JSON keeps the whole path.
    const std::string shown = done.value.substr(0, done.value.size() - 4);
    const std::string text = a.verb == "rename"    ? "Renamed to " + shown
                             : a.verb == "move"    ? "Moved to " + shown
                             : a.verb == "copy"    ? "Copied to " + shown
                             : a.verb == "restore" ? "Restored " + shown
                                                   : "Moved " + shown + " to the trash";
    return Done(QJsonObject{{"verb", Q(a.verb)}, {"preset", Q(done.value)}}, text + "\n");
}

// Today's date as the sheet's header shows it.
std::string Today() {
    // The local date in ISO form (year-month-day), used in sheet headers and in default backup
    // names.
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

// The gig sheet as a PDF, with the pedal's assignments as the session holds them.
Outcome PrintSheet(Context& context, const GigSheet& sheet, const std::string& file) {
    // The path is built from the UTF-16 form, so a name outside the narrow encoding keeps its
    // characters. The page size follows the system locale.
    const Result<> written = WriteGigSheet(sheet, context.session().state(),
                                           std::filesystem::path(Q(file).toStdU16String()),
                                           GigSheetPageSize(QLocale::system()));
    if (!written) {
        return Failed(written.reason);
    }
    // The count decides the word: 1 gives "1 preset", any other number "presets".
    return Done(QJsonObject{{"file", Q(file)}, {"presets", static_cast<int>(sheet.presets.size())}},
                "Gig sheet of " + sheet.title + " (" + std::to_string(sheet.presets.size()) +
                    (sheet.presets.size() == 1 ? " preset" : " presets") + ") written to " + file +
                    "\n");
}

// The order here is the order Parser adds the subcommands in, and the order of CommandSummaries
// and the completion scripts.
std::vector<Command> MakeTable() {
    std::vector<Command> table;
    table.push_back(Make<NoArguments>(
        "list", "the FTDI bridges found",
        "Lists the FTDI bridges found: description, serial number and port.",
        {.needs = Needs::Link, .run = [](Context& context, NoArguments&) {
             // Listing needs only the link: no pedal is opened or read.
             const Result<std::vector<FoundDevice>> found = context.session().ListDevices();
             if (!found) {
                 return Failed();
             }
             QJsonArray devices;
             // With no device found the text says so and the JSON list is empty.
             std::string text = found.value.empty() ? "No device found\n" : "";
             for (std::size_t index = 0; index < found.value.size(); ++index) {
                 const FoundDevice& device = found.value[index];
                 // The port name comes from the context, by the device's place in the list.
                 const std::string port = context.PortName(index);
                 devices.append(QJsonObject{{"description", Q(device.description)},
                                            {"serialNumber", Q(device.serialNumber)},
                                            {"port", Q(port)}});
                 text += device.description + "\t" + device.serialNumber + "\t" + port + "\n";
             }
             return Done(QJsonObject{{"devices", devices}}, text);
         }}));
    table.push_back(Make<NoArguments>(
        "doctor", "why the pedal cannot be reached, and the fix",
        "Checks the connection step by step and says for each check pass, warn or fail,\n"
        "its cause and its fix: the USB bridges, the port and who may open it, the udev\n"
        "rule, programs holding the port (ModemManager, brltty, a terminal), the bridge's\n"
        "latency timer, and a Request over the line. Exit 1 when a check fails.",
        {.needs = Needs::Nothing, .run = [](Context& context, NoArguments&) {
             // The doctor runs when nothing else would: the port is not checked before it.
             Session& session = context.session();
             // The session is started by hand, since no open came before this run.
             session.Start();
             const std::vector<DoctorCheck> checks =
                 session.Doctor(context.NamedPort(), SystemView::ThisMachine(), context.Emulated());
             QJsonArray list;
             bool failed = false;
             for (const DoctorCheck& check : checks) {
                 // Any single failing check makes the whole result a failure.
                 failed = failed || check.status == DoctorCheck::Status::Fail;
                 QJsonObject entry{{"name", Q(check.name)},
                                   {"status", Q(StatusWord(check.status))},
                                   {"cause", Q(check.cause)}};
                 if (!check.fix.empty()) {
                     entry["fix"] = Q(check.fix);
                 }
                 list.append(entry);
             }
             Outcome outcome = Done(QJsonObject{{"checks", list}}, FindingsText(checks));
             // The findings are still printed in full; only the exit status turns to 1.
             if (failed) {
                 outcome.status = kFailed;
             }
             return outcome;
         }}));
    table.push_back(Make<NoArguments>(
        "info", "versions, footswitch mode, tuning, assignments, parameters",
        "Reads the pedal's device information: firmware and algorithm versions, effect\n"
        "number, footswitch mode, tuning, control assignments and the fifteen parameters\n"
        "(name, raw value, value in the control's terms).",
        {.needs = Needs::PedalRead, .run = [](Context& context, NoArguments&) {
             // Built from the state read just before the run; nothing else is asked of the pedal.
             const PedalState& state = context.session().state();
             const auto press = [](bool bypass) { return bypass ? "Bypass" : "Change Preset"; };
             // A tuning number past the known names is printed with the word "unknown".
             const std::string tuning = state.selectedTuning < FXsettings::tuningCount
                                            ? FXsettings::tuningNames[state.selectedTuning]
                                            : "unknown";
             std::string text =
                 // A port named by its path has no serial number: the path is said instead.
                 (state.serialNumber.starts_with('/') ? "Port: " : "Serial number: ") +
                 state.serialNumber + "\nFirmware version: " + state.versions.firmware +
                 "\nAlgorithm version: " + state.versions.algorithm +
                 "\nEffect number: " + state.versions.effect +
                 "\nFootswitch mode: " + std::to_string(state.footswitchMode) + " (short press " +
                 press(state.shortPressBypass) + ", long press " + press(state.longPressBypass) +
                 ")\nTuning: " + std::to_string(state.selectedTuning) + " " + tuning + "\n";
             for (std::size_t k = 0; k < controlCount; ++k) {
                 text += std::string(controlNames[k]) + ": " +
                         AssignmentEntryText(k, state.assignment[k]) + "\n";
             }
             text += "Parameters:\n";
             QJsonArray parameters;
             for (std::size_t slot = 0; slot < parameterCount; ++slot) {
                 const std::uint32_t value = state.parameters.Value(slot);
                 char line[96];
                 // The name is padded to 20 columns so the hex values line up; the line fits a
                 // 96-byte buffer.
                 std::snprintf(line, sizeof line, "  %-20s0x%s  %s\n", parameterTable[slot].name,
                               HexField(value, 8).c_str(),
                               ValueInControlTerms(slot, value).c_str());
                 text += line;
                 parameters.append(ParameterJson(slot, value));
             }
             QJsonObject json = FootswitchJson(state.footswitchMode);
             json["serialNumber"] = Q(state.serialNumber);
             // The three version numbers are in the JSON only when device information was read.
             if (state.deviceInfo) {
                 json["firmwareVersion"] = state.deviceInfo->firmwareVersion;
                 json["algorithmVersion"] = state.deviceInfo->algorithmVersion;
                 json["effectNumber"] = state.deviceInfo->effectNumber;
             }
             json["tuning"] = state.selectedTuning;
             json["tuningName"] = Q(tuning);
             json["controls"] = ControlsJson(state);
             json["parameters"] = parameters;
             return Done(json, text);
         }}));
    table.push_back(Make<TextArguments>(
        "upload", "upload an algorithm (default: the first of the list)",
        "Uploads the named algorithm (default: the first of the list) into the\n"
        "pedal's DSP and prints the pedal's answer.",
        {.needs = Needs::Link,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 // Optional: with no NAME the first listed algorithm is used.
                 g.Word(sub, "NAME", a.text, "an algorithm of the list", false);
             },
         .run =
             [](Context& context, TextArguments& a) {
                 Session& session = context.session();
                 const std::vector<std::string>& list = session.Algorithms();
                 // An empty name matches the first entry; otherwise names compare without regard
                 // to case.
                 const auto listed = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
                     return a.text.empty() || Lower(entry) == Lower(a.text);
                 });
                 if (listed == list.end()) {
                     return Failed((a.text.empty() ? "no algorithm is listed"
                                                   : "no algorithm named " + a.text) +
                                       "; see corvid-cli upload --help",
                                   kUsage);
                 }
                 // A copy of the listed name, for the upload and the output.
                 const std::string name = *listed;
                 // The port is opened only once a name is found; an open that fails becomes a
                 // refusal, so the command fails without more text.
                 const Result<std::string> uploaded = context.Open()
                                                          ? session.UploadAlgorithm(name)
                                                          : Result<std::string>::Refused("");
                 if (!uploaded) {
                     return Failed();
                 }
                 const std::string& answer = uploaded.value;
                 // The answer's bytes are taken as Latin-1, so each byte becomes exactly one
                 // character whatever it holds.
                 return Done(QJsonObject{{"algorithm", Q(name)},
                                         {"answer",
                                          QString::fromLatin1(answer.data(), static_cast<qsizetype>(
                                                                                 answer.size()))}},
                             answer + "\n");
             }}));
    table.push_back(Make<SetArguments>(
        "set", "write one parameter live",
        "Writes one parameter live. PARAM is a name (\"Input Level\", input-level) or a slot\n"
        "0-14. VALUE is raw (0x00400000) or in the control's terms: a level 0-1023, a step\n"
        "0-N, a pitch -12..+12, on or off.\n\n" +
            ParameterList(),
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, SetArguments& a) {
                 // Names are offered in the dashed form that FindParameter folds back.
                 g.Word(sub, "PARAM", a.parameter, "a parameter's name or slot", true,
                        {ParameterWords()});
                 g.Word(sub, "VALUE", a.valueText, "raw, or in the control's terms", true,
                        {{"on", "off"}});
             },
         .check =
             [](SetArguments& a) {
                 // The slot and the value are resolved here, before any port is opened;
                 // ParseValueText returns the reason a value is refused, or nothing.
                 const std::optional<std::size_t> slot = FindParameter(a.parameter);
                 // Slot 0 stands in only on the failure path, which returns a problem, so the run
                 // never sees it.
                 a.slot = slot.value_or(0);
                 if (slot) {
                     return ParseValueText(*slot, a.valueText, a.value);
                 }
                 std::vector<std::string> names;
                 for (const ParameterInfo& info : parameterTable) {
                     names.emplace_back(info.name);
                 }
                 // A near name is suggested: "input levl" gives "(did you mean Input Level?)".
                 const std::string closest = Closest(a.parameter, names);
                 return "no parameter named " + a.parameter +
                        (closest.empty() ? std::string() : " (did you mean " + closest + "?)");
             },
         .run =
             [](Context& context, SetArguments& a) {
                 // An assigned parameter follows its control: say which, and how to free it.
                 const PedalState& state = context.session().state();
                 // A control's list entry n above 0 is the nth slot the control offers, so entry 2
                 // means offered[1]. The bound check keeps an entry past the list from indexing
                 // out of range.
                 for (std::size_t k = 0; k < controlGroups.size(); ++k) {
                     const std::vector<std::size_t> offered = AssignableSlots(k);
                     const int entry = state.assignment[k];
                     if (entry > 0 && static_cast<std::size_t>(entry) <= offered.size() &&
                         offered[static_cast<std::size_t>(entry) - 1] == a.slot) {
                         // The hint uses the control's number from 1, as the assign command takes
                         // it.
                         return Failed(std::string(parameterTable[a.slot].name) + " is on " +
                                       controlNames[k] + ": free it with `" + context.Invocation() +
                                       " assign " + std::to_string(k + 1) + " none`");
                     }
                 }
                 if (!context.session().SetParameter(a.slot, a.value)) {
                     return Failed();
                 }
                 return Done(
                     QJsonObject{{"parameters", QJsonArray{ParameterJson(a.slot, a.value)}}},
                     std::string(parameterTable[a.slot].name) + " = 0x" + HexField(a.value, 8) +
                         " (" + ValueInControlTerms(a.slot, a.value) + ")\n");
             }}));
    table.push_back(Make<NoArguments>(
        "store", "store the assignable parameters in the pedal",
        "Stores the five assignable parameters in the pedal (Save Parameters).",
        {.needs = Needs::PedalRead, .run = [](Context& context, NoArguments&) {
             // Succeeds or fails with no other result.
             return context.session().Store()
                        ? Done(QJsonObject{{"stored", true}}, "Parameters stored\n")
                        : Failed();
         }}));
    table.push_back(Make<AssignArguments>(
        "assign", "put a parameter on a control",
        "Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)\n"
        "or remote; PARAM a parameter that control offers, bypass or preset for the remote\n"
        "footswitch, or none.",
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, AssignArguments& a) {
                 // Offers the control words in the map's sorted order.
                 g.Word(sub, "CONTROL", a.controlText, "1-4, I-IV or remote", true,
                        {Keys(ControlWords())});
                 std::vector<std::string> entries = ParameterWords();
                 // The words shared by every control come first; the check then keeps only what
                 // this control's list holds.
                 entries.insert(entries.begin(), {"none", "bypass", "preset"});
                 g.Word(sub, "PARAM", a.entryText,
                        "a parameter the control offers, or none (alone: what it offers)", false,
                        {entries});
             },
         .check =
             [](AssignArguments& a) {
                 // The lower-cased word is looked up, so "I", "i" and "1" all find control 0.
                 const auto control = ControlWords().find(Lower(a.controlText));
                 if (control == ControlWords().end()) {
                     return "no control named " + a.controlText;
                 }
                 a.control = control->second;
                 // No parameter named: the run only says what this control offers, and needs
                 // nothing of the pedal.
                 if (a.entryText.empty()) {
                     return std::string();
                 }
                 const std::vector<std::string> entries = AssignmentEntries(a.control);
                 // Walks the list from last to first; entry 0 is also reached by the word "none",
                 // whatever its text folds to.
                 for (std::size_t i = entries.size(); i-- > 0;) {
                     if (Folded(entries[i]) == Folded(a.entryText) ||
                         (i == 0 && Lower(a.entryText) == "none")) {
                         a.index = static_cast<int>(i);
                         return std::string();
                     }
                 }
                 // The refusal names everything the control does accept.
                 return std::string(controlNames[a.control]) + " does not offer " + a.entryText +
                        "; it offers " + Offered(a.control);
             },
         .run =
             [](Context& context, AssignArguments& a) {
                 if (a.entryText.empty()) {
                     // Only lists the control's entries, since WhatItNeeds said nothing of the
                     // pedal was needed.
                     QJsonArray offered;
                     for (const std::string& entry : AssignmentEntries(a.control)) {
                         offered.append(Q(entry));
                     }
                     return Done(
                         QJsonObject{{"control", controlNames[a.control]}, {"offers", offered}},
                         std::string(controlNames[a.control]) + " offers " + Offered(a.control) +
                             "\n");
                 }
                 // As the window's list does: the choice is made, checked, then uploaded; then read
                 // back, so the JSON says what the pedal holds.
                 Session& session = context.session();
                 // Under --json the state is read again after the upload, so the controls printed
                 // are what the pedal now reports.
                 if (!session.AssignControl(a.control, a.index) ||
                     (context.Json() && !session.ReadPedalState())) {
                     return Failed();
                 }
                 return Done(QJsonObject{{"controls", ControlsJson(session.state())}},
                             std::string(controlNames[a.control]) + ": " +
                                 AssignmentEntryText(a.control, a.index) + "\n");
             }}));
    table.push_back(Make<FootswitchArguments>(
        "footswitch", "what a short and a long press do",
        "Sets what a short and a long press do: each bypass or preset. Alone, says what they do\n"
        "now.",
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, FootswitchArguments& a) {
                 g.Word(sub, "SHORT", a.shortText, "bypass or preset", false,
                        {{"bypass", "preset"}});
                 g.Word(sub, "LONG", a.longText, "bypass or preset", false, {{"bypass", "preset"}});
             },
         .check =
             [](FootswitchArguments& a) {
                 // A press word matches in any case.
                 const auto press = [](const std::string& text) {
                     return Lower(text) == "bypass" || Lower(text) == "preset";
                 };
                 // Allows both words or neither; one word alone fails, since the empty one is not
                 // a press word.
                 return (a.shortText.empty() && a.longText.empty()) ||
                                (press(a.shortText) && press(a.longText))
                            ? std::string()
                            : std::string("footswitch takes two of bypass and preset");
             },
         .run =
             [](Context& context, FootswitchArguments& a) {
                 // An empty short word means both are empty, as the check allows nothing else.
                 if (a.shortText.empty()) {
                     const PedalState& state = context.session().state();
                     return Done(FootswitchJson(state.footswitchMode),
                                 std::string("Footswitch: short press ") +
                                     PressWord(ShortPressBypasses(state.footswitchMode)) +
                                     ", long press " +
                                     PressWord(LongPressBypasses(state.footswitchMode)) + "\n");
                 }
                 // Read first, so the pedal's history keeps what it held.
                 const bool shortBypass = Lower(a.shortText) == "bypass";
                 const bool longBypass = Lower(a.longText) == "bypass";
                 if (!context.session().SetFootswitch(shortBypass, longBypass)) {
                     return Failed();
                 }
                 // The mode printed is computed from the two choices, not read back from the
                 // pedal.
                 return Done(FootswitchJson(FootswitchMode(shortBypass, longBypass)),
                             std::string("Footswitch: short press ") + PressWord(shortBypass) +
                                 ", long press " + PressWord(longBypass) + "\n");
             }}));
    table.push_back(Make<NoArguments>(
        "tuning-upload", "upload the note filters' coefficient tables",
        "Uploads the 32 note filters' coefficient tables (640 bytes) after the\n"
        "pre-upload message, as Settings > Upload Tuning Data does.",
        {.needs = Needs::Pedal, .run = [](Context& context, NoArguments&) {
             // The result's value is the number of bytes sent.
             const Result<std::size_t> uploaded = context.session().UploadTuningData();
             if (!uploaded) {
                 return Failed();
             }
             // The table count comes from the built-in tables, not from the pedal.
             const auto tables = static_cast<int>(tuningTables.size());
             return Done(
                 QJsonObject{{"tables", tables}, {"bytes", static_cast<int>(uploaded.value)}},
                 "Tuning data uploaded: " + std::to_string(tables) + " tables, " +
                     std::to_string(uploaded.value) + " bytes\n");
         }}));
    // Makes the TUNING word's binder; set-tuning requires the word and offers two names,
    // tuning-filters makes it optional and offers every short name.
    const auto tuningWord = [](bool required, const char* text, std::vector<std::string> offered) {
        return [required, text, offered](Grammar& g, CLI::App& sub, TuningArguments& a) {
            g.Word(sub, "TUNING", a.text, text, required, {offered});
        };
    };
    table.push_back(Make<TuningArguments>(
        "set-tuning", "tell the pedal the guitar's tuning",
        "Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the name the\n"
        "parameter window shows, \"Standard EADGBE\"). Only these two are built into the pedal\n"
        "yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), nothing sent.",
        {.needs = Needs::PedalRead,
         .bind = tuningWord(true, "none or standard (the others are not built in yet)",
                            {"none", "standard"}),
         .check =
             [](TuningArguments& a) {
                 // Any tuning ParseTuning knows passes here, numbers 2 to 4 among them; an unknown
                 // word becomes -1 and is refused.
                 a.tuning = ParseTuning(a.text).value_or(-1);
                 return a.tuning < 0 ? "no tuning named " + a.text : std::string();
             },
         .run =
             [](Context& context, TuningArguments& a) {
                 // Read first, so the pedal's history keeps what it held.
                 if (!context.session().SetTuning(a.tuning)) {
                     return Failed();
                 }
                 // a.tuning is a valid index, so the name can be looked up directly.
                 const std::string name =
                     FXsettings::tuningNames[static_cast<std::size_t>(a.tuning)];
                 return Done(QJsonObject{{"tuning", a.tuning}, {"tuningName", Q(name)}},
                             "Tuning: " + std::to_string(a.tuning) + " " + name + "\n");
             }}));
    table.push_back(Make<NoteCutArguments>(
        "note-cut", "the notes the pedal cuts (none, one or two)",
        "Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.\n"
        "The lower note goes first, whatever the order given. Alone, says what this editor last\n"
        "set (the pedal does not report it).",
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, NoteCutArguments& a) {
                 // A vector option takes every note word given, so the completion scripts offer
                 // the notes at every place after it.
                 CLI::Option* notes =
                     sub.add_option("NOTE", a.names, "none, one or two notes")->type_name("");
                 std::vector<std::string> words{"none"};
                 words.insert(words.end(), noteCutNames.begin(), noteCutNames.end());
                 g.offers[notes] = {words};
             },
         .check =
             [](NoteCutArguments& a) {
                 // No words at all means show. "none" alone clears the list, so it sends an empty
                 // choice rather than showing.
                 a.show = a.names.empty();
                 if (a.names.size() == 1 && Lower(a.names.front()) == "none") {
                     a.names.clear();
                 }
                 if (a.names.size() > maxCutNotes) {
                     return std::string("note-cut takes at most two notes");
                 }
                 for (const std::string& name : a.names) {
                     const std::optional<std::size_t> code = FindCutNote(name);
                     // A note found twice is refused as a repeat; a word that is not a note names
                     // the range. For example, "B2 A2" marks both codes and is later printed in
                     // code order.
                     if (!code || a.chosen[*code]) {
                         return code ? "the same note twice: " + name
                                     : "no note named " + name + " (A2 to E3)";
                     }
                     a.chosen[*code] = true;
                 }
                 return std::string();
             },
         .run =
             [](Context& context, NoteCutArguments& a) {
                 const PedalState& state = context.session().state();
                 // With nothing set by this editor on this pedal the answer is null, not an empty
                 // list.
                 if (a.show && state.noteCutNotes == Origin::Unknown) {
                     return Done(QJsonObject{{"notes", QJsonValue(QJsonValue::Null)}},
                                 std::string("Note cut: ") + kNotKnownHere + "\n");
                 }
                 if (a.show) {
                     // Codes outside the flags' range are skipped, so a bad stored code cannot
                     // index past them.
                     for (const std::uint8_t code : state.noteCut) {
                         if (code < a.chosen.size()) {
                             a.chosen[code] = true;
                         }
                     }
                 } else if (!context.session().SaveNoteCut(a.chosen)) {
                     return Failed();
                 }
                 // Shown and set alike are listed from the flags in code order, "none" when no
                 // flag is set.
                 QJsonArray notes;
                 std::string text;
                 for (std::size_t code = 0; code < a.chosen.size(); ++code) {
                     if (a.chosen[code]) {
                         notes.append(noteCutNames[code]);
                         text += std::string(text.empty() ? "" : " ") + noteCutNames[code];
                     }
                 }
                 return Done(QJsonObject{{"notes", notes}},
                             "Note cut: " + (text.empty() ? std::string("none") : text) + "\n");
             }}));
    table.push_back(Make<TuningArguments>(
        "tuning-filters", "the cut each open string gets from the note filters",
        "For each group of note filters, the deepest cut each open string of the tuning gets\n"
        "(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal needed.",
        {.needs = Needs::Nothing,
         .bind = tuningWord(false, "default: Standard EADGBE", Keys(TuningShortNames())),
         .check =
             [](TuningArguments& a) {
                 // No word gives standard (1). An unknown word becomes 0, and tuning 0 ("none") is
                 // refused too, since it has no open strings to compute.
                 a.tuning = a.text.empty() ? 1 : ParseTuning(a.text).value_or(0);
                 return a.tuning == 0 ? "no tuning with open strings named " + a.text
                                      : std::string();
             },
         .run =
             [](Context&, TuningArguments& a) {
                 std::string text;
                 QJsonArray groups;
                 // For each group of note filters, the cut each open string of the tuning gets, as
                 // text and as JSON with its frequency, dB and table.
                 for (const TableGroup& group : tableGroups) {
                     text += std::string(group.title) + "\n";
                     QJsonArray strings;
                     for (const StringCut& cut : StringCuts(a.tuning, group)) {
                         text += "  " + FormatStringCut(cut) + "\n";
                         strings.append(QJsonObject{{"string", Q(cut.string.name)},
                                                    {"hz", cut.hz},
                                                    {"db", cut.cut.db},
                                                    {"table", static_cast<int>(cut.cut.table)}});
                     }
                     groups.append(QJsonObject{{"group", group.title}, {"strings", strings}});
                 }
                 return Done(QJsonObject{{"tuning", a.tuning}, {"groups", groups}}, text);
             }}));
    table.push_back(Make<TextArguments>(
        "midi-channel", "the MIDI channel: omni or 1-16",
        "Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this editor\n"
        "last set (the pedal does not report it).",
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 // The shell offers "omni" and the numbers 1 to 16.
                 std::vector<std::string> channels{"omni"};
                 for (int channel = 1; channel <= 16; ++channel) {
                     channels.push_back(std::to_string(channel));
                 }
                 g.Word(sub, "CHANNEL", a.text, "omni or 1-16", false, {channels});
             },
         .check =
             [](TextArguments& a) {
                 // No channel given: the run shows what was set, so there is nothing to check.
                 if (a.text.empty()) {
                     return std::string();
                 }
                 const std::string given = a.text;
                 // "omni" in any case becomes the "OMNI" the session expects; numbers pass
                 // unchanged. The typed text is kept for the refusal.
                 a.text = Lower(a.text) == "omni" ? "OMNI" : a.text;
                 return MidiChannelByteText(a.text) ? std::string()
                                                    : "a channel is omni or 1 to 16: " + given;
             },
         .run =
             [](Context& context, TextArguments& a) {
                 if (a.text.empty()) {
                     // Not set by this editor on this pedal: known is false and the channel null.
                     const std::optional<std::uint8_t> held = context.session().state().midiChannel;
                     if (!held) {
                         return Done(QJsonObject{{"midiChannel", QJsonValue(QJsonValue::Null)},
                                                 {"omni", false},
                                                 {"known", false}},
                                     std::string("MIDI channel: ") + kNotKnownHere + "\n");
                     }
                     // A held 0 is omni; any other byte is printed as the channel's number.
                     a.text = *held == 0 ? "OMNI" : std::to_string(*held);
                     return Done(
                         QJsonObject{{"midiChannel", *held == 0 ? QJsonValue(QJsonValue::Null)
                                                                : QJsonValue(*held)},
                                     {"omni", *held == 0},
                                     {"known", true}},
                         "MIDI channel: " + a.text + "\n");
                 }
                 // A number for a channel; Omni is none.
                 const bool omni = a.text == "OMNI";
                 // After a successful set, omni gives a null channel; any other text is turned to
                 // its number for the JSON.
                 return context.session().SetMidiChannel(a.text)
                            ? Done(
                                  QJsonObject{{"midiChannel", omni ? QJsonValue(QJsonValue::Null)
                                                                   : QJsonValue(std::stoi(a.text))},
                                              {"omni", omni}},
                                  "MIDI channel: " + a.text + "\n")
                            : Failed();
             }}));
    table.push_back(Make<PresetArguments>(
        "preset", "the pedal's values to a preset file, or back",
        "save: reads the pedal's fifteen values and writes them as a preset file (the editor's\n"
        "format; an existing file is replaced only once the new one is complete).\n"
        "load: checks the file, then writes each value exactly as the file holds it, one DSP\n"
        "write per parameter that has an address, in slot order. A file that is not a preset\n"
        "sends nothing.",
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, PresetArguments& a) {
                 // Exactly one verb, save or load, must follow.
                 sub.require_subcommand(1);
                 CLI::App& save = g.Verb(sub, "save", "the pedal's values to FILE");
                 g.Word(save, "FILE", a.file, "a preset file, or - for standard output", true,
                        kFiles);
                 // --force belongs to save alone; load only reads.
                 ForceFlag(save, a.force);
                 // Only save's callback sets a flag; with load the flag stays false.
                 save.callback([&a] { a.save = true; });
                 CLI::App& load = g.Verb(sub, "load", "FILE's values into the pedal");
                 // Both verbs bind the same file field, as only one of them can be given.
                 g.Word(load, "FILE", a.file,
                        "a preset file, a preset of the library by name, or - for standard input",
                        true, Offer{{}, true, "presets"});
             },
         .prepare = [](Context& context, PresetArguments& a) -> std::optional<Outcome> {
             // save only asks about replacing; the pedal is read later, during the run.
             if (a.save) {
                 return MayReplace(context, a.file, a.force);
             }
             // A name of the library's, when no such file is there.
             std::error_code missing;
             // A name without a file of that name is looked up in the library; one that resolves
             // becomes that preset's full path, and one that does not is left for the read below
             // to report.
             if (a.file != "-" && !std::filesystem::exists(a.file, missing)) {
                 PresetLibrary& library = context.session().Library();
                 library.Refresh();
                 if (const Result<const LibraryEntry*> entry = library.Resolve(a.file)) {
                     a.file = library.FullPath(*entry.value).string();
                 }
             }
             // Anything much longer than 15 lines is not a preset; no need to read all of it.
             std::string error;
             // The file is parsed and checked here, so a file that is not a preset fails before
             // the port is opened.
             const std::optional<std::string> bytes = ReadInput(a.file, 4096, error);
             const std::optional<PresetValues> values =
                 bytes ? ParseLoadablePreset(*bytes, error) : std::nullopt;
             if (!values) {
                 return Failed("Error loading file " + a.file + ": " + error);
             }
             a.values = *values;
             return std::nullopt;
         },
         .run =
             [](Context& context, PresetArguments& a) {
                 Session& session = context.session();
                 std::string error;
                 if (a.save) {
                     // The text is built from the parameters read from the pedal before this run.
                     if (!WriteOutput(a.file,
                                      PresetFileBytes(BuildPresetText(session.state().parameters)),
                                      error)) {
                         return Failed("Error saving file " + a.file + ": " + error);
                     }
                     // Standard output carries the preset itself.
                     Outcome saved =
                         Done(QJsonObject{{"file", Q(a.file)}}, "Preset saved: " + a.file + "\n");
                     // Marks that standard output already carries the preset.
                     saved.printed = IsStdio(a.file);
                     return saved;
                 }
                 // Read first, as Request does, so an assigned parameter keeps its value.
                 const Result<int> loaded = session.LoadPresetValues(a.values);
                 if (!loaded) {
                     return Failed();
                 }
                 return Done(QJsonObject{{"file", Q(a.file)}, {"written", loaded.value}},
                             "Preset loaded: " + a.file + " (" + std::to_string(loaded.value) +
                                 " parameters written)\n");
             }}));
    table.push_back(Make<FlashArguments>(
        "flash", "upgrade the firmware through the bootloader",
        "Upgrades the pedal's firmware: connects in upgrade mode (the pedal must be in its\n"
        "bootloader), erases the flash, writes IMAGE (default: the built-in Firmware_5) in\n"
        "256-byte blocks, the version record (the version is the last digit of the image's\n"
        "name, or --firmware-version) and starts it. IMAGE is raw (.bin) or Intel HEX (.hex);\n"
        "one that is not a program for the pedal's chip, or a bootloader of another chip, is\n"
        "refused before anything is erased. Every step must be acknowledged; the first that is\n"
        "not ends the run (exit 1). When the port takes 8E1 and the bootloader answers Get, each\n"
        "step's bytes go in one write (the fast path) and every block is read back before the\n"
        "start (--no-verify skips it); else 8N1 with a pause after every byte, as --paced asks,\n"
        "read back only with --verify. It asks first on a terminal; elsewhere it needs --yes\n"
        "(exit 2 without).",
        {.needs = Needs::Link,
         .bind =
             [](Grammar& g, CLI::App& sub, FlashArguments& a) {
                 g.Word(sub, "IMAGE", a.file, "a firmware image (default: the built-in one)", false,
                        kFiles);
                 // --verify and --no-verify exclude each other; with neither the default read-back
                 // applies.
                 CLI::Option* verify =
                     sub.add_flag("--verify", a.verify, "read every block back and compare");
                 sub.add_flag("--no-verify", a.noVerify, "do not read the blocks back")
                     ->excludes(verify);
                 // --firmware-version is kept to 0 to 255.
                 sub.add_option("--firmware-version", a.version,
                                "the version when IMAGE's name does not end in it")
                     ->type_name("N")
                     ->check(CLI::Range(0, 255));
                 sub.add_flag("--paced", a.paced, "8N1 with a pause after every byte, never 8E1");
                 sub.add_flag("-y,--yes", a.yes, "do not ask");
             },
         .check =
             [](FlashArguments& a) {
                 // A built-in image by its name, where no file has that name.
                 std::error_code error;
                 // A word equal to a built-in image's name in any case, with no file of that name,
                 // selects that image and clears the file, so nothing is read from disk.
                 const auto& images = FirmwareUpgrade::firmwareImages;
                 const auto builtIn =
                     std::find_if(images.begin(), images.end(),
                                  [&](const auto& n) { return Lower(n) == Lower(a.file); });
                 if (builtIn != images.end() && !std::filesystem::exists(a.file, error)) {
                     a.file.clear();
                 }
                 // The name comes from the file's stem ("firmware_5.hex" gives "firmware_5"), the
                 // built-in named, or with neither the first built-in image.
                 a.name = a.file.empty() ? (builtIn != images.end() ? *builtIn : images.front())
                                         : std::filesystem::path(a.file).stem().string();
                 return std::string();
             },
         .run =
             [](Context& context, FlashArguments& a) {
                 using ReadBack = FlashRequest::ReadBack;
                 // --verify gives Always, --no-verify Never, neither the default.
                 const FlashRequest request{.image = a.name,
                                            .file = a.file,
                                            .readBack = a.verify     ? ReadBack::Always
                                                        : a.noVerify ? ReadBack::Never
                                                                     : ReadBack::Default,
                                            .version = a.version};
                 Session& session = context.session();
                 // A file that cannot be flashed is said before the pedal is touched.
                 if (const Result<std::uint32_t> image = session.CheckFirmwareImage(request);
                     !image) {
                     return Failed(image.reason);
                 }
                 // The file first, then its name: the version record needs a version.
                 if (!a.version && (a.name.empty() ||
                                    std::isdigit(static_cast<unsigned char>(a.name.back())) == 0)) {
                     return Failed("the image's name must end in its version digit (or add "
                                   "--firmware-version N): " +
                                       a.name,
                                   kUsage);
                 }
                 // The pedal's firmware is replaced: asked before the bootloader is even spoken to.
                 if (!context.Ask("Upgrade the pedal's firmware with " + a.name + "?")) {
                     // Declined at a terminal is a failure (exit 1); off a terminal without --yes
                     // it is a usage error (exit 2).
                     return Failed({}, context.OnTerminal() ? kFailed : kUsage);
                 }
                 // Opened in upgrade mode, paced when --paced is given.
                 context.Open(true, a.paced);
                 const Result<FlashReport> flashed = context.BootloaderReady()
                                                         ? session.FlashFirmware(request)
                                                         : Result<FlashReport>::Refused("");
                 // The progress line is closed whatever the result.
                 context.EndProgress();
                 if (!flashed) {
                     return Failed();
                 }
                 const FlashReport& report = flashed.value;
                 return Done(QJsonObject{{"image", Q(a.name)},
                                         {"path", Q(report.path)},
                                         {"bytes", static_cast<int>(report.bytes)},
                                         {"blocks", report.blocks},
                                         {"firmwareVersion", report.firmwareVersion},
                                         {"verified", report.verified},
                                         {"runningVersion", report.runningVersion}},
                             a.name + " written: " + std::to_string(report.bytes) + " bytes in " +
                                 std::to_string(report.blocks) + " blocks, version " +
                                 std::to_string(report.firmwareVersion) +
                                 (report.verified ? ", verified" : "") + "\n");
             }}));
    table.push_back(Make<TextArguments>(
        "version", "this editor's version; --check asks the maker's site",
        "Prints the editor's version. --check asks the maker's web site for the newest one\n"
        "(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is\n"
        "reported on stderr and the exit status is 1.",
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar&, CLI::App& sub, TextArguments& a) {
                 // given records --check.
                 sub.add_flag("--check", a.given, "ask the maker's site for the newest");
             },
         .run =
             [](Context& context, TextArguments& a) {
                 // The version line comes first and is kept even when the check fails, so standard
                 // output always carries it.
                 Outcome outcome = Done(QJsonObject{{"version", Q(ReleaseVersion())}},
                                        "Corvid Editor " + ReleaseVersion() + "\n");
                 if (!a.given) {
                     return outcome;
                 }
                 const Result<VersionAnswer> answer = context.session().CheckVersion();
                 // A check that could not check has failed: a script must not read it as "up to
                 // date".
                 if (!answer) {
                     // A failed check keeps the version text but sets exit 1 and the error for
                     // standard error.
                     outcome.status = kFailed;
                     outcome.error = "Version check failed: " + answer.reason;
                 } else if (const std::string& newest = answer.value.newest; !newest.empty()) {
                     outcome.json["newest"] = Q(newest);
                     outcome.json["newer"] = answer.value.newer;
                     outcome.text += answer.value.newer
                                         ? "New version available: " + newest + "\n"
                                         : "No update available (newest: " + newest + ")\n";
                 }
                 return outcome;
             }}));
    table.push_back(Make<EepromArguments>(
        "eeprom", "read or erase a range of the pedal's EEPROM",
        "read: reads addresses N to M (default 0 to 16383) and prints the console's labelled\n"
        "lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone\n"
        "it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are\n"
        "whole numbers from 0 to 65535, N not after M.",
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, EepromArguments& a) {
                 // Exactly one verb must follow.
                 sub.require_subcommand(1);
                 // The defaults are set before the options are bound, so an option not given keeps
                 // them: 0 to the last address.
                 a.start = "0";
                 a.end = std::to_string(EepromTools::kLastAddress);
                 CLI::App& read = g.Verb(sub, "read", "print or save addresses N to M");
                 CLI::App& erase = g.Verb(sub, "erase", "erase addresses N to M");
                 // Only erase's callback sets read false, so read is taken when no erase was
                 // given.
                 erase.callback([&a] { a.read = false; });
                 // Both verbs take --start and --end, bound to the same fields.
                 for (CLI::App* verbApp : {&read, &erase}) {
                     g.Valued(*verbApp, "--start", a.start, "the first address (default 0)", "N");
                     g.Valued(*verbApp, "--end", a.end, "the last address (default 16383)", "M");
                 }
                 g.Valued(read, "-o,--output", a.file,
                          "write the bytes to FILE (- for standard output)", "FILE", kFiles);
                 ForceFlag(read, a.force);
                 erase.add_flag("-y,--yes", a.yes, "do not ask");
             },
         .check =
             [](EepromArguments& a) {
                 std::string error;
                 // The end is parsed only when the start parsed, so the first bad address is the
                 // one reported.
                 const auto first = EepromTools::ParseAddress(a.start, "Start address", error);
                 const auto last =
                     first ? EepromTools::ParseAddress(a.end, "End address", error) : std::nullopt;
                 // Both valid but out of order: --start 10 --end 5 gives "Start address 10 is
                 // after end address 5".
                 if (first && last && *first > *last) {
                     error = "Start address " + a.start + " is after end address " + a.end;
                 }
                 return error;
             },
         .prepare = [](Context& context, EepromArguments& a) -> std::optional<Outcome> {
             // Erasing cannot be undone: asked on a terminal (the core's question), refused
             // elsewhere without --yes before the port is opened.
             if (!a.read && !a.yes && !context.OnTerminal()) {
                 // An erase off a terminal without --yes is refused with exit 2 before the port
                 // opens; at a terminal the core asks.
                 return Failed("erasing cannot be undone: add --yes to erase addresses " + a.start +
                                   " to " + a.end,
                               kUsage);
             }
             // Reading to a file the user names may need --force; erasing writes no file.
             return a.read ? MayReplace(context, a.file, a.force) : std::nullopt;
         },
         .run =
             [](Context& context, EepromArguments& a) {
                 Session& session = context.session();
                 if (!a.read) {
                     const Result<EepromDump> erased = session.EraseEeprom(a.start, a.end);
                     return erased
                                ? Done(QJsonObject{{"start", erased.value.start},
                                                   {"end", erased.value.end}},
                                       "Erased EEPROM addresses " + a.start + " to " + a.end + "\n")
                                : Failed();
                 }
                 // The progress line of the read is closed before any result is printed.
                 const Result<EepromDump> read = session.ReadEeprom(a.start, a.end);
                 context.EndProgress();
                 if (!read) {
                     return Failed();
                 }
                 const EepromDump& eeprom = read.value;
                 if (!a.file.empty()) {
                     // The bytes exactly as read, written to a file or standard output.
                     const std::string bytes(eeprom.bytes.begin(), eeprom.bytes.end());
                     std::string error;
                     if (!WriteOutput(a.file, bytes, error)) {
                         return Failed("Error saving file " + a.file + ": " + error);
                     }
                     Outcome written = Done(QJsonObject{{"file", Q(a.file)},
                                                        {"bytes", static_cast<int>(bytes.size())}},
                                            "Read " + std::to_string(bytes.size()) +
                                                " bytes into " + a.file + "\n");
                     // Marks standard output as already used by the bytes.
                     written.printed = IsStdio(a.file);
                     return written;
                 }
                 std::string text;
                 QJsonArray values;
                 for (std::size_t k = 0; k < eeprom.bytes.size(); ++k) {
                     // One line per byte: its address in decimal counted from the start, then two
                     // hex digits.
                     text += std::to_string(eeprom.start + k) + ":    " +
                             HexField(eeprom.bytes[k], 2) + "\n";
                     values.append(eeprom.bytes[k]);
                 }
                 return Done(QJsonObject{{"start", eeprom.start}, {"values", values}}, text);
             }}));
    table.push_back(Make<CoefficientsArguments>(
        "coefficients", "a note filter's coefficient table (no pedal needed)",
        "Prints the peaking filter on NOTE (A1 to G#5) as the console's calculator does:\n"
        "Q (default 11) and gain in dB (default -6; positive boosts).",
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, CoefficientsArguments& a) {
                 const auto notes = NotePickerNames();
                 // Every note the picker knows is offered.
                 g.Word(sub, "NOTE", a.noteName, "A1 to G#5", true, {{notes.begin(), notes.end()}});
                 // In the order given, so the calculator sees them as the user typed them.
                 g.Valued(sub, "--q", a.q, "the filter's Q (default 11)", "Q")
                     ->each([&a](const std::string& q) { a.settings.emplace_back("--q", q); });
                 g.Valued(sub, "--gain", a.gain, "the gain in dB (default -6)", "DB")
                     ->each([&a](const std::string& db) { a.settings.emplace_back("--gain", db); });
             },
         .check =
             [](CoefficientsArguments& a) {
                 const auto notes = NotePickerNames();
                 const auto note = std::find_if(notes.begin(), notes.end(), [&](const auto& n) {
                     return Lower(n) == Lower(a.noteName);
                 });
                 // The index is taken before the end check, so it equals the list's size for a
                 // missing note; the refusal then returns before it is used.
                 a.note = static_cast<std::size_t>(note - notes.begin());
                 if (note == notes.end()) {
                     return "no note named " + a.noteName + " (A1 to G#5)";
                 }
                 for (const auto& [option, text] : a.settings) {
                     // A setting must read as a number once trimmed; the calculator judges its
                     // range later.
                     const QString number = QString::fromStdString(text).trimmed();
                     bool ok = false;
                     number.toDouble(&ok);
                     if (!ok) {
                         return option + " takes a number" +
                                (option == "--gain" ? std::string(" of dB") : std::string()) +
                                ": " + text;
                     }
                 }
                 return std::string();
             },
         .run =
             [](Context& context, CoefficientsArguments& a) {
                 CoefficientCalculator calculator(context.log(), context.dialogs());
                 // The note is chosen before any setting is applied.
                 calculator.ChooseNote(static_cast<int>(a.note));
                 for (const auto& [option, text] : a.settings) {
                     // The calculator shows why a number is refused.
                     if (!(option == "--q" ? calculator.SetQ(text) : calculator.SetGain(text))) {
                         return Failed({}, kUsage);
                     }
                 }
                 std::string reason;
                 const auto lines = calculator.CoefficientLines(calculator.NoteFrequency(), reason);
                 if (!lines) {
                     // Only the numbers given can make it fail: a usage error.
                     return Failed("Cannot compute the filter: " + reason, kUsage);
                 }
                 std::string text;
                 for (const std::string& line : *lines) {
                     text += line + "\n";
                 }
                 return Done(QJsonObject{{"lines", Strings(*lines)}}, text);
             }}));
    table.push_back(Make<FileArguments>(
        "backup", "everything the pedal holds, to a JSON file",
        "Reads everything the editor can read from the pedal (versions, effect number,\n"
        "footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, written\n"
        "atomically; the default name holds the pedal's serial number and the date.",
        {.needs = Needs::PedalRead,
         .bind =
             [](Grammar& g, CLI::App& sub, FileArguments& a) {
                 // FILE may be a file, a folder, "-", or left out.
                 g.Word(sub, "FILE", a.file,
                        "default: a new file in the Backups folder; a folder; - for output", false,
                        kFiles);
                 ForceFlag(sub, a.force);
             },
         .prepare = [](Context& context, FileArguments& a) -> std::optional<Outcome> {
             // Asks only about an existing regular file; a folder, "-" and no name pass.
             return MayReplace(context, a.file, a.force);
         },
         .run =
             [](Context& context, FileArguments& a) {
                 Session& session = context.session();
                 if (IsStdio(a.file)) {
                     // To standard output the backup text goes with no other message.
                     const Result<std::string> text = session.BackUpText();
                     std::string error;
                     Outcome written = Done({}, {});
                     written.printed = true;
                     // A read or write failure fails with no message.
                     return text && WriteOutput(a.file, text.value, error) ? written : Failed();
                 }
                 // None named, or a folder: a name no file there has yet.
                 std::error_code error;
                 std::string file = a.file;
                 if (a.file.empty() || std::filesystem::is_directory(a.file, error)) {
                     // The date and the folder name the new file; an empty path stands for the
                     // default folder.
                     const Result<std::filesystem::path> made = session.BackUpToNewFile(
                         Today(), std::filesystem::path(Q(a.file).toStdU16String()));
                     if (!made) {
                         return Failed();
                     }
                     file = made.value.string();
                 } else if (!session.BackUp(file)) {
                     return Failed();
                 }
                 return Done(QJsonObject{{"file", Q(file)}}, "Backup written: " + file + "\n");
             }}));
    table.push_back(Make<FileArguments>(
        "restore", "put a backup back into the pedal, then check it",
        "Checks the whole backup first (a bad or foreign file changes nothing), then sends its\n"
        "values, the stored values, the assignments, the footswitch mode and the tuning, reads\n"
        "the pedal back and reports any difference (exit 1). A backup of another algorithm\n"
        "version is restored only when the user says so: asked on a terminal, --yes elsewhere.",
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, FileArguments& a) {
                 // FILE is checked in full by ReadBackup before the port is opened, since restore
                 // needs only Pedal, not a read.
                 g.Word(sub, "FILE", a.file, "a backup file, or - for standard input", true,
                        kFiles);
                 // yes is what Entry::Yes reports for restoring another algorithm version's
                 // backup.
                 sub.add_flag("-y,--yes", a.yes, "restore another algorithm version's backup too");
             },
         .prepare = ReadBackup,
         .run = Restore}));
    table.push_back(Make<TextArguments>(
        "report", "a diagnostic report for a support mail",
        "Writes a diagnostic report (versions, system, serial ports, connection, the\n"
        "connection doctor's findings, what the pedal answered, settings and the log) to\n"
        "FILE, or prints it.",
        {.needs = Needs::Link,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 // No FILE means standard output.
                 g.Word(sub, "FILE", a.text, "default: standard output", false, kFiles);
                 ForceFlag(sub, a.force);
             },
         .prepare = [](Context& context, TextArguments& a) -> std::optional<Outcome> {
             // Asks only about an existing file; standard output and no name pass.
             return MayReplace(context, a.text, a.force);
         },
         .run =
             [](Context& context, TextArguments& a) {
                 // The doctor first: its findings go in, and its Request reads what the pedal
                 // says, if there is one, without a word on the screen.
                 Session& session = context.session();
                 session.Doctor(context.NamedPort(), SystemView::ThisMachine(), context.Emulated());
                 // Under --json the report itself is JSON, wherever it goes.
                 QJsonObject json = session.ReportJson(context.LogText());
                 // The format version is added to the report's own JSON.
                 json["formatVersion"] = kJsonFormatVersion;
                 const std::string report = context.Json()
                                                ? QJsonDocument(json).toJson().toStdString()
                                                : session.Report(context.LogText());
                 std::string error;
                 // No FILE writes to standard output, as "-" would.
                 if (!WriteOutput(a.text.empty() ? "-" : a.text, report, error)) {
                     return Failed("Error saving file " + a.text + ": " + error);
                 }
                 Outcome written =
                     Done(QJsonObject{{"file", Q(a.text)}}, "Report written: " + a.text + "\n");
                 // printed is set when the report itself went to standard output.
                 written.printed = a.text.empty() || IsStdio(a.text);
                 return written;
             }}));
    table.push_back(Make<TextArguments>(
        "send", "send one raw hex message",
        "Sends one raw hex message (two digits a byte) as it stands.",
        {.needs = Needs::Pedal,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 g.Word(sub, "HEX", a.text, "two hex digits a byte", true);
             },
         .check =
             [](TextArguments& a) {
                 // A mistyped message is the user's slip: refused before the port is opened.
                 const bool whole = a.text.size() >= 2 && a.text.size() % 2 == 0 &&
                                    std::all_of(a.text.begin(), a.text.end(), [](unsigned char c) {
                                        return std::isxdigit(c) != 0;
                                    });
                 return whole ? std::string()
                              : "send takes whole bytes of two hex digits each: " + a.text;
             },
         .run =
             [](Context& context, TextArguments& a) {
                 return context.session().SendMessage(a.text)
                            ? Done(QJsonObject{{"sent", Q(a.text)}},
                                   "Sent " + std::to_string(a.text.size() / 2) + " bytes\n")
                            : Failed();
             }}));
    table.push_back(Make<HistoryArguments>(
        "history", "the pedal's states kept before each change",
        "Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a firmware\n"
        "upgrade, the editor keeps the pedal's state as last read in that connection (the newest\n"
        "100, in the History folder beside the presets). list (the default) numbers them with\n"
        "their time, operation and what changed since the one before; show N prints entry N's\n"
        "backup; restore N puts it back into the pedal as restore does.",
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, HistoryArguments& a) {
                 // The verbs record their name in a.verb; with none, a.verb stays "list".
                 g.Verb(sub, "list", "number the entries", &a.verb);
                 CLI::App& show = g.Verb(sub, "show", "print entry N's backup", &a.verb);
                 CLI::App& restore =
                     g.Verb(sub, "restore", "put entry N back into the pedal", &a.verb);
                 for (CLI::App* verb : {&show, &restore}) {
                     // show and restore bind the same entry number field.
                     g.Word(*verb, "N", a.entryText, "the entry's number in the list", true);
                 }
                 restore.add_flag("-y,--yes", a.yes,
                                  "restore another algorithm version's state too");
             },
         .check =
             [](HistoryArguments& a) {
                 // list takes no number; show and restore need a whole number from 1.
                 const std::optional<long> n = WholeNumber(a.entryText);
                 return a.verb == "list" || (n && *n >= 1)
                            ? std::string()
                            : "an entry is a number from 1: " + a.entryText;
             },
         .prepare = [](Context& context, HistoryArguments& a) -> std::optional<Outcome> {
             // The entries are read before the pedal is touched, so a number past the end is a
             // usage error.
             const std::vector<HistoryEntry> entries = context.session().History().Entries();
             // The check has already accepted the number, so stoul sees only digits.
             const std::size_t n = a.verb == "list" ? 0 : std::stoul(a.entryText);
             if (n > entries.size()) {
                 return Failed("no entry " + std::to_string(n) + " (there are " +
                                   std::to_string(entries.size()) +
                                   "); see corvid-cli history --help",
                               kUsage);
             }
             // Entry n is entries[n - 1]; list keeps an empty file.
             a.restore = FileArguments{n == 0 ? "" : entries[n - 1].file.string(), a.yes, {}};
             // restore checks the entry's backup now, as restore does with a file; show reads it
             // during the run.
             return a.verb == "restore" ? ReadBackup(context, a.restore) : std::nullopt;
         },
         .run =
             [](Context& context, HistoryArguments& a) {
                 if (a.verb == "restore") {
                     // Same run as the restore command, on the entry's file.
                     return Restore(context, a.restore);
                 }
                 std::string error;
                 if (a.verb == "show") {
                     const std::optional<std::string> text =
                         ReadInput(a.restore.file, 1 << 20, error);
                     // The entry's file goes to standard output unchanged, up to 1 MiB.
                     if (!text || !WriteOutput("-", *text, error)) {
                         return Failed("Error loading file " + a.restore.file + ": " + error);
                     }
                     Outcome shown = Done({}, {});
                     shown.printed = true;
                     return shown;
                 }
                 // The first algorithm's addresses name what a control holds.
                 Session& session = context.session();
                 // Selects the first algorithm when none was listed yet and the session starts, so
                 // Changes can name what the controls hold.
                 if (session.Algorithms().empty() && session.Start()) {
                     session.SelectAlgorithm(session.Algorithms().front());
                 }
                 const PedalHistory& history = session.History();
                 const std::vector<HistoryEntry> entries = history.Entries();
                 std::string text;
                 QJsonArray list;
                 for (std::size_t i = 0; i < entries.size(); ++i) {
                     // Each entry's changes from the one before; the current parameters are passed
                     // in as well.
                     const std::vector<std::string> changes =
                         history.Changes(i, session.state().parameters);
                     list.append(QJsonObject{{"entry", static_cast<int>(i + 1)},
                                             {"time", Q(entries[i].time)},
                                             {"operation", Q(entries[i].operation)},
                                             {"file", Q(entries[i].file.string())},
                                             {"changes", Strings(changes)}});
                     // The first entry has nothing before it, so no change count is printed for
                     // it.
                     text += std::to_string(i + 1) + "  " + entries[i].time + "  " +
                             entries[i].operation +
                             (i == 0 ? std::string()
                                     : "  (" + std::to_string(changes.size()) +
                                           (changes.size() == 1 ? " change)" : " changes)")) +
                             "\n";
                 }
                 // With no entries the text names the empty folder; the JSON list stays empty.
                 if (entries.empty()) {
                     text = "No history yet: " + history.Folder().string() + " is empty\n";
                 }
                 return Done(QJsonObject{{"entries", list}}, text);
             }}));
    table.push_back(Make<SetlistArguments>(
        "setlist", "ordered lists of library presets for a gig, and their printed sheet",
        "A setlist is an ordered list of presets of the library, kept as NAME.json in the\n"
        "Setlists folder beside the Preset folder. list (the default) names them; show NAME\n"
        "lists one in order; create NAME makes an empty one; add NAME PRESET puts a preset at\n"
        "the end (--at N: at position N); remove NAME PRESET takes it away (PRESET may be its\n"
        "position). sheet NAME -o FILE.pdf prints the gig sheet: each preset's values and what\n"
        "the controls do in it (--bank: NAME is a bank; --read-pedal reads the controls'\n"
        "assignments from the pedal first). The page is Letter where the locale measures in\n"
        "inches, A4 elsewhere.",
        {.bind =
             [](Grammar& g, CLI::App& sub, SetlistArguments& a) {
                 // With no verb, a.verb stays "list".
                 g.Verb(sub, "list", "the setlists", &a.verb);
                 CLI::App& show = g.Verb(sub, "show", "the presets of NAME in order", &a.verb);
                 CLI::App& create = g.Verb(sub, "create", "make an empty setlist NAME", &a.verb);
                 CLI::App& add = g.Verb(sub, "add", "put PRESET into NAME", &a.verb);
                 CLI::App& remove = g.Verb(sub, "remove", "take PRESET out of NAME", &a.verb);
                 CLI::App& sheet = g.Verb(sub, "sheet", "print NAME's gig sheet to a PDF", &a.verb);
                 for (CLI::App* verb : {&show, &create, &add, &remove, &sheet}) {
                     // NAME is offered from the existing setlists, except for create, which takes
                     // a new name.
                     g.Word(*verb, "NAME", a.name, "a setlist's name", true,
                            verb == &create ? Offer{} : kSetlistNames);
                 }
                 for (CLI::App* verb : {&add, &remove}) {
                     g.Word(*verb, "PRESET", a.preset, "a preset's name", true, kPresetNames);
                 }
                 g.Valued(add, "--at", a.at, "its position, from 1 (default: the end)", "N");
                 // The sheet's output file must be given.
                 g.Valued(sheet, "-o,--output", a.file, "the PDF to write", "FILE", kFiles)
                     ->required();
                 ForceFlag(sheet, a.force);
                 sheet.add_flag("--bank", a.bank, "NAME is a bank of the library");
                 sheet.add_flag("--read-pedal", a.readPedal,
                                "read the controls' assignments from the pedal first");
             },
         .check =
             [](SetlistArguments& a) {
                 // At most four digits and at least 1, so stoi cannot overflow: "0" and "12345"
                 // are both refused.
                 if (!a.at.empty() && (a.at.size() > 4 ||
                                       a.at.find_first_not_of("0123456789") != std::string::npos ||
                                       std::stoi(a.at) < 1)) {
                     return "--at takes a position from 1, not " + a.at;
                 }
                 return std::string();
             },
         .prepare = [](Context& context, SetlistArguments& a) -> std::optional<Outcome> {
             // Only the sheet writes a file the user names.
             return a.verb == "sheet" ? MayReplace(context, a.file, a.force) : std::nullopt;
         },
         .run =
             [](Context& context, SetlistArguments& a) {
                 SetlistStore& setlists = context.session().Setlists();
                 PresetLibrary& library = context.session().Library();
                 // Refreshed first, so presets are resolved against the files now on disk.
                 library.Refresh();
                 if (a.verb == "list") {
                     const std::vector<std::string> names = setlists.Names();
                     std::string text;
                     for (const std::string& name : names) {
                         text += name + "\n";
                     }
                     if (names.empty()) {
                         text = "No setlists in " + setlists.Folder().string() + "\n";
                     }
                     return Done(QJsonObject{{"setlists", Strings(names)}}, text);
                 }
                 if (a.verb == "create") {
                     const Result<> made = setlists.Create(a.name);
                     return made ? Done(QJsonObject{{"name", Q(a.name)}},
                                        "Setlist " + a.name + " made\n")
                                 : Failed(made.reason);
                 }
                 // With --bank the name is a bank: the sheet lists the bank's presets, and no
                 // setlist is loaded.
                 if (a.verb == "sheet" && a.bank) {
                     std::vector<std::string> paths;
                     for (const LibraryEntry* entry : library.Find({.bank = a.name})) {
                         paths.push_back(entry->path);
                     }
                     if (paths.empty()) {
                         return Failed("No presets in the bank " + a.name);
                     }
                     return PrintSheet(context, GigSheetOf(library, paths, a.name, Today()),
                                       a.file);
                 }
                 if (a.verb == "add") {
                     const Result<const LibraryEntry*> entry = library.Resolve(a.preset);
                     if (!entry) {
                         return Failed(entry.reason);
                     }
                     // --at N becomes position N - 1 counted from 0; with no --at the preset goes
                     // at the end.
                     const Result<> added = setlists.Add(
                         a.name, entry.value->path,
                         a.at.empty()
                             ? std::nullopt
                             : std::optional(static_cast<std::size_t>(std::stoi(a.at)) - 1));
                     if (!added) {
                         return Failed(added.reason);
                     }
                 }
                 // add goes on to here, so it ends by showing the setlist as it now stands.
                 const Result<Setlist> setlist = setlists.Load(a.name);
                 if (!setlist) {
                     return Failed(setlist.reason);
                 }
                 if (a.verb == "remove") {
                     const std::vector<std::string>& presets = setlist.value.presets;
                     std::size_t index = presets.size();
                     // A word of one to four digits is a position from 1: "2" is index 1. "0"
                     // wraps to the largest index and so is reported as not in the setlist. Other
                     // words are resolved as preset names.
                     if (!a.preset.empty() && a.preset.size() <= 4 &&
                         a.preset.find_first_not_of("0123456789") == std::string::npos) {
                         index = static_cast<std::size_t>(std::stoi(a.preset)) - 1;
                     } else if (const Result<const LibraryEntry*> entry =
                                    library.Resolve(a.preset)) {
                         index = static_cast<std::size_t>(
                             std::find(presets.begin(), presets.end(), entry.value->path) -
                             presets.begin());
                     }
                     // index still equals the list's size when nothing matched.
                     if (index >= presets.size()) {
                         return Failed("No " + a.preset + " in the setlist " + a.name);
                     }
                     if (const Result<> removed = setlists.Remove(a.name, index); !removed) {
                         return Failed(removed.reason);
                     }
                     return Done(QJsonObject{{"name", Q(a.name)}},
                                 "Took " + presets[index] + " out of " + a.name + "\n");
                 }
                 if (a.verb == "sheet") {
                     return PrintSheet(context,
                                       GigSheetOf(library, setlist.value.presets, a.name, Today()),
                                       a.file);
                 }
                 std::string text;
                 QJsonArray presets;
                 int position = 0;
                 for (const std::string& path : setlist.value.presets) {
                     const bool there = static_cast<bool>(library.Resolve(path));
                     // Each entry is numbered from 1 and shown without its last four characters
                     // (the extension); a path the library no longer resolves is marked missing.
                     text += std::to_string(++position) + ". " + path.substr(0, path.size() - 4) +
                             (there ? "" : "  (missing)") + "\n";
                     presets.append(QJsonObject{{"preset", Q(path)}, {"missing", !there}});
                 }
                 if (position == 0) {
                     text = "The setlist " + a.name + " is empty\n";
                 }
                 return Done(QJsonObject{{"name", Q(a.name)}, {"presets", presets}}, text);
             }}));
    table.push_back(Make<LibraryArguments>(
        "library", "the presets in the Preset folder, their tags and stars",
        "The library is every preset file in the Preset folder (beside the History folder) and\n"
        "its subfolders, each a bank. list (the default) shows them by name (--newest: newest\n"
        "first), a star before a favourite and the tags after; --bank, --tag and --favourites\n"
        "narrow it. find TEXT lists those whose name, bank or a tag holds TEXT. tag and untag\n"
        "add or take away tags, star and unstar mark a favourite; they are kept in the folder's\n"
        "library.json. rename PRESET NEW, move PRESET BANK (a bank that exists; \"\" for the\n"
        "Preset folder itself), copy PRESET NEW, delete PRESET (to the trash) and restore\n"
        "PRESET (from it, where it was) manage a preset, never over another; a rename or a\n"
        "move follows it into every setlist. PRESET is a name (\"Deep Sub\"), with its bank\n"
        "when the name alone is not enough (\"Bass/Deep Sub\"). preset load takes the same\n"
        "names.",
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, LibraryArguments& a) {
                 // With no verb, a.verb stays "list".
                 CLI::App& list = g.Verb(sub, "list", "the presets", &a.verb);
                 CLI::App& find = g.Verb(sub, "find", "the presets that hold TEXT", &a.verb);
                 g.Word(find, "TEXT", a.text, "part of a name, a bank or a tag", true);
                 // The filters are also taken on the library command itself, so "library --bank
                 // Bass" lists without saying list.
                 for (CLI::App* lists : {&sub, &list, &find}) {
                     g.offers[lists->add_option("--bank", a.bank, "only this bank")
                                  ->type_name("BANK")] = kBankNames;
                     g.Valued(*lists, "--tag", a.tag, "only presets with this tag", "TAG",
                              kTagNames);
                     lists->add_flag("--favourites", a.favourites, "only the starred ones");
                     lists->add_flag("--newest", a.newest, "newest first");
                 }
                 for (const char* verb : {"tag", "untag"}) {
                     CLI::App& marks = g.Verb(sub, verb,
                                              std::string(verb) == "tag" ? "add tags to PRESET"
                                                                         : "take tags from PRESET",
                                              &a.verb);
                     g.Word(marks, "PRESET", a.preset, "a preset's name", true, kPresetNames);
                     // tag and untag take one tag or more, all kept in a.tags.
                     g.offers[marks.add_option("TAG", a.tags, "one tag or more")
                                  ->required()
                                  ->type_name("")] = kTagNames;
                 }
                 for (const char* verb : {"star", "unstar"}) {
                     CLI::App& star =
                         g.Verb(sub, verb,
                                std::string(verb) == "star" ? "mark PRESET a favourite"
                                                            : "take PRESET's star away",
                                &a.verb);
                     g.Word(star, "PRESET", a.preset, "a preset's name", true, kPresetNames);
                 }
                 // Three verbs built alike: the preset, then a second word held in a.target, the
                 // new name or the bank.
                 for (const auto& [verb, summary, word, help] :
                      std::vector<std::array<const char*, 4>>{
                          {"rename", "give PRESET a new name (its setlists follow)", "NEW",
                           "the new name"},
                          {"move", "move PRESET to a bank (its setlists follow)", "BANK",
                           "a bank of the library; \"\" for the Preset folder itself"},
                          {"copy", "copy PRESET under a new name", "NEW", "the copy's name"}}) {
                     CLI::App& manage = g.Verb(sub, verb, summary, &a.verb);
                     g.Word(manage, "PRESET", a.preset, "a preset's name", true, kPresetNames);
                     g.Word(manage, word, a.target, help, true,
                            std::string(verb) == "move" ? kBankNames : Offer{});
                 }
                 CLI::App& trash = g.Verb(sub, "delete", "move PRESET to the trash", &a.verb);
                 g.Word(trash, "PRESET", a.preset, "a preset's name", true, kPresetNames);
                 CLI::App& back =
                     g.Verb(sub, "restore", "bring PRESET back from the trash", &a.verb);
                 // No offer: a deleted preset is not among the library's names.
                 g.Word(back, "PRESET", a.preset, "a preset deleted here", true);
                 CLI::App& names =
                     g.Verb(sub, "names", "the names a shell completes, one a line", &a.verb);
                 // KIND must be one of the four words; a shell's completion script asks for it.
                 g.Word(names, "KIND", a.text, "presets, banks, tags or setlists", true,
                        Offer{{"presets", "banks", "tags", "setlists"}})
                     ->check(CLI::IsMember({"presets", "banks", "tags", "setlists"}));
             },
         .check =
             [](LibraryArguments& a) {
                 // A new name or a bank is a name alone: a slip in it is the user's.
                 const bool named = a.verb == "rename" || a.verb == "copy" ||
                                    (a.verb == "move" && !a.target.empty());
                 return named ? PresetLibrary::RefusedName(a.target) : std::string();
             },
         .run =
             [](Context& context, LibraryArguments& a) {
                 PresetLibrary& library = context.session().Library();
                 // A damaged library.json is a remark, said beside the output (JSON too).
                 if (const std::string notice = library.Refresh(); !notice.empty()) {
                     context.dialogs().ShowMessage(notice, MessageKind::Warning);
                 }
                 std::string text;
                 if (a.verb == "names") {
                     std::vector<std::string> names;
                     if (a.text == "presets") {
                         // Names are counted without regard to case.
                         std::map<std::string, int> seen;
                         for (const LibraryEntry& entry : library.Entries()) {
                             ++seen[Lower(entry.name)];
                         }
                         // A name two banks share is offered with its bank.
                         for (const LibraryEntry& entry : library.Entries()) {
                             // A name found in more than one place gets its bank: "Deep Sub" in
                             // the banks Bass and Lead is offered as "Bass/Deep Sub" and
                             // "Lead/Deep Sub". A duplicate at the top level, with no bank, stays
                             // plain.
                             names.push_back(seen[Lower(entry.name)] > 1 && !entry.bank.empty()
                                                 ? entry.bank + "/" + entry.name
                                                 : entry.name);
                         }
                     } else if (a.text == "banks") {
                         names = library.Banks();
                     } else if (a.text == "tags") {
                         names = library.Tags();
                     } else {
                         names = context.session().Setlists().Names();
                     }
                     for (const std::string& name : names) {
                         text += name + "\n";
                     }
                     return Done(QJsonObject{{"names", Strings(names)}}, text);
                 }
                 if (a.verb == "list" || a.verb == "find") {
                     // list and find share the query; list's text is empty, so it filters by
                     // nothing.
                     const std::vector<const LibraryEntry*> found =
                         library.Find({.text = a.text,
                                       .bank = a.bank,
                                       .tag = a.tag,
                                       .favouritesOnly = a.favourites,
                                       .order = a.newest ? LibraryQuery::Order::NewestFirst
                                                         : LibraryQuery::Order::Name});
                     QJsonArray presets;
                     for (const LibraryEntry* entry : found) {
                         const std::string name =
                             entry->bank.empty() ? entry->name : entry->bank + "/" + entry->name;
                         std::string tags;
                         for (const std::string& tag : entry->tags) {
                             tags += (tags.empty() ? "" : ", ") + tag;
                         }
                         // A favourite starts with "* ", the rest with two spaces, so the names
                         // line up; tags follow in brackets.
                         text += std::string(entry->favourite ? "* " : "  ") + name +
                                 (tags.empty() ? "" : "  [" + tags + "]") + "\n";
                         presets.append(QJsonObject{
                             {"name", Q(entry->name)},
                             {"bank", Q(entry->bank)},
                             {"file",
                              QString::fromStdU16String(library.FullPath(*entry).u16string())},
                             {"modified", QDateTime::fromMSecsSinceEpoch(entry->modifiedMs, Qt::UTC)
                                              .toString(Qt::ISODateWithMs)},
                             {"tags", Strings(entry->tags)},
                             {"favourite", entry->favourite}});
                     }
                     if (found.empty()) {
                         // An empty library says which folder is empty; a library with presets but
                         // no match says so instead.
                         text += library.Entries().empty()
                                     ? "No presets in " + library.Folder().string() + "\n"
                                     : "No preset matches\n";
                     }
                     return Done(QJsonObject{{"presets", presets}}, text);
                 }
                 if (a.verb == "rename" || a.verb == "move" || a.verb == "copy" ||
                     a.verb == "delete" || a.verb == "restore") {
                     return ManagePreset(context, a);
                 }
                 // tag, untag, star and unstar act on the preset the name resolves to.
                 const Result<const LibraryEntry*> entry = library.Resolve(a.preset);
                 if (!entry) {
                     return Failed(entry.reason);
                 }
                 const std::string path = entry.value->path;
                 const Result<> done = a.verb == "tag"     ? library.Tag(path, a.tags)
                                       : a.verb == "untag" ? library.Untag(path, a.tags)
                                                           : library.Star(path, a.verb == "star");
                 if (!done) {
                     return Failed(done.reason);
                 }
                 // Resolved again after the change, so the output shows the tags and star as they
                 // now are.
                 const LibraryEntry& now = *library.Resolve(path).value;
                 std::string tags;
                 for (const std::string& tag : now.tags) {
                     tags += (tags.empty() ? "" : ", ") + tag;
                 }
                 return Done(QJsonObject{{"name", Q(now.name)},
                                         {"bank", Q(now.bank)},
                                         {"tags", Strings(now.tags)},
                                         {"favourite", now.favourite}},
                             text + (now.favourite ? "* " : "") + path.substr(0, path.size() - 4) +
                                 (tags.empty() ? "" : "  [" + tags + "]") + "\n");
             }}));
    table.push_back(Make<DiffArguments>(
        "diff", "the parameters that differ between two states",
        "Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a\n"
        "backup or a history entry. Prints each parameter that differs, raw and in the control's\n"
        "terms. Exit status, as diff's: 0 the same, 1 they differ, 2 trouble (a side that cannot\n"
        "be read, or a usage error).",
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, DiffArguments& a) {
                 // Each side is offered "pedal" and file names.
                 const Offer side{{"pedal"}, true};
                 g.Word(sub, "A", a.a, "pedal, or a preset, backup or history file", true, side);
                 g.Word(sub, "B", a.b, "pedal, or a preset, backup or history file", true, side);
             },
         .prepare = [](Context&, DiffArguments& a) -> std::optional<Outcome> {
             // The first side that fails ends the command, so the second is not read.
             std::optional<Outcome> failed = ReadSide(a.a, a.values[0]);
             return failed ? failed : ReadSide(a.b, a.values[1]);
         },
         .run =
             [](Context& context, DiffArguments& a) {
                 for (std::size_t side = 0; side < 2; ++side) {
                     // Pedal sides are filled only now, after the pedal has been read.
                     if ((side == 0 ? a.a : a.b) == "pedal") {
                         a.values[side] = context.session().state().parameters.Values();
                     }
                 }
                 std::string text;
                 QJsonArray parameters;
                 for (std::size_t slot = 0; slot < parameterCount; ++slot) {
                     const std::uint32_t first = a.values[0][slot];
                     const std::uint32_t second = a.values[1][slot];
                     // Equal values are left out; the output lists only the slots that differ.
                     if (first == second) {
                         continue;
                     }
                     text += std::string(parameterTable[slot].name) + ": 0x" + HexField(first, 8) +
                             " (" + ValueInControlTerms(slot, first) + ") | 0x" +
                             HexField(second, 8) + " (" + ValueInControlTerms(slot, second) + ")\n";
                     parameters.append(QJsonObject{{"slot", static_cast<int>(slot)},
                                                   {"name", parameterTable[slot].name},
                                                   {"a", ValueJson(slot, first)},
                                                   {"b", ValueJson(slot, second)}});
                 }
                 Outcome outcome = Done(QJsonObject{{"a", Q(a.a)},
                                                    {"b", Q(a.b)},
                                                    {"equal", parameters.isEmpty()},
                                                    {"parameters", parameters}},
                                        text);
                 // As diff exits: 0 when nothing differs, 1 when something does.
                 outcome.status = parameters.isEmpty() ? kDone : kFailed;
                 return outcome;
             },
         // As diff: 2 when a side cannot be read.
         .unopened = kUsage}));
    table.push_back(Make<TextArguments>(
        "completion", "the completion script for a shell",
        "Prints the completion script for bash, zsh or fish, as the package installs it:\n"
        "source <(corvid-cli completion bash).",
        {.needs = Needs::Nothing,
         .bind =
             [](Grammar& g, CLI::App& sub, TextArguments& a) {
                 // Only bash, zsh or fish pass.
                 g.Word(sub, "SHELL", a.text, "bash, zsh or fish", true, {{"bash", "zsh", "fish"}})
                     ->check(CLI::IsMember({"bash", "zsh", "fish"}));
             },
         .run =
             [](Context&, TextArguments& a) {
                 Outcome script = Done({}, CompletionScript(a.text));
                 // The script goes straight to standard output, and printed says so.
                 std::fwrite(script.text.data(), 1, script.text.size(), stdout);
                 script.printed = true;
                 return script;
             }}));
    return table;
}

const std::vector<Command>& Table() {
    // Built once, on first use, and shared by every parse and by the completion writers.
    static const std::vector<Command> table = MakeTable();
    return table;
}

// The whole grammar of one parse: the global options and every command's.
struct Parser {
    // One grammar per parse: each Parser binds new Entries.
    Grammar g;
    // Every command's Entry, by name; only the chosen one is run.
    std::map<std::string, std::shared_ptr<Bound>> bound;
    // Every command's check, by name; only the chosen one is called, after parsing.
    std::map<std::string, std::function<void()>> checks;
    // Written by whichever check runs; empty means the words were fine.
    std::string problem;
    // Kept to ask afterwards whether --emulator was given at all, with or without its value.
    CLI::Option* emulator = nullptr;

    explicit Parser(Options& options) {
        CLI::App& app = g.app;
        // Global options are read after the command too ("info --json").
        app.fallthrough();
        // Words the grammar does not take are kept in remaining() instead of raising, so
        // ParseCommandLine can say which one was wrong.
        app.allow_extras();
        // At most one command; none is allowed here and reported after parsing.
        app.require_subcommand(0, 1);
        app.set_help_flag("-h,--help", "this text; COMMAND --help tells about one command");
        app.set_version_flag("-V,--version", "corvid-cli " + ReleaseVersion(),
                             "the editor's version");
        // Every --port given is kept, each a path to list as one more pedal.
        CLI::Option* ports =
            app.add_option("--port", options.ports,
                           "list the serial port PATH as one more pedal (repeatable)")
                ->type_name("PATH")
                ->take_all();
        g.offers[ports] = kFiles;
        // The value is optional, so "--emulator" alone and "--emulator bootloader" both pass.
        emulator = app.add_option("--emulator", g.emulator,
                                  "use the built-in emulated pedal (in its bootloader); it starts "
                                  "afresh every run")
                       ->expected(0, 1)
                       ->type_name("[bootloader]")
                       ->check(CLI::Validator(
                           [](const std::string& mode) {
                               return mode == "bootloader"
                                          ? std::string()
                                          : "only bootloader may follow, not " + mode;
                           },
                           ""));
        g.offers[emulator] = {{"bootloader"}};
        app.add_flag("--json", options.json, "print the result as JSON");
        app.add_flag("-v,--verbose", options.verbose, "print the debug console's lines on stderr");
        app.add_flag("-q,--quiet", options.quiet, "no progress bars");
        app.footer("Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage.");
        // The left column of help is 26 characters wide; the relabelling shows "COMMAND" for
        // subcommands and hides the required and type markers.
        app.get_formatter()->column_width(26);
        app.get_formatter()->label("SUBCOMMAND", "COMMAND");
        app.get_formatter()->label("OPTIONS", "OPTIONS");
        app.get_formatter()->label("REQUIRED", "");
        app.get_formatter()->label("TEXT", "");
        // Each command becomes a subcommand with its own help flag and its long help as the
        // footer, and is bound at once.
        for (const Command& command : Table()) {
            CLI::App* sub = app.add_subcommand(command.name, command.summary);
            sub->group("Commands");
            sub->set_help_flag("-h,--help", "this text");
            sub->footer(command.help);
            bound[command.name] = command.bind(g, *sub, problem, checks[command.name]);
        }
    }
};

} // namespace

std::string Lower(std::string text) {
    // Each char goes through unsigned char before tolower, since passing a negative char value is
    // undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::pair<std::string, std::string>> CommandSummaries() {
    // The name and summary of every command, in table order.
    std::vector<std::pair<std::string, std::string>> summaries;
    for (const Command& command : Table()) {
        summaries.emplace_back(command.name, command.summary);
    }
    return summaries;
}

std::string Closest(const std::string& word, const std::vector<std::string>& candidates) {
    // Edit distance: a letter added, dropped or changed counts one.
    const auto distance = [](const std::string& a, const std::string& b) {
        // One row of the edit-distance table: row[j] is the distance from a's first i letters to
        // b's first j; diagonal keeps the previous row's value at j - 1. For example "stor"
        // against "store" ends at 1.
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j) {
            row[j] = j;
        }
        for (std::size_t i = 1; i <= a.size(); ++i) {
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t above = row[j];
                row[j] = std::min(
                    {row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    // Both words are lowered, so case never counts. A tie keeps the first candidate, since only a
    // strictly smaller distance replaces it.
    std::string closest;
    std::size_t best = std::string::npos;
    for (const std::string& candidate : candidates) {
        const std::size_t d = distance(Lower(word), Lower(candidate));
        if (d < best) {
            best = d;
            closest = candidate;
        }
    }
    // Only a near miss is worth naming.
    return best <= std::max<std::size_t>(2, closest.size() / 3) ? closest : std::string();
}

std::string ClosestCommand(const std::string& word) {
    // Every command's name, in table order, as candidates.
    std::vector<std::string> names;
    for (const Command& command : Table()) {
        names.push_back(command.name);
    }
    return Closest(word, names);
}

CommandLine ParseCommandLine(const std::vector<std::string>& given) {
    // The result's action, problem and text say whether to print, report a usage error or run the
    // bound command.
    CommandLine line;
    // One line and where to look, rather than the whole help for a slip of the keyboard.
    const auto slip = [&line](const std::string& problem, const std::string& command) {
        // Every slip is a usage error whose text points at the help of the command it concerns, or
        // the general help.
        line.action = CommandLine::Action::Usage;
        line.problem =
            problem + "; see corvid-cli " + (command.empty() ? "" : command + " ") + "--help";
        line.text = "corvid-cli: " + line.problem + "\n";
        return line;
    };
    // Whether a word is a command's name, compared exactly.
    const auto known = [](const std::string& word) {
        const auto& table = Table();
        return std::any_of(table.begin(), table.end(),
                           [&](const Command& command) { return command.name == word; });
    };
    // "--" before the command ends the global options; the library takes "--" only as the
    // start of a command's own words, so it is dropped here when a command follows it.
    std::vector<std::string> words = given;
    // For example "--json -- info" loses its "--" and parses as "--json info"; a "--" that is
    // last, or not followed by a command, is kept.
    if (const auto marker = std::find(words.begin(), words.end(), "--");
        marker != words.end() && marker + 1 != words.end() && known(*(marker + 1))) {
        words.erase(marker);
    }
    // A "--" that stays means later words are a command's own, so one starting with a dash is not
    // an unknown option.
    const bool marked = std::find(words.begin(), words.end(), "--") != words.end();
    // The command's place: the first word that is neither an option nor an option's value.
    std::size_t at = 0;
    // --port and "--emulator bootloader" skip their value word: "--port /dev/a info" puts the
    // command at index 2. Other options count one word.
    while (at < words.size() && words[at].starts_with('-') && words[at] != "--") {
        at += words[at] == "--port" || (words[at] == "--emulator" && at + 1 < words.size() &&
                                        words[at + 1] == "bootloader")
                  ? 2
                  : 1;
    }
    // "help" and "help COMMAND" as the --help of either.
    if (at < words.size() && words[at] == "help") {
        // "help set" becomes "set --help"; "help" alone becomes "--help".
        words.erase(words.begin() + static_cast<long>(at));
        words.insert(words.begin() + static_cast<long>(std::min(at + 1, words.size())), "--help");
    }
    // A mistyped command is said as one, also where --emulator (which takes "bootloader" or
    // nothing) or --port (which takes every path up to a command) would swallow it.
    if (at < words.size() && !known(words[at]) && !words[at].starts_with('-') &&
        std::none_of(words.begin() + static_cast<long>(at) + 1, words.end(), known)) {
        const std::string closest = ClosestCommand(words[at]);
        return slip("unknown command " + words[at] +
                        (closest.empty() ? std::string() : " (did you mean " + closest + "?)"),
                    {});
    }

    // The global options are bound straight into the result's options.
    Parser parser(line.options);
    CLI::App& app = parser.g.app;
    // The library wants the words last first, as it pops them.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    std::string command;
    std::string verb;
    // Walks the subcommands the parse chose, keeping the last name at each level: "preset save"
    // gives command "preset" and verb "save".
    const auto chosen = [&] {
        for (CLI::App* sub : app.get_subcommands()) {
            command = sub->get_name();
            for (CLI::App* inner : sub->get_subcommands()) {
                verb = inner->get_name();
            }
        }
        return command + (verb.empty() ? "" : " " + verb);
    };
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        line.action = CommandLine::Action::Print;
        line.text = app.help();
        return line;
    } catch (const CLI::CallForVersion& version) {
        line.action = CommandLine::Action::Print;
        line.text = std::string(version.what()) + "\n";
        return line;
    } catch (const CLI::ParseError& error) {
        // A parse error is said with the command and verb reached so far.
        return slip(error.what(), chosen());
    }
    const std::string where = chosen();
    // Counted, so "--emulator" with no value still turns the emulator on; the value only chooses
    // the bootloader.
    line.options.emulator = parser.emulator->count() > 0;
    line.options.inBootloader = parser.g.emulator == "bootloader";
    std::vector<std::string> extras = app.remaining();
    // A "--" that reached the extras is not a word the user meant.
    std::erase(extras, "--");
    if (!extras.empty()) {
        const std::string& extra = extras.front();
        // Only the first extra is reported: a dash word becomes an unknown option unless "--" came
        // before it; "-" alone is a word.
        if (extra.starts_with('-') && extra != "-" && !marked) {
            return slip("unknown option " + extra, command);
        }
        // Words left over with no command chosen are a command that was not known.
        if (command.empty()) {
            const std::string closest = ClosestCommand(extra);
            return slip("unknown command " + extra +
                            (closest.empty() ? std::string() : " (did you mean " + closest + "?)"),
                        {});
        }
        return slip(command + " does not take " + extra, command);
    }
    // Checked after parsing, since each option alone is valid.
    if (line.options.emulator && !line.options.ports.empty()) {
        return slip("--emulator and --port exclude each other", {});
    }
    if (command.empty()) {
        // No command is a usage error that prints the whole help, unlike a slip's one line.
        line.action = CommandLine::Action::Usage;
        line.problem = "no command";
        line.text = "corvid-cli: no command\n" + app.help();
        return line;
    }
    // The chosen command's check turns its words into values; a problem points at the help of its
    // verb.
    parser.checks.at(command)();
    if (!parser.problem.empty()) {
        return slip(parser.problem, where);
    }
    line.command = command;
    line.bound = parser.bound.at(command);
    return line;
}

// ---- The completion scripts, written from the grammar.

namespace {

std::string Joined(const std::vector<std::string>& words, const char* between = " ") {
    // Words joined by the separator, with none before the first: {"a", "b"} with " | " gives "a |
    // b".
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : between) + word;
    }
    return joined;
}

// An option's names as typed: "-o --output".
std::vector<std::string> Names(const CLI::Option& option) {
    // Short names first, then long ones: "-o --output". A positional word has neither, so it
    // yields an empty list.
    std::vector<std::string> names;
    for (const std::string& name : option.get_snames()) {
        names.push_back("-" + name);
    }
    for (const std::string& name : option.get_lnames()) {
        names.push_back("--" + name);
    }
    return names;
}

// A command's level: its options, its words in order, and its verbs.
struct Level {
    // Empty for the top level, else the command and verbs joined by spaces.
    std::string key; // "set", "preset save"
    // Named options of this level only; a positional word goes in words instead.
    std::vector<const CLI::Option*> options;
    std::vector<const CLI::Option*> words;
    std::vector<const CLI::App*> verbs;
};

std::vector<Level> Levels(const CLI::App& app) {
    // Depth first, each level before its verbs, so levels.front() is the top level with the global
    // options, and a command precedes its verbs.
    std::vector<Level> levels;
    const std::function<void(const CLI::App&, const std::string&)> walk =
        [&](const CLI::App& at, const std::string& key) {
            Level level{key, {}, {}, {}};
            for (const CLI::Option* option : at.get_options()) {
                if (option->get_positional()) {
                    level.words.push_back(option);
                } else if (!Names(*option).empty()) {
                    level.options.push_back(option);
                }
            }
            // The empty filter keeps every subcommand.
            for (const CLI::App* sub : at.get_subcommands({})) {
                level.verbs.push_back(sub);
            }
            levels.push_back(level);
            for (const CLI::App* sub : level.verbs) {
                walk(*sub, (key.empty() ? "" : key + " ") + sub->get_name());
            }
        };
    walk(app, "");
    return levels;
}

std::string Bash(const Grammar& g) {
    const std::vector<Level> levels = Levels(g.app);
    // Every option name that takes a value, sorted and without repeats, so the generated loop can
    // skip the value word after it.
    std::vector<std::string> valued;
    for (const Level& level : levels) {
        for (const CLI::Option* option : level.options) {
            if (option->get_expected_min() > 0) {
                for (const std::string& name : Names(*option)) {
                    valued.push_back(name);
                }
            }
        }
    }
    std::sort(valued.begin(), valued.end());
    valued.erase(std::unique(valued.begin(), valued.end()), valued.end());
    // A completion function that finds the command and the place of the word being completed, then
    // offers the option names, fixed words, file names or the library's names recorded in the
    // grammar's offers.
    std::string out =
        "# bash completion for corvid-cli (corvid-cli completion bash)   -*- shell-script -*-\n\n"
        "# The library's names of a kind (presets, banks, tags, setlists), one a line.\n"
        "_corvid_cli_names() {\n"
        "    local IFS=$'\\n'\n"
        "    COMPREPLY+=($(compgen -W \"$(corvid-cli library names \"$1\" 2>/dev/null)\" -- "
        "\"$cur\"))\n"
        "}\n\n"
        "_corvid_cli() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
        "    local key=\"\" position=0 i word words=\"\" files=\"\" names=\"\"\n"
        "    # The options that take a value, with what they offer.\n"
        "    case $prev in\n";
    std::set<std::string> said;
    for (const Level& level : levels) {
        for (const CLI::Option* option : level.options) {
            // An option with no recorded offer gets an empty one: its value is completed with
            // nothing.
            const Offer& offer = g.offers.count(option) ? g.offers.at(option) : Offer{};
            // Each set of option names is written once; where several commands share the same
            // names, the first one met decides what is offered.
            if (option->get_expected_min() > 0 && said.insert(Joined(Names(*option))).second) {
                out +=
                    "    " + Joined(Names(*option), " | ") + ")\n        " +
                    (offer.files ? "COMPREPLY=($(compgen -f -- \"$cur\"))\n        " : "") +
                    (offer.names.empty() ? "" : "_corvid_cli_names " + offer.names + "\n        ") +
                    "return ;;\n";
            }
        }
    }
    out += "    esac\n"
           "    # The command, its verb and the place of the word being completed.\n"
           "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
           "        word=${COMP_WORDS[i]}\n"
           "        case $word in\n"
           "        " +
           Joined(valued, " | ") +
           ") ((i++)) ;;\n"
           "        -*) ;;\n"
           "        *)\n"
           "            [ \"${COMP_WORDS[i - 1]}\" = --emulator ] && [ \"$word\" = bootloader ] "
           "&& continue\n"
           "            case \"${key:-_}:$position\" in\n";
    // Only levels with verbs appear here; a verb word moves the key one level deeper and restarts
    // the position at 0. The top level's key is written "_", as "${key:-_}" turns an empty key
    // into it.
    for (const Level& level : levels) {
        if (!level.verbs.empty()) {
            std::vector<std::string> names;
            for (const CLI::App* verb : level.verbs) {
                names.push_back(verb->get_name());
            }
            out += "            \"" + (level.key.empty() ? "_" : level.key) + ":0\")\n" +
                   "                case $word in " + Joined(names, " | ") +
                   ") key=\"${key:+$key }$word\" position=0; continue ;; esac ;;\n";
        }
    }
    out += "            esac\n"
           "            ((position++))\n"
           "            ;;\n"
           "        esac\n"
           "    done\n"
           "    if [[ $cur == -* && ! $cur =~ ^-[0-9] ]]; then\n"
           "        case $key in\n";
    // For every level, the dash words offered when the word begins with a dash.
    for (const Level& level : levels) {
        // A command takes the global options too; each name once.
        std::vector<std::string> names;
        // The top level's options first, then the level's own, each name once.
        for (const Level* at : {&levels.front(), &level}) {
            for (const CLI::Option* option : at->options) {
                for (const std::string& name : Names(*option)) {
                    if (std::find(names.begin(), names.end(), name) == names.end()) {
                        names.push_back(name);
                    }
                }
            }
        }
        out += "        \"" + level.key + "\") words=\"" + Joined(names) + "\" ;;\n";
    }
    out += "        esac\n"
           "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case \"$key:$position\" in\n";
    // A level with verbs offers them at position 0 and nothing else; a level without verbs gets
    // one case per word that has an offer.
    for (const Level& level : levels) {
        std::vector<std::string> verbs;
        for (const CLI::App* verb : level.verbs) {
            verbs.push_back(verb->get_name());
        }
        if (!verbs.empty()) {
            out += "    \"" + level.key + ":0\") words=\"" + Joined(verbs) + "\" ;;\n";
            continue;
        }
        for (std::size_t at = 0; at < level.words.size(); ++at) {
            const Offer& offer =
                g.offers.count(level.words[at]) ? g.offers.at(level.words[at]) : Offer{};
            // A word with no offer gets no case, so nothing is completed for it.
            if (offer.words.empty() && !offer.files && offer.names.empty()) {
                continue;
            }
            // A word taken many times ("note-cut A2 B2") is offered at every place after.
            const std::string place =
                level.words[at]->get_expected_max() > 1 ? "\"*" : std::to_string(at) + "\"";
            out += "    \"" + level.key + ":" + place + ") words=\"" + Joined(offer.words) + "\"" +
                   (offer.files ? " files=1" : "") +
                   (offer.names.empty() ? "" : " names=" + offer.names) + " ;;\n";
        }
    }
    out += "    esac\n"
           "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
           "    [ -n \"$files\" ] && COMPREPLY+=($(compgen -f -- \"$cur\"))\n"
           "    [ -n \"$names\" ] && _corvid_cli_names \"$names\"\n"
           "    return 0\n"
           "}\n"
           "complete -o filenames -F _corvid_cli corvid-cli\n";
    return out;
}

// zsh's and fish's texts quote with single quotes.
std::string Quoted(const std::string& text) {
    // Each single quote becomes '\'' so the text stays inside single quotes: "it's" becomes
    // "it'\''s".
    std::string quoted;
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted;
}

std::string Zsh(const Grammar& g) {
    const std::vector<Level> levels = Levels(g.app);
    // The value spec for zsh: a names kind runs the helper (and files too when offered), files
    // alone are _files, and fixed words are a list, followed by a file spec when files are offered
    // too.
    const auto offered = [&g](const CLI::Option* option) {
        const Offer& offer = g.offers.count(option) ? g.offers.at(option) : Offer{};
        if (!offer.names.empty()) {
            return "{_corvid_cli_names " + offer.names + (offer.files ? "; _files}" : "}");
        }
        return offer.files && offer.words.empty()
                   ? std::string("_files")
                   : "(" + Joined(offer.words) + ")" + (offer.files ? "' '*:file:_files" : "");
    };
    std::string out = "#compdef corvid-cli\n"
                      "# zsh completion for corvid-cli (corvid-cli completion zsh).\n\n"
                      "# The library's names of a kind (presets, banks, tags, setlists).\n"
                      "_corvid_cli_names() {\n"
                      "    local -a names\n"
                      "    names=(${(f)\"$(corvid-cli library names $1 2>/dev/null)\"})\n"
                      "    compadd -a names\n"
                      "}\n\n";
    for (const Level& level : levels) {
        // One function per level, named from the key with spaces and dashes made underscores:
        // "preset save" gives _corvid_cli_preset_save.
        std::string name = "_corvid_cli" + (level.key.empty() ? "" : "_" + level.key);
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        out += name + "() {\n    _arguments -C";
        for (const CLI::Option* option : level.options) {
            const std::vector<std::string> names = Names(*option);
            const std::string what = Quoted(option->get_description());
            for (const std::string& each : names) {
                // Each name of an option is its own entry; an option taking a value adds a value
                // spec.
                out += " \\\n        '" + each + "[" + what + "]" +
                       (option->get_expected_min() > 0 ? ":value:" + offered(option) : "") + "'";
            }
        }
        for (std::size_t at = 0; at < level.words.size(); ++at) {
            // A word taken many times is "*", the rest numbered from 1.
            out += " \\\n        '" +
                   (level.words[at]->get_expected_max() > 1 ? "*" : std::to_string(at + 1)) + ":" +
                   Lower(level.words[at]->get_name()) + ":" + offered(level.words[at]) + "'";
        }
        if (!level.verbs.empty()) {
            // With verbs, the first word is the verb and the rest go to that verb's own function.
            out += " \\\n        '1:command:->command' '*::argument:->argument'\n"
                   "    case $state in\n    command)\n        local -a commands=(\n";
            for (const CLI::App* verb : level.verbs) {
                out += "            '" + verb->get_name() + ":" + Quoted(verb->get_description()) +
                       "'\n";
            }
            out += "        )\n        _describe -t commands command commands ;;\n"
                   "    argument)\n        case $line[1] in\n";
            for (const CLI::App* verb : level.verbs) {
                // Built as the function of that level is named, so the call matches the definition
                // written for it.
                std::string inner = name + "_" + verb->get_name();
                std::replace(inner.begin(), inner.end(), '-', '_');
                out += "        " + verb->get_name() + ") " + inner + " ;;\n";
            }
            out += "        esac ;;\n    esac";
        }
        out += "\n}\n";
    }
    // The script ends by calling the top level's function with the command line's words.
    out += "\n_corvid_cli \"$@\"\n";
    return out;
}

std::string Fish(const Grammar& g) {
    const std::vector<Level> levels = Levels(g.app);
    // File names are turned off for every case; only options and words that offer files turn them
    // on again.
    std::string out = "# fish completion for corvid-cli (corvid-cli completion fish).\n\n"
                      "complete -c corvid-cli -f\n";
    std::vector<std::string> commands;
    for (const CLI::App* sub : levels.front().verbs) {
        commands.push_back(sub->get_name());
    }
    for (const Level& level : levels) {
        // The top level applies while no command has been seen; any other level applies once the
        // last word of its key has been seen.
        const std::string seen =
            level.key.empty()
                ? "not __fish_seen_subcommand_from " + Joined(commands)
                : "__fish_seen_subcommand_from " + level.key.substr(level.key.rfind(' ') + 1);
        const std::string head = "complete -c corvid-cli -n '" + seen + "'";
        for (const CLI::Option* option : level.options) {
            const Offer& offer = g.offers.count(option) ? g.offers.at(option) : Offer{};
            std::string line = head;
            for (const std::string& name : option->get_snames()) {
                line += " -s " + name;
            }
            for (const std::string& name : option->get_lnames()) {
                line += " -l " + name;
            }
            if (option->get_expected_min() > 0) {
                // An option taking a value needs it: a file-valued one completes files, the others
                // offer no files.
                line += offer.files ? " -r -F" : " -x";
            }
            if (!offer.names.empty()) {
                line += " -a '(corvid-cli library names " + offer.names + " 2>/dev/null)'";
            }
            out += line + " -d '" + Quoted(option->get_description()) + "'\n";
        }
        for (const CLI::App* verb : level.verbs) {
            // Each verb is offered with its description.
            out += head + " -a " + verb->get_name() + " -d '" + Quoted(verb->get_description()) +
                   "'\n";
        }
        for (const CLI::Option* word : level.words) {
            const Offer& offer = g.offers.count(word) ? g.offers.at(word) : Offer{};
            // Fixed words and files go in one line; names from the library get a line of their
            // own.
            if (!offer.words.empty() || offer.files) {
                out += head + (offer.words.empty() ? "" : " -a '" + Joined(offer.words) + "'") +
                       (offer.files ? " -F" : "") + "\n";
            }
            if (!offer.names.empty()) {
                out += head + " -a '(corvid-cli library names " + offer.names + " 2>/dev/null)'\n";
            }
        }
    }
    return out;
}

} // namespace

std::string CompletionScript(const std::string& shell) {
    // A throwaway Options receives the bound global values; only the grammar is read.
    Options options;
    // Built exactly as for a parse, so the scripts follow the same commands, words and offers.
    const Parser parser(options);
    if (shell == "bash") {
        return Bash(parser.g);
    }
    if (shell == "zsh") {
        return Zsh(parser.g);
    }
    // Any other shell gives an empty script.
    return shell == "fish" ? Fish(parser.g) : std::string();
}

} // namespace corvid::cli
