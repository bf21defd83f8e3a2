#pragma once

#include <QStringList>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QTranslator;

namespace corvid {

// A language the editor speaks: its code and its name in itself, as Settings -> Language
// lists it.
struct LanguageOffer {
    const char* code;
    const char* name;
};

inline constexpr std::array<LanguageOffer, 6> kLanguages = {{
    {"en", "English"},
    {"it", "Italiano"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"ja", "\u65e5\u672c\u8a9e"},
}};

inline constexpr const char* kLanguageFileName = "language.txt";
// The system's language (the first of its languages the editor speaks), the default.
inline constexpr const char* kSystemLanguage = "system";
// Every text 40 % longer and accented, for finding the captions a translation would cut.
// Not offered in the menu.
inline constexpr const char* kPseudoLanguage = "en_XA";

// "system", a code of kLanguages or the pseudo-language, case aside; "de_DE" and "de-DE" mean
// "de". nullopt for anything else.
std::optional<std::string> ParseLanguageChoice(const std::string& text);

// The language a choice means: the choice itself, or for "system" the first of the system's
// languages (QLocale::uiLanguages order) the editor speaks, English when none.
std::string ResolveLanguage(const std::string& choice, const QStringList& systemLanguages);

// The choice kept in the data folder: what language.txt says, "system" when it is missing or
// says nothing sensible.
std::string ReadKeptLanguage(const std::filesystem::path& dataFolder);

// A source text as the pseudo-language shows it: accented, bracketed and 40 % longer; %1,
// %n, a mnemonic's & and markup stay as they are.
QString PseudoText(const QString& source);

// The translators of one language, installed in the running application (the editor's and
// Qt's own texts); replaced by the next language applied, removed with this object.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the language `choice` means (see ResolveLanguage) and returns its code.
    std::string Apply(const std::string& choice);
    // The code of the language shown ("en" before any is applied).
    const std::string& Current() const { return current_; }

private:
    void Remove();

    std::string current_ = "en";
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qts_;
};

} // namespace corvid
