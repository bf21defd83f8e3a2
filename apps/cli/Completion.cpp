/*
 * Writes bash, zsh and fish completion scripts for corvid-cli from the grammar that a Parser
 * builds over default Options. Levels walks the CLI11 command tree into one Level per command,
 * keyed by its verbs in order, with named options, positional words and subcommands kept apart.
 * Each generator walks that list and looks up in the grammar's offers map what an option or word
 * offers: fixed words, files, or a kind of library name. The script fetches those names when
 * completing by running "corvid-cli library names". The root command, with the key "", is always
 * first in the list, and the bash and fish scripts read the global options and top-level verbs
 * from it.
 */
#include "CommandTable.h"

#include <functional>

namespace corvid::cli {

// ---- The completion scripts, written from the grammar.

namespace {

// The separator goes only between words, so an empty list gives "" and {"a", "b"} with " | " gives
// "a | b".
std::string Joined(const std::vector<std::string>& words, const char* between = " ") {
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : between) + word;
    }
    return joined;
}

// An option's names as typed: "-o --output".
std::vector<std::string> Names(const CLI::Option& option) {
    // Short names come first, then long ones. An option with neither gives an empty list, and
    // Levels leaves such an option out.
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
    // Empty for the root command.
    std::string key; // "set", "preset save"
    std::vector<const CLI::Option*> options;
    std::vector<const CLI::Option*> words;
    std::vector<const CLI::App*> verbs;
};

// walk is a std::function so that the lambda can call itself. Each level is pushed before its
// verbs are walked, so a parent always comes before its children and the root comes first. For
// example, key "preset" and verb "save" give the child key "preset save".
std::vector<Level> Levels(const CLI::App& app) {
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
            // An empty filter returns every subcommand.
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

// Every name of an option that takes a value, each once, sorted.
std::vector<std::string> ValuedNames(const std::vector<Level>& levels) {
    // An expected minimum above zero means the option needs a value. The same name may be declared
    // at several levels; sorting and std::unique leave each name once. The bash loop uses this
    // list to step over an option's value.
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
    return valued;
}

// bash's cases of what each command's words offer, by "key:position".
std::string BashWordCases(const Grammar& g, const std::vector<Level>& levels) {
    // A level with verbs gets only the case for its position 0, which offers the verb names, and
    // its positional words are skipped. Any other level gets one case per positional word that
    // offers something. A word that offers nothing gets no case, so the script's empty words,
    // files and names stay as they are.
    std::string out;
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
            if (offer.words.empty() && !offer.files && offer.names.empty()) {
                continue;
            }
            // A word taken many times ("note-cut A2 B2") is offered at every place after.
            const std::string place =
                level.words[at]->get_expected_max() > 1 ? "\"*" : std::to_string(at) + "\"";
            // The pattern for a word taken many times is "set:"*, with the glob outside the
            // quotes, so it matches every position. A word taken once gets "set:0" exactly.
            out += "    \"" + level.key + ":" + place + ") words=\"" + Joined(offer.words) + "\"" +
                   (offer.files ? " files=1" : "") +
                   (offer.names.empty() ? "" : " names=" + offer.names) + " ;;\n";
        }
    }
    return out;
}

std::string Bash(const Grammar& g) {
    const std::vector<Level> levels = Levels(g.app);
    const std::vector<std::string> valued = ValuedNames(levels);
    // The first case statement runs on the word before the cursor: if that word is an option that
    // takes a value, its value is completed and the function returns before the command is worked
    // out.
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
    // One option's names can recur at several levels. said keeps only the first case for each set
    // of names, since bash would never reach a repeated label.
    std::set<std::string> said;
    for (const Level& level : levels) {
        for (const CLI::Option* option : level.options) {
            const Offer& offer = g.offers.count(option) ? g.offers.at(option) : Offer{};
            if (option->get_expected_min() > 0 && said.insert(Joined(Names(*option))).second) {
                out +=
                    "    " + Joined(Names(*option), " | ") + ")\n        " +
                    (offer.files ? "COMPREPLY=($(compgen -f -- \"$cur\"))\n        " : "") +
                    (offer.words.empty() ? ""
                                         : "COMPREPLY=($(compgen -W \"" + Joined(offer.words) +
                                               "\" -- \"$cur\"))\n        ") +
                    (offer.names.empty() ? "" : "_corvid_cli_names " + offer.names + "\n        ") +
                    "return ;;\n";
            }
        }
    }
    // The loop reads the words typed so far. The value after a valued option is stepped over,
    // other dashed words are ignored, a verb name at position 0 extends key and resets position,
    // and any other word advances position. The word bootloader right after --emulator counts as
    // neither.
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
    for (const Level& level : levels) {
        if (!level.verbs.empty()) {
            std::vector<std::string> names;
            for (const CLI::App* verb : level.verbs) {
                names.push_back(verb->get_name());
            }
            // The root's key is written "_" because the loop's case tests "${key:-_}". The later
            // case on "$key:$position" does not substitute, so BashWordCases writes the root as
            // ":0".
            out += "            \"" + (level.key.empty() ? "_" : level.key) + ":0\")\n" +
                   "                case $word in " + Joined(names, " | ") +
                   ") key=\"${key:+$key }$word\" position=0; continue ;; esac ;;\n";
        }
    }
    // A word that starts with a dash, other than a negative number such as -3, is completed as an
    // option name from the command's list.
    out += "            esac\n"
           "            ((position++))\n"
           "            ;;\n"
           "        esac\n"
           "    done\n"
           "    if [[ $cur == -* && ! $cur =~ ^-[0-9] ]]; then\n"
           "        case $key in\n";
    // Each command lists the root's options before its own, with duplicates dropped in order. The
    // root level meets its own options twice and keeps each name once.
    for (const Level& level : levels) {
        // A command takes the global options too; each name once.
        std::vector<std::string> names;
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
    // Otherwise the word at the found position is completed from the words, files and names that
    // its case sets.
    out += BashWordCases(g, levels);
    out += "    esac\n"
           "    COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
           "    [ -n \"$files\" ] && COMPREPLY+=($(compgen -f -- \"$cur\"))\n"
           "    [ -n \"$names\" ] && _corvid_cli_names \"$names\"\n"
           "    return 0\n"
           "}\n"
           "complete -o filenames -F _corvid_cli corvid-cli\n";
    return out;
}

std::string Zsh(const Grammar& g) {
    const std::vector<Level> levels = Levels(g.app);
    // Builds the action part of an _arguments spec. Library names give a brace action, calling
    // _files as well when files are offered; files alone give _files; otherwise the result is a
    // list of words. For words {on, off} together with files, the result is (on off)'
    // '*:file:_files, which closes the current spec and adds a further one for files.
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
        // The key "preset save" gives the function _corvid_cli_preset_save. Dashes become
        // underscores too, since the name must match the inner name that the parent's dispatch
        // builds.
        std::string name = "_corvid_cli" + (level.key.empty() ? "" : "_" + level.key);
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        out += name + "() {\n    _arguments -C";
        for (const CLI::Option* option : level.options) {
            const std::vector<std::string> names = Names(*option);
            const std::string what = Quoted(option->get_description());
            for (const std::string& each : names) {
                // Every name of an option gets its own spec, and a valued option adds ":value:"
                // and its action.
                out += " \\\n        '" + each + "[" + what + "]" +
                       (option->get_expected_min() > 0 ? ":value:" + offered(option) : "") + "'";
            }
        }
        for (std::size_t at = 0; at < level.words.size(); ++at) {
            // _arguments numbers positional words from 1, and a word taken many times gets "*"
            // instead.
            out += " \\\n        '" +
                   (level.words[at]->get_expected_max() > 1 ? "*" : std::to_string(at + 1)) + ":" +
                   Lower(level.words[at]->get_name()) + ":" + offered(level.words[at]) + "'";
        }
        if (!level.verbs.empty()) {
            // With verbs, the first argument sets the state command, which lists the verbs with
            // their descriptions. '*::' hands the remaining words to the chosen verb's function,
            // picked by $line[1].
            out += " \\\n        '1:command:->command' '*::argument:->argument'\n"
                   "    case $state in\n    command)\n        local -a commands=(\n";
            for (const CLI::App* verb : level.verbs) {
                out += "            '" + verb->get_name() + ":" + Quoted(verb->get_description()) +
                       "'\n";
            }
            out += "        )\n        _describe -t commands command commands ;;\n"
                   "    argument)\n        case $line[1] in\n";
            for (const CLI::App* verb : level.verbs) {
                // The name is built as the child level's own function name is: the parent's name,
                // "_" and the verb, with dashes replaced.
                std::string inner = name + "_" + verb->get_name();
                std::replace(inner.begin(), inner.end(), '-', '_');
                out += "        " + verb->get_name() + ") " + inner + " ;;\n";
            }
            out += "        esac ;;\n    esac";
        }
        out += "\n}\n";
    }
    // The file is autoloaded as the #compdef function, so its body ends by calling the root
    // function.
    out += "\n_corvid_cli \"$@\"\n";
    return out;
}

std::string Fish(const Grammar& g) {
    const std::vector<Level> levels = Levels(g.app);
    // Files are switched off for every line, so they are offered only where a line adds -F.
    std::string out = "# fish completion for corvid-cli (corvid-cli completion fish).\n\n"
                      "complete -c corvid-cli -f\n";
    std::vector<std::string> commands;
    for (const CLI::App* sub : levels.front().verbs) {
        commands.push_back(sub->get_name());
    }
    for (const Level& level : levels) {
        // Root lines apply only before any top-level verb is typed. Other lines apply once the
        // last verb of their key has been seen: "preset save" gives "save". rfind returns npos for
        // a one-word key, and npos + 1 wraps to 0, so the whole key is used.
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
                // -r requires a value and -F allows files for it. -x requires a value and offers
                // no files.
                line += offer.files ? " -r -F" : " -x";
            }
            if (!offer.names.empty()) {
                line += " -a '(corvid-cli library names " + offer.names + " 2>/dev/null)'";
            }
            out += line + " -d '" + Quoted(option->get_description()) + "'\n";
        }
        for (const CLI::App* verb : level.verbs) {
            out += head + " -a " + verb->get_name() + " -d '" + Quoted(verb->get_description()) +
                   "'\n";
        }
        for (const CLI::Option* word : level.words) {
            const Offer& offer = g.offers.count(word) ? g.offers.at(word) : Offer{};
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

// A fresh Parser is built only for its grammar, over default Options. Any shell other than bash,
// zsh or fish gives an empty string.
std::string CompletionScript(const std::string& shell) {
    Options options;
    const Parser parser(options);
    if (shell == "bash") {
        return Bash(parser.g);
    }
    if (shell == "zsh") {
        return Zsh(parser.g);
    }
    return shell == "fish" ? Fish(parser.g) : std::string();
}

} // namespace corvid::cli
