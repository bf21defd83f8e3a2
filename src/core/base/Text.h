#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>

namespace corvid {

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

    // `text` with %1, %2 … replaced by `arguments` in one pass.
    static QString Fill(const QString& text, std::initializer_list<std::string> arguments);
};

} // namespace corvid
