/*
 * Builds the table of commands and the CLI11 parser over it, and turns the program's words into a
 * CommandLine: run a bound command, print help or the version, or end with a usage line.
 * ParseCommandLine first rewrites the words (a "--" before a command dropped, "help" turned into
 * --help) and catches a mistyped command before the library sees it. It then builds a Parser,
 * whose constructor adds the global options and binds each table entry to fresh arguments,
 * collecting one check per command. After parsing it turns leftover words and --emulator with
 * --port into usage lines, runs the chosen command's check and hands back its bound entry. Closest
 * supplies the "did you mean" suggestions.
 */
#include "CommandTable.h"

#include "TranslatedHelp.h"
#include "base/Text.h"
#include "preferences/Language.h"
#include "updates/VersionCheck.h"

#include <algorithm>
#include <cctype>

namespace corvid::cli {

// The status is always kDone and `printed` stays false; the driver prints `json` under --json and
// `text` otherwise.
Outcome Done(QJsonObject json, std::string text) {
    return Outcome{.status = kDone, .json = std::move(json), .text = std::move(text), .error = {}};
}

// Only the error and the status are kept; an empty error means the failure's reason has been shown
// already.
Outcome Failed(std::string error, int status) {
    return Outcome{.status = status, .json = {}, .text = {}, .error = std::move(error)};
}

// The commands, each defined in its file of commands/ (list.cpp, set-tuning.cpp ...), in the
// order corvid-cli --help lists them.
Command ListCommand();
Command DoctorCommand();
Command InfoCommand();
Command UploadCommand();
Command SetCommand();
Command StoreCommand();
Command AssignCommand();
Command FootswitchCommand();
Command TuningUploadCommand();
Command SetTuningCommand();
Command NoteCutCommand();
Command TuningFiltersCommand();
Command MidiChannelCommand();
Command PresetCommand();
Command FlashCommand();
Command VersionCommand();
Command EepromCommand();
Command CoefficientsCommand();
Command BackupCommand();
Command RestoreCommand();
Command ReportCommand();
Command SendCommand();
Command HistoryCommand();
Command SetlistCommand();
Command LibraryCommand();
Command DataCommand();
Command DiffCommand();
Command CompletionCommand();

// Built once, on the first call, so each command's function runs once; this order is the order of
// --help, of CommandSummaries and of ClosestCommand's candidates.
const std::vector<Command>& Table() {
    static const std::vector<Command> table = {
        ListCommand(),         DoctorCommand(),       InfoCommand(),    UploadCommand(),
        SetCommand(),          StoreCommand(),        AssignCommand(),  FootswitchCommand(),
        TuningUploadCommand(), SetTuningCommand(),    NoteCutCommand(), TuningFiltersCommand(),
        MidiChannelCommand(),  PresetCommand(),       FlashCommand(),   VersionCommand(),
        EepromCommand(),       CoefficientsCommand(), BackupCommand(),  RestoreCommand(),
        ReportCommand(),       SendCommand(),         HistoryCommand(), SetlistCommand(),
        LibraryCommand(),      DataCommand(),         DiffCommand(),    CompletionCommand(),
    };
    return table;
}

// Each Parser has its own CLI::App and binds every command anew, so each parse gets fresh
// arguments; the library writes the global options into `options` as it parses.
Parser::Parser(Options& options) {
    CLI::App& app = g.app;
    // Set first: the commands take their parent's.
    app.formatter(std::make_shared<TranslatedHelp>());
    // Global options are read after the command too ("info --json").
    app.fallthrough();
    // Leftover words are kept for app.remaining() rather than failing the parse, so
    // ParseCommandLine can say them in its own words.
    app.allow_extras();
    // At most one command; none is accepted here so that "no command" can be reported with the
    // full help after parsing.
    app.require_subcommand(0, 1);
    app.option_defaults()->group(Text::N("Options"));
    app.set_help_flag("-h,--help", Text::N("this text; COMMAND --help tells about one command"));
    app.set_version_flag("-V,--version", "corvid-cli " + ReleaseVersion(),
                         Text::N("the editor's version"));
    CLI::Option* ports =
        app.add_option("--port", options.ports,
                       Text::N("list the serial port PATH as one more pedal (repeatable)"))
            ->type_name("PATH")
            ->take_all();
    g.offers[ports] = kFiles;
    // expected(0, 1): --emulator alone or followed by one word, which the validator accepts only
    // as "bootloader"; count() later tells that it was given.
    emulator =
        app.add_option("--emulator", g.emulator,
                       Text::N("use the built-in emulated pedal (in its bootloader); it starts "
                               "afresh every run"))
            ->expected(0, 1)
            ->type_name("[bootloader]")
            ->check(CLI::Validator(
                [](const std::string& mode) {
                    return mode == "bootloader" ? std::string()
                                                : "only bootloader may follow, not " + mode;
                },
                ""));
    g.offers[emulator] = {{"bootloader"}};
    app.add_flag("--json", options.json, Text::N("print the result as JSON"));
    app.add_flag("-v,--verbose", options.verbose,
                 Text::N("print the debug console's lines on stderr"));
    app.add_flag("-q,--quiet", options.quiet, Text::N("no progress bars"));
    CLI::Option* language =
        app.add_option(
               "--lang", options.language,
               Text::N("speak en, it, de, fr, es or ja (default: LANG); --json is the same in all"))
            ->type_name("CODE")
            ->check(CLI::Validator(
                [](const std::string& code) {
                    return ParseLanguageChoice(code)
                               ? std::string()
                               : "no language " + code + " (en it de fr es ja)";
                },
                ""));
    g.offers[language] = {{"en", "it", "de", "fr", "es", "ja"}};
    app.footer(Text::N("Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage."));
    app.get_formatter()->column_width(26);
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.get_formatter()->label("OPTIONS", "OPTIONS");
    // The REQUIRED and TEXT labels are blanked, so the help shows no such markers beside the
    // words.
    app.get_formatter()->label("REQUIRED", "");
    app.get_formatter()->label("TEXT", "");
    app.get_formatter()->label("Usage", Translated(Text::N("Usage")));
    for (const Command& command : Table()) {
        CLI::App* sub = app.add_subcommand(command.name, command.summary);
        sub->group(Text::N("Commands"));
        sub->set_help_flag("-h,--help", Text::N("this text"));
        sub->footer(command.help);
        // The bind fills checks[name] with a closure that writes into this Parser's `problem`, so
        // a check must run while the Parser lives.
        bound[command.name] = command.bind(g, *sub, problem, checks[command.name]);
    }
}

// Each char goes through unsigned char, since std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::pair<std::string, std::string>> CommandSummaries() {
    std::vector<std::pair<std::string, std::string>> summaries;
    for (const Command& command : Table()) {
        summaries.emplace_back(command.name, command.summary);
    }
    return summaries;
}

// Levenshtein distance, case aside. Worked example: "flsh" against "flash" is 1, and the limit is
// max(2, 5 / 3) = 2, so "flash" is named; a nine-letter candidate allows 3. On a tie the earlier
// candidate wins (strict <); with no candidates `best` stays npos and the result is empty.
std::string Closest(const std::string& word, const std::vector<std::string>& candidates) {
    // Edit distance: a letter added, dropped or changed counts one.
    const auto distance = [](const std::string& a, const std::string& b) {
        std::vector<std::size_t> row(b.size() + 1);
        for (std::size_t j = 0; j <= b.size(); ++j) {
            row[j] = j;
        }
        for (std::size_t i = 1; i <= a.size(); ++i) {
            // `diagonal` carries the previous row's value at j - 1, the cost of a change or a
            // match.
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= b.size(); ++j) {
                // The old row[j] is saved before it is overwritten, to become the next column's
                // diagonal.
                const std::size_t above = row[j];
                row[j] = std::min(
                    {row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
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
    std::vector<std::string> names;
    for (const Command& command : Table()) {
        names.push_back(command.name);
    }
    return Closest(word, names);
}

// Scans up to the first "--" for "--lang CODE" or "--lang=CODE"; the first code found decides, and
// an unknown code gives the system language rather than an error, which the parser reports later.
std::string AskedLanguage(const std::vector<std::string>& words) {
    for (std::size_t n = 0; n < words.size() && words[n] != "--"; ++n) {
        std::string code;
        if (words[n] == "--lang" && n + 1 < words.size()) {
            code = words[n + 1];
        } else if (words[n].starts_with("--lang=")) {
            code = words[n].substr(7);
        }
        if (!code.empty()) {
            return ParseLanguageChoice(code).value_or(kSystemLanguage);
        }
    }
    return kSystemLanguage;
}

// Any short-flag word holding a 'v' counts ("-v", "-qv"); words after "--" are not looked at.
bool AsksVerbose(const std::vector<std::string>& words) {
    return std::any_of(
        words.begin(), std::find(words.begin(), words.end(), "--"), [](const std::string& word) {
            // -v alone or among other short flags (-qv).
            return word == "--verbose" || (word.size() > 1 && word[0] == '-' && word[1] != '-' &&
                                           word.find('v') != std::string::npos);
        });
}

namespace {

// "unknown command flsh (did you mean flash?)".
std::string UnknownCommand(const std::string& typed, const std::string& closest) {
    return closest.empty()
               ? corvid::Text::Phrase("unknown command %1", {typed})
               : corvid::Text::Phrase("unknown command %1 (did you mean %2?)", {typed, closest});
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& given) {
    CommandLine line;
    // One line and where to look, rather than the whole help for a slip of the keyboard.
    const auto slip = [&line](const std::string& problem, const std::string& command) {
        line.action = CommandLine::Action::Usage;
        line.problem = Text::Phrase(
            "%1; see %2",
            {problem, "corvid-cli " + (command.empty() ? "" : command + " ") + "--help"});
        line.text = "corvid-cli: " + line.problem + "\n";
        return line;
    };
    const auto known = [](const std::string& word) {
        const auto& table = Table();
        return std::any_of(table.begin(), table.end(),
                           [&](const Command& command) { return command.name == word; });
    };
    // "--" before the command ends the global options; the library takes "--" only as the
    // start of a command's own words, so it is dropped here when a command follows it.
    std::vector<std::string> words = given;
    // "--json -- info" becomes "--json info"; a "--" followed by anything else stays, marking the
    // start of a command's own words.
    if (const auto marker = std::find(words.begin(), words.end(), "--");
        marker != words.end() && marker + 1 != words.end() && known(*(marker + 1))) {
        words.erase(marker);
    }
    // After a "--" a word starting with '-' may be a value, so the unknown-option check below is
    // skipped.
    const bool marked = std::find(words.begin(), words.end(), "--") != words.end();
    // The command's place: the first word that is neither an option nor an option's value.
    std::size_t at = 0;
    // The scan assumes that --port and --lang take one value, and that --emulator takes the next
    // word only when it is "bootloader". Example: "--port /dev/ttyUSB0 info" puts `at` at 2.
    while (at < words.size() && words[at].starts_with('-') && words[at] != "--") {
        at += words[at] == "--port" || words[at] == "--lang" ||
                      (words[at] == "--emulator" && at + 1 < words.size() &&
                       words[at + 1] == "bootloader")
                  ? 2
                  : 1;
    }
    // "help" and "help COMMAND" as the --help of either.
    if (at < words.size() && words[at] == "help") {
        // "help set" becomes "set --help"; "help" alone becomes "--help", since min(at + 1, size)
        // is then 0.
        words.erase(words.begin() + static_cast<long>(at));
        words.insert(words.begin() + static_cast<long>(std::min(at + 1, words.size())), "--help");
    }
    // A mistyped command is said as one, also where --emulator (which takes "bootloader" or
    // nothing) or --port (which takes every path up to a command) would swallow it.
    if (at < words.size() && !known(words[at]) && !words[at].starts_with('-') &&
        std::none_of(words.begin() + static_cast<long>(at) + 1, words.end(), known)) {
        // Reached only when no later word is a known command, so "--port a b info" (where --port
        // takes "b" too) is not reported as a mistyped "b".
        const std::string closest = ClosestCommand(words[at]);
        return slip(UnknownCommand(words[at], closest), {});
    }

    Parser parser(line.options);
    CLI::App& app = parser.g.app;
    // The library wants the words last first, as it pops them.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    std::string command;
    std::string verb;
    // The last command parsed and its last verb, such as "preset save", for the hint after a usage
    // problem.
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
        // what() holds the text given to set_version_flag: "corvid-cli" and the release version.
        line.text = std::string(version.what()) + "\n";
        return line;
    } catch (const CLI::ParseError& error) {
        return slip(error.what(), chosen());
    }
    const std::string where = chosen();
    // count() is above zero for a bare --emulator too, whose value stays empty.
    line.options.emulator = parser.emulator->count() > 0;
    line.options.inBootloader = parser.g.emulator == "bootloader";
    std::vector<std::string> extras = app.remaining();
    std::erase(extras, "--");
    // Only the first leftover is reported: a dash word (but not "-", which names standard input or
    // output) as an unknown option, a word without a command as a mistyped command, otherwise as a
    // word the command does not take.
    if (!extras.empty()) {
        const std::string& extra = extras.front();
        if (extra.starts_with('-') && extra != "-" && !marked) {
            return slip(Text::Phrase("unknown option %1", {extra}), command);
        }
        if (command.empty()) {
            const std::string closest = ClosestCommand(extra);
            return slip(UnknownCommand(extra, closest), {});
        }
        return slip(Text::Phrase("%1 does not take %2", {command, extra}), command);
    }
    if (line.options.emulator && !line.options.ports.empty()) {
        return slip(Text::Phrase("--emulator and --port exclude each other"), {});
    }
    if (command.empty()) {
        line.action = CommandLine::Action::Usage;
        line.problem = Text::Phrase("no command");
        // Unlike the other usage lines, the whole help follows the problem.
        line.text = "corvid-cli: " + line.problem + "\n" + app.help();
        return line;
    }
    // at() finds every command name, since the constructor gave each table entry its check; the
    // check fills `problem` when the typed arguments are unusable.
    parser.checks.at(command)();
    if (!parser.problem.empty()) {
        return slip(parser.problem, where);
    }
    line.command = command;
    // The bound entry is shared, so it outlives the Parser; it holds its own arguments.
    line.bound = parser.bound.at(command);
    return line;
}

} // namespace corvid::cli
