#include "preferences/Language.h"
#include "base/Text.h"
#include "link/ParameterModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvid {
namespace {

TEST(Language, ChoicesAreReadAsTheirCodes) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"de", "de"},         {" DE ", "de"},       {"de_DE.UTF-8", "de"}, {"ja-JP", "ja"},
        {"system", "system"}, {"System", "system"}, {"en_XA", "en_XA"},    {"en-xa", "en_XA"},
        {"en_GB", "en"},      {"pt", std::nullopt}, {"", std::nullopt},    {"deu", std::nullopt},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(ParseLanguageChoice(text), code) << text;
    }
}

TEST(Language, TheSystemsFirstLanguageWeSpeakIsTaken) {
    EXPECT_EQ(ResolveLanguage("system", {"de-DE", "de", "en"}), "de");
    EXPECT_EQ(ResolveLanguage("system", {"pt-BR", "it-IT"}), "it");
    // A system never chooses the pseudo-language, and without one we speak, English.
    EXPECT_EQ(ResolveLanguage("system", {"en-XA", "pt"}), "en");
    EXPECT_EQ(ResolveLanguage("system", {}), "en");
    EXPECT_EQ(ResolveLanguage("ja", {"de"}), "ja");
    EXPECT_EQ(ResolveLanguage("klingon", {"de"}), "en");
}

TEST(Language, TheKeptChoiceIsReadOrSystem) {
    QTemporaryDir folder;
    const std::filesystem::path dir = folder.path().toStdString();
    EXPECT_EQ(ReadKeptLanguage(dir), "system");
    std::ofstream(dir / kLanguageFileName) << "fr\n";
    EXPECT_EQ(ReadKeptLanguage(dir), "fr");
    std::ofstream(dir / kLanguageFileName) << "klingon";
    EXPECT_EQ(ReadKeptLanguage(dir), "system");
}

TEST(Language, ArgumentsFillTheirPlacesInOnePass) {
    const std::vector<std::tuple<QString, QString>> cases = {
        {"%1 takes %2", "Dry takes a level"},
        {"%2 before %1", "a level before Dry"},
        // A place without an argument is left as it is.
        {"%1 %3", "Dry %3"},
        {"100% of %1", "100% of Dry"},
        {"%0 %10", "%0 %10"},
    };
    for (const auto& [text, filled] : cases) {
        EXPECT_EQ(Text::Fill(text, {"Dry", "a level"}), filled) << text.toStdString();
    }
    // An argument's own %2 stays as it is.
    EXPECT_EQ(Text::Fill("%1 and %2", {"50%2", "x"}), "50%2 and x");
}

TEST(Language, ThePseudoLanguageIsLongerAccentedAndKeepsWhatMachinesRead) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"Soun&d", "[\u0160\u00f3\u00fa\u00f1&\u00f0\u00b7]"},
        {"%1 takes %2", "[%1 \u0163\u00e1\u0137\u00e9\u0161 %2\u00b7\u00b7\u00b7]"},
        {"<b>Hi</b> &amp; &&",
         "[<b>\u0124\u00ed</b> &amp; &&\u00b7\u00b7\u00b7\u00b7\u00b7\u00b7]"},
        {"", ""},
    };
    for (const auto& [source, pseudo] : cases) {
        EXPECT_EQ(PseudoText(source), pseudo) << source.toStdString();
        EXPECT_GE(PseudoText(source).size(), source.size() * 14 / 10);
    }
}

// The core's refusal in the language applied, and exactly today's English again after.
TEST(Language, ARefusalFromTheCoreSpeaksTheLanguageApplied) {
    Translations translations;
    EXPECT_EQ(translations.Apply("de"), "de");
    EXPECT_EQ(OutOfRange(slot::InputLevel, 0xFFFFFFFF),
              "Eingangspegel nimmt einen Pegel von 0 bis 1023: 0xFFFFFFFF");
    EXPECT_EQ(translations.Apply("it"), "it");
    EXPECT_EQ(OutOfRange(slot::InputLevel, 0xFFFFFFFF),
              "Livello d'ingresso accetta un livello da 0 a 1023: 0xFFFFFFFF");
    EXPECT_EQ(translations.Apply("en"), "en");
    EXPECT_EQ(OutOfRange(slot::InputLevel, 0xFFFFFFFF),
              "Input Level takes a level from 0 to 1023: 0xFFFFFFFF");
    EXPECT_EQ(translations.Apply(kPseudoLanguage), kPseudoLanguage);
    EXPECT_EQ(Text::tr("Connected"), PseudoText("Connected"));
}

// A value as a person reads it, in the language applied, and typed back as shown; what files
// and JSON keep (ValueInUnits) stays English.
TEST(Language, ValuesAreShownInTheLanguageAndTakenBackAsShown) {
    struct Case {
        const char* language;
        std::size_t slot;
        std::uint32_t value;
        const char* words;
    };
    const std::uint32_t up1 = pitchRatioTable[13];
    const std::uint32_t up7 = pitchRatioTable[19];
    const std::vector<Case> cases = {
        {"en", slot::LowPass, 3, "step 3 of 24"},
        {"en", slot::HarmonicPitch, up1, "+1 semitone"},
        {"en", slot::HarmonicPitch, up7, "+7 semitones"},
        {"en", slot::Split, 1, "on"},
        {"de", slot::LowPass, 24, "Stufe 24 von 24"},
        {"de", slot::HarmonicPitch, up1, "+1 Halbton"},
        {"de", slot::HarmonicPitch, up7, "+7 Halbt\u00f6ne"},
        {"de", slot::HarmonicPitch, pitchRatioTable[12], "0 Halbt\u00f6ne"},
        {"fr", slot::HarmonicPitch, pitchRatioTable[12], "0 demi-ton"},
        {"de", slot::Split, 0, "aus"},
        {"de", slot::Range, 23, "au\u00dferhalb des Bereichs"},
        {"de", slot::InputLevel, 512u << 13, "50.0%"},
        {"ja", slot::HighPass, 16, "16 / 16 \u6bb5\u968e"},
        {"it", slot::Wave, waveOnValue, "acceso"},
    };
    Translations translations;
    for (const Case& c : cases) {
        translations.Apply(c.language);
        const std::string context = std::string(c.language) + " " + c.words;
        EXPECT_EQ(ValueInWords(c.slot, c.value), c.words) << context;
        if (c.slot != slot::HarmonicPitch && c.slot != slot::Range) {
            std::uint32_t typed = 0;
            EXPECT_EQ(ParseValueText(c.slot, c.words, typed), "") << context;
            EXPECT_EQ(typed, c.slot == slot::InputLevel ? 512u << 13 : c.value) << context;
        }
    }
    // English's words are taken in every language; a step past the scale is refused.
    translations.Apply("de");
    EXPECT_EQ(ValueInUnits(slot::LowPass, 3), "step 3 of 24");
    std::uint32_t typed = 0;
    EXPECT_EQ(ParseValueText(slot::LowPass, "step 3 of 24", typed), "");
    EXPECT_EQ(typed, 3u);
    EXPECT_EQ(ParseValueText(slot::LowPass, "Stufe 25 von 24", typed),
              "Tiefpass nimmt eine Stufe von 0 bis 24: Stufe 25 von 24");
    EXPECT_EQ(ParseValueText(slot::LowPass, "Stufe von 24", typed).empty(), false);
    translations.Apply("en");
}

#ifdef CORVID_LUPDATE
// Each message of a translation file: its source and translation (a form for each plural a
// count takes), and whether it is finished.
struct Message {
    QStringList forms;
    bool finished = false;
    QString context;
};

// The translation element the reader is at: its text, or its plural forms.
QStringList ReadForms(QXmlStreamReader& xml) {
    QStringList forms;
    QString text;
    while (!xml.atEnd() &&
           !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
        if (xml.isStartElement() && xml.name() == u"numerusform") {
            forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isCharacters()) {
            text += xml.text();
        }
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

std::map<QString, Message> ReadTs(const QString& path) {
    std::map<QString, Message> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            // A carriage return is written as an element of its own, <byte value="xd"/>.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            const QStringList forms = ReadForms(xml);
            messages[source] = {forms, type.isEmpty() && !forms.contains(QString()), context};
        }
    }
    return messages;
}

// What the translators must keep: the places (%1, %n) and one mnemonic where the source has one.
QStringList Kept(const QString& text) {
    static const QRegularExpression places("%L?[0-9n]+");
    QStringList kept;
    for (const QRegularExpressionMatch& match : places.globalMatch(text)) {
        kept << match.captured();
    }
    kept.sort();
    // A mnemonic is an ampersand before a letter ("&File"); "COM & LPT" has none.
    static const QRegularExpression mnemonic("&[^&\\s]");
    kept << QString::number(QString(text).remove("&&").count(mnemonic));
    return kept;
}

// A translation misses nothing the sources have, leaves nothing unfinished, and keeps every
// place and mnemonic.
TEST(Language, EveryTranslationHasEveryTextOfTheSources) {
    QTemporaryDir scratch;
    QStringList arguments = {"-I",
                             CORVID_SOURCE_DIR "/src/core",
                             "-I",
                             CORVID_SOURCE_DIR "/src/gui",
                             "-I",
                             CORVID_SOURCE_DIR "/apps/cli",
                             "-tr-function-alias",
                             "tr+=N,tr+=Phrase,tr+=Later",
                             "-locations",
                             "none",
                             "-silent"};
    for (const char* root : {CORVID_SOURCE_DIR "/src", CORVID_SOURCE_DIR "/apps"}) {
        QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            arguments << it.next();
        }
    }
    const QString fresh = scratch.filePath("sources.ts");
    arguments << "-ts" << fresh;
    ASSERT_EQ(QProcess::execute(CORVID_LUPDATE, arguments), 0);
    const std::map<QString, Message> sources = ReadTs(fresh);
    ASSERT_GT(sources.size(), 100u);
    // The program looks its texts up in one context; lupdate names a text marked inside an
    // anonymous namespace by the class alone, and the text is then never found.
    for (const auto& [source, marked] : sources) {
        EXPECT_EQ(marked.context, Text::kContext)
            << "\"" << source.toStdString() << "\": write corvid::Text:: where it is marked";
    }
    for (const char* language : {"it", "de", "fr", "es", "ja"}) {
        const std::map<QString, Message> kept =
            ReadTs(QString(CORVID_SOURCE_DIR "/translations/corvid_%1.ts").arg(language));
        for (const auto& [source, unused] : sources) {
            const auto found = kept.find(source);
            if (found == kept.end() || !found->second.finished) {
                ADD_FAILURE() << language << " misses \"" << source.toStdString()
                              << "\": cmake --build build --target update_translations";
                continue;
            }
            for (const QString& form : found->second.forms) {
                EXPECT_EQ(Kept(form), Kept(source)) << language << ": \"" << source.toStdString()
                                                    << "\" -> \"" << form.toStdString() << "\"";
            }
        }
    }
}
#endif

} // namespace
} // namespace corvid
