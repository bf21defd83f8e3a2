#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace corvid {

class Wording;

// The texts people read. Each is written in English where it is used and marked for the
// translators (lupdate reads Text::tr, Text::N and Text::Phrase), then shown in the language
// chosen. One context for the whole program, so a word is translated once. What machines read
// (log lines, files, JSON, the bytes to the pedal) never goes through here.
class Text {
    Q_DECLARE_TR_FUNCTIONS(corvid::Text)

public:
    static constexpr const char* kContext = "corvid::Text";

    // Marked only: a caption a window is built with, in English; the windows translate their
    // captions when shown and again when the language changes.
    static constexpr const char* N(const char* source) { return source; }

    // In the language chosen now, each %1, %2 … replaced by its argument in one pass (an
    // argument holding "%2" stays as it is).
    static std::string Phrase(const char* source,
                              std::initializer_list<std::string> arguments = {});

    // Marked, kept with its arguments and said later: in English or in the language chosen
    // then (a finding both a person and a bug report read).
    static Wording Later(const char* source, std::initializer_list<std::string> arguments = {});

    // `text` with %1, %2 … replaced by `arguments` in one pass.
    static QString Fill(const QString& text, const std::vector<std::string>& arguments);
};

// A text for a person kept with its arguments, so it can be said twice: in English where
// machines or the program's developers read it (JSON, a diagnostic report, a copy for a bug
// report) and in the language chosen where a person does. Text::Later makes one marked for
// the translators; a plain string converts to one that reads the same in every language.
class Wording {
public:
    Wording() = default;
    Wording(std::string english) : source_(std::move(english)) {} // NOLINT: a plain text
    Wording(const char* english) : source_(english) {}            // NOLINT: a plain text
    Wording(std::string source, std::vector<std::string> arguments)
        : source_(std::move(source)), arguments_(std::move(arguments)) {}

    std::string English() const;
    // In the language chosen now.
    std::string Said() const;
    bool empty() const { return source_.empty(); }

private:
    std::string source_;
    std::vector<std::string> arguments_;
};

} // namespace corvid
