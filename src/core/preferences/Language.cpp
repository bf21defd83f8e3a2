#include "preferences/Language.h"

#include "preferences/DataFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cmath>

namespace corvid {

namespace fs = std::filesystem;

namespace {

// The texts the translators have, in the pseudo-language: what a translation would change, and
// nothing else (Qt's own texts, and its key names, which it reads back, stay as they are).
class PseudoTranslator : public QTranslator {
public:
    // German stands for every language: the files hold the same texts.
    PseudoTranslator() { loaded_ = translated_.load(":/i18n/corvid_de.qm"); }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (source == nullptr || *source == '\0' || !loaded_ ||
            translated_.translate(context, source, disambiguation, n).isEmpty()) {
            return {};
        }
        return PseudoText(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator translated_;
    bool loaded_ = false;
};

// Each ASCII letter's accented twin, from Latin-1 and Latin Extended-A (the built-in fonts
// have them), one for one, so mnemonics stay apart.
QChar Accented(QChar c) {
    static constexpr char16_t kLower[] = u"\u00e1b\u00e7\u00f0\u00e9f\u011d\u0125\u00ed\u0135"
                                         u"\u0137\u013am\u00f1\u00f3\u00feq\u0155\u0161\u0163"
                                         u"\u00favwx\u00fd\u017e";
    static constexpr char16_t kUpper[] = u"\u00c5B\u00c7\u00d0\u00c9F\u011c\u0124\u00cd\u0134"
                                         u"\u0136\u0139M\u00d1\u00d3\u00deQ\u0154\u0160\u0162"
                                         u"\u00daVWX\u00dd\u017d";
    if (c >= u'a' && c <= u'z') {
        return kLower[c.unicode() - u'a'];
    }
    if (c >= u'A' && c <= u'Z') {
        return kUpper[c.unicode() - u'A'];
    }
    return c;
}

// How long the piece of `text` from `at` is that passes unchanged: a placeholder (%1, %L1, %n),
// a tag, an entity or an escaped &&; 0 for an ordinary character.
qsizetype KeptRun(const QString& text, qsizetype at) {
    const QChar c = text[at];
    qsizetype end = at + 1;
    if (c == u'%') {
        end += (end < text.size() && text[end] == u'L') ? 1 : 0;
        if (end < text.size() && text[end] == u'n') {
            return end + 1 - at;
        }
        while (end < text.size() && text[end].isDigit()) {
            ++end;
        }
        return end - at > 1 ? end - at : 0;
    }
    if (c == u'<') {
        const qsizetype close = text.indexOf(u'>', at);
        return close < 0 ? 0 : close + 1 - at;
    }
    if (c == u'&') {
        if (end < text.size() && text[end] == u'&') {
            return 2;
        }
        while (end < text.size() && text[end].isLetterOrNumber()) {
            ++end;
        }
        return end < text.size() && text[end] == u';' && end > at + 1 ? end + 1 - at : 0;
    }
    return 0;
}

} // namespace

QString PseudoText(const QString& source) {
    if (source.isEmpty()) {
        return source;
    }
    QString text = "[";
    for (qsizetype i = 0; i < source.size();) {
        if (const qsizetype kept = KeptRun(source, i); kept > 0) {
            text += source.mid(i, kept);
            i += kept;
            continue;
        }
        text += Accented(source[i]);
        ++i;
    }
    const auto longer = static_cast<qsizetype>(std::ceil(1.4 * static_cast<double>(source.size())));
    while (text.size() + 1 < longer) {
        text += u'\u00b7';
    }
    return text + "]";
}

std::optional<std::string> ParseLanguageChoice(const std::string& text) {
    QString choice = QString::fromStdString(text).trimmed().toLower().replace(u'-', u'_');
    if (choice == kSystemLanguage) {
        return std::string(kSystemLanguage);
    }
    if (choice == QString(kPseudoLanguage).toLower()) {
        return std::string(kPseudoLanguage);
    }
    const QString language = choice.section(u'_', 0, 0);
    for (const LanguageOffer& offer : kLanguages) {
        if (language == offer.code) {
            return std::string(offer.code);
        }
    }
    return std::nullopt;
}

std::string ResolveLanguage(const std::string& choice, const QStringList& systemLanguages) {
    if (choice != kSystemLanguage) {
        return ParseLanguageChoice(choice).value_or("en");
    }
    for (const QString& language : systemLanguages) {
        // Only the languages offered: the system's never means the pseudo-language.
        const std::optional<std::string> code = ParseLanguageChoice(language.toStdString());
        if (code && *code != kSystemLanguage && *code != kPseudoLanguage) {
            return *code;
        }
    }
    return "en";
}

std::string ReadKeptLanguage(const fs::path& dataFolder) {
    std::string text;
    std::string error;
    std::error_code missing;
    if (!fs::exists(dataFolder / kLanguageFileName, missing) ||
        !ReadSettingsText(dataFolder / kLanguageFileName, text, error)) {
        return kSystemLanguage;
    }
    return ParseLanguageChoice(text).value_or(kSystemLanguage);
}

Translations::Translations() = default;

Translations::~Translations() {
    Remove();
}

void Translations::Remove() {
    for (std::unique_ptr<QTranslator>* translator : {&ours_, &qts_}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

std::string Translations::Apply(const std::string& choice) {
    const std::string code = ResolveLanguage(choice, QLocale::system().uiLanguages());
    Remove();
    current_ = code;
    if (code == kPseudoLanguage) {
        ours_ = std::make_unique<PseudoTranslator>();
    } else if (code != "en") {
        ours_ = std::make_unique<QTranslator>();
        qts_ = std::make_unique<QTranslator>();
        // Qt's own texts (the buttons of its dialogs) come from Qt's translations, kept beside
        // ours.
        if (!qts_->load(QString(":/i18n/qtbase_%1.qm").arg(code.c_str())) ||
            !QCoreApplication::installTranslator(qts_.get())) {
            qts_.reset();
        }
        if (!ours_->load(QString(":/i18n/corvid_%1.qm").arg(code.c_str()))) {
            ours_.reset();
        }
    }
    if (ours_) {
        QCoreApplication::installTranslator(ours_.get());
    }
    return code;
}

} // namespace corvid
