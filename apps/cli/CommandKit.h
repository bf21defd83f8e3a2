#pragma once
// What every command file shares: the grammar's helpers, a command's description and how it is
// bound to one parse, the arguments several commands take, and the preludes (read a file, may a
// file be replaced, a parameter or the controls as JSON). Each command lives in commands/, one
// file a command or a command group, and is listed in the table (CommandTable.cpp).

#include "CliCommands.h"
#include "base/Text.h"
#include "presets/Backup.h"
#include "session/Session.h"

#include <CLI/CLI.hpp>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvid::cli {

// What a shell offers for a word: names, file names, or nothing (a number is typed).
struct Offer {
    std::vector<std::string> words;
    bool files = false;
    // Names asked of `corvid-cli library names KIND` as the word is completed (they change
    // with the files): "presets", "banks", "tags" or "setlists".
    std::string names = {};
};

struct Grammar {
    CLI::App app{corvid::Text::N("Talks to a Corvid MK3 pedal as the editor does."), "corvid-cli"};
    std::map<const CLI::Option*, Offer> offers;
    std::string emulator;

    // A word of the command's, in its place: its name, what it is, what a shell offers.
    CLI::Option* Word(CLI::App& sub, const std::string& name, std::string& into,
                      const std::string& text, bool required, Offer offer = {}) {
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
        offers[option] = std::move(offer);
        return option;
    }
    CLI::Option* Valued(CLI::App& sub, const std::string& names, std::string& into,
                        const std::string& text, const std::string& type, Offer offer = {}) {
        CLI::Option* option = sub.add_option(names, into, text)->type_name(type);
        offers[option] = std::move(offer);
        return option;
    }
    // A verb of a command that has them ("preset save"), recorded in `verb` when given.
    CLI::App& Verb(CLI::App& sub, const std::string& name, const std::string& summary,
                   std::string* verb = nullptr) {
        CLI::App* inner = sub.add_subcommand(name, summary)->group(corvid::Text::N("Commands"));
        if (verb != nullptr) {
            inner->callback([verb, name] { *verb = name; });
        }
        return *inner;
    }
};

std::vector<std::string> Keys(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

// One command's description, typed by its arguments A.
template <typename A> struct Definition {
    Needs needs = Needs::Nothing;
    std::function<void(Grammar&, CLI::App&, A&)> bind = nullptr;
    // After parsing: the arguments typed, or a usage problem.
    std::function<std::string(A&)> check = nullptr;
    // Before the pedal is opened (files read, questions asked): a failure ends the command.
    std::function<std::optional<Outcome>(Context&, A&)> prepare = nullptr;
    std::function<Outcome(Context&, A&)> run = nullptr;
    // The status when the pedal cannot be opened or read.
    int unopened = kFailed;
};

// A command with its arguments of type A, bound to the words of one parse.
template <typename A> class Entry final : public BoundAs<A> {
public:
    explicit Entry(const Definition<A>& definition) : definition_(definition) {}
    std::string Check() {
        return definition_.check ? definition_.check(this->args) : std::string();
    }
    Needs WhatItNeeds() const override {
        if constexpr (requires(const A& a) { a.WhatItNeeds(); }) {
            return this->args.WhatItNeeds();
        }
        return definition_.needs;
    }
    bool Yes() const override {
        if constexpr (requires(const A& a) { a.yes; }) {
            return this->args.yes;
        }
        return false;
    }
    Outcome Run(Context& context) override {
        if (definition_.prepare) {
            if (std::optional<Outcome> failed = definition_.prepare(context, this->args)) {
                return *failed;
            }
        }
        const Needs needs = WhatItNeeds();
        if ((needs == Needs::Pedal && !context.Open()) ||
            (needs == Needs::PedalRead && !context.OpenAndRead())) {
            return Failed({}, definition_.unopened);
        }
        return definition_.run(context, this->args);
    }

private:
    Definition<A> definition_;
};

// A table entry: the name and texts, and how to bind a fresh set of arguments for one parse.
struct Command {
    std::string name;
    std::string summary;
    std::string help;
    std::function<std::shared_ptr<Bound>(Grammar&, CLI::App&, std::string& problem,
                                         std::function<void()>& check)>
        bind;
};

template <typename A>
Command Make(std::string name, std::string summary, std::string help, Definition<A> definition) {
    return Command{std::move(name), std::move(summary), std::move(help),
                   [definition = std::move(definition)](
                       Grammar& grammar, CLI::App& sub, std::string& problem,
                       std::function<void()>& check) -> std::shared_ptr<Bound> {
                       auto entry = std::make_shared<Entry<A>>(definition);
                       if (definition.bind) {
                           definition.bind(grammar, sub, entry->args);
                       }
                       check = [entry, &problem] { problem = entry->Check(); };
                       return entry;
                   }};
}

struct NoArguments {};

struct TextArguments {
    std::string text;
    bool given = false;
    bool force = false;
};

struct TuningArguments {
    std::string text;
    int tuning = 1;
};

struct FileArguments {
    std::string file;
    bool yes = false;
    PedalBackup backup{};
    bool force = false;
};

// What a bare note-cut or midi-channel says when this editor never set it on this pedal.
inline constexpr const char* kNotKnownHere =
    "not known (the pedal does not report it, and this editor has not set it on this pedal)";
inline const Offer kFiles{{}, true};
inline const Offer kPresetNames{{}, false, "presets"};
inline const Offer kBankNames{{}, false, "banks"};
inline const Offer kTagNames{{}, false, "tags"};
inline const Offer kSetlistNames{{}, false, "setlists"};

// `text` for the inside of a shell's single quotes (POSIX shells, zsh and fish alike): each '
// as '\''.
std::string Quoted(const std::string& text);

// "Input Level", "input-level" and "input_level" name the same parameter.
std::string Folded(const std::string& text);

// The name a shell offers for a name with spaces ("input-level").
std::string Dashed(const std::string& name);

std::optional<std::size_t> FindParameter(const std::string& text);

// The controls by number, Roman numeral or "remote".
const std::map<std::string, std::size_t>& ControlWords();

const std::map<std::string, int>& TuningShortNames();

// A tuning by number, by the name the parameter window shows, or by a short name.
std::optional<int> ParseTuning(const std::string& text);

// "-" names standard input or output, as other tools take it.
bool IsStdio(const std::string& file);

// A file's bytes, or standard input's for "-"; nullopt with the reason.
std::optional<std::string> ReadInput(const std::string& file, qint64 limit, std::string& error);

// Writes the bytes to the file (atomically) or, for "-", to standard output.
bool WriteOutput(const std::string& file, const std::string& bytes, std::string& error);

// A file the user named is replaced only when asked to: on a terminal the user says so,
// elsewhere --force does (a usage error without). Standard output, a new file, a device or a pipe
// need nothing.
std::optional<Outcome> MayReplace(Context& context, const std::string& file, bool force);

// The option that says a file may be replaced.
void ForceFlag(CLI::App& sub, bool& force);

QString Q(const std::string& text);

QJsonObject ValueJson(std::size_t slot, std::uint32_t value);

// One parameter as every --json output names it.
QJsonObject ParameterJson(std::size_t slot, std::uint32_t value);

// The controls as the pedal reported them: the backup's fields, and the list's entry.
QJsonArray ControlsJson(const PedalState& state);

const char* PressWord(bool bypass);

QJsonObject FootswitchJson(std::uint8_t mode);

QJsonArray Strings(const std::vector<std::string>& lines);

// The TUNING word of set-tuning and tuning-filters.
std::function<void(Grammar&, CLI::App&, TuningArguments&)>
TuningWord(bool required, const char* text, std::vector<std::string> offered);

// The parameters by slot with what each takes, for set --help.
std::string ParameterList();

std::vector<std::string> ParameterWords();

// A backup checked before the pedal is opened: a bad file sends nothing. The addresses come
// from the first algorithm.
std::optional<Outcome> ReadBackup(Context& context, FileArguments& args);

Outcome Restore(Context& context, FileArguments& args);

// Today's date as the sheet's header shows it.
std::string Today();

} // namespace corvid::cli
