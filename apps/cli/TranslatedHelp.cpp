/*
 * Translates CLI11's help as it is formatted. TranslatedHelp overrides the formatter steps that
 * print descriptions, group headings, subcommand lines and footers, and passes each English string
 * through Translated, a Qt lookup under Text::kContext. A footer whose text changed is wrapped
 * again by Wrapped and WrapLine. These measure width in terminal columns, counting the listed wide
 * ranges as two.
 */
#include "TranslatedHelp.h"

#include "base/Text.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <sstream>
#include <vector>

namespace corvid::cli {

namespace {

// The width the English footers are written to.
constexpr int kFooterColumns = 88;

bool Wide(QChar c) {
    // Only the single UTF-16 unit is checked, so each half of a surrogate pair counts as narrow.
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
           (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
           (u >= 0xFFE0 && u <= 0xFFE6);
}

int Columns(const QString& text) {
    int columns = 0;
    for (const QChar c : text) {
        columns += Wide(c) ? 2 : 1;
    }
    return columns;
}

// One line broken into lines of at most `columns`.
QStringList WrapLine(const QString& line, int columns) {
    // breakAt is the length of current before the space or wide character, so that character
    // begins the carried rest and trimming removes a space. For example, "ab cd ef" at 5 columns:
    // the second space makes used 6, "ab cd" is emitted, and "ef" remains. A word longer than
    // columns has no break point and stays whole. The last piece is kept untrimmed, so an empty
    // line stays one empty line.
    QStringList lines;
    QString current;
    int used = 0;
    // The last place the line may break: after a space, or between two wide characters.
    qsizetype breakAt = -1;
    for (const QChar c : line) {
        if (!current.isEmpty() && (c == u' ' || (Wide(c) && Wide(current.back())))) {
            breakAt = current.size();
        }
        current += c;
        used += Wide(c) ? 2 : 1;
        if (used > columns && breakAt > 0) {
            lines << current.left(breakAt).trimmed();
            current = current.mid(breakAt).trimmed();
            used = Columns(current);
            breakAt = -1;
        }
    }
    lines << current;
    return lines;
}

} // namespace

std::string Translated(const std::string& text) {
    // Empty text is returned without a lookup.
    if (text.empty()) {
        return text;
    }
    return QCoreApplication::translate(Text::kContext, text.c_str()).toStdString();
}

std::string Wrapped(const std::string& text, int columns) {
    QStringList lines;
    // Splitting on the text's own newlines keeps its breaks, and only lines that are too long are
    // broken further.
    for (const QString& line : QString::fromStdString(text).split(u'\n')) {
        lines << WrapLine(line, columns);
    }
    return lines.join(u'\n').toStdString();
}

std::string TranslatedHelp::make_group(std::string group, bool is_positional,
                                       std::vector<const CLI::Option*> opts) const {
    return Formatter::make_group(Translated(group), is_positional, std::move(opts));
}

std::string TranslatedHelp::make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const {
    // Each heading "\n<group>:\n" is replaced at its first occurrence in the library's output.
    // groups records headings already done so that a group shared by several subcommands is
    // handled once.
    std::string out = Formatter::make_subcommands(app, mode);
    // The library writes each group's heading itself: translated here, once a group.
    std::vector<std::string> groups;
    for (const CLI::App* sub : app->get_subcommands({})) {
        const std::string heading = "\n" + sub->get_group() + ":\n";
        if (!sub->get_group().empty() &&
            std::find(groups.begin(), groups.end(), heading) == groups.end()) {
            groups.push_back(heading);
            if (const std::size_t at = out.find(heading); at != std::string::npos) {
                out.replace(at, heading.size(), "\n" + Translated(sub->get_group()) + ":\n");
            }
        }
    }
    return out;
}

std::string TranslatedHelp::make_subcommand(const CLI::App* sub) const {
    std::stringstream out;
    // The subcommand's display name with aliases, and its translated description, laid out in the
    // formatter's column width.
    CLI::detail::format_help(out, sub->get_display_name(true), Translated(sub->get_description()),
                             column_width_);
    return out.str();
}

std::string TranslatedHelp::make_footer(const CLI::App* app) const {
    const std::string footer = app->get_footer();
    if (footer.empty()) {
        return {};
    }
    // Translated whole, or else a paragraph at a time (a footer may end in a generated table).
    std::string translated = Translated(footer);
    if (translated == footer) {
        QStringList paragraphs = QString::fromStdString(footer).split(QStringLiteral("\n\n"));
        for (QString& paragraph : paragraphs) {
            paragraph = QString::fromStdString(Translated(paragraph.toStdString()));
        }
        translated = paragraphs.join(QStringLiteral("\n\n")).toStdString();
    }
    // An untranslated footer is returned exactly as written. Only a changed one is wrapped to the
    // English width.
    return (translated == footer ? footer : Wrapped(translated, kFooterColumns)) + "\n";
}

std::string TranslatedHelp::make_description(const CLI::App* app) const {
    const std::string description = Translated(app->get_description());
    // The trailing newline is added only when there is a description.
    return description.empty() ? std::string() : description + "\n";
}

std::string TranslatedHelp::make_option_desc(const CLI::Option* opt) const {
    return Translated(opt->get_description());
}

} // namespace corvid::cli
