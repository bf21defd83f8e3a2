#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace corvid::cli {

// The help in the language chosen: each description, group and footer is written in English
// where the command is defined and translated only as the help is printed, so what a shell's
// completion and the manual pages are made from stays English. A translated footer is wrapped
// again to the width of the English one.
class TranslatedHelp : public CLI::Formatter {
public:
    std::string make_group(std::string group, bool is_positional,
                           std::vector<const CLI::Option*> opts) const override;
    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
    std::string make_footer(const CLI::App* app) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_option_desc(const CLI::Option* opt) const override;
};

// `text` translated (itself where no translation is installed).
std::string Translated(const std::string& text);

// Each line of `text` broken at spaces, or between two wide (CJK) characters, so none is wider
// than `columns`; a wide character counts two columns.
std::string Wrapped(const std::string& text, int columns);

} // namespace corvid::cli
