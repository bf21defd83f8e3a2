/*
 * Fills numbered placeholders in texts and says a Wording either from its English source or from
 * that source translated now, both through the same single-pass fill.
 */
#include "base/Text.h"

namespace corvid {

QString Text::Fill(const QString& text, const std::vector<std::string>& arguments) {
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A placeholder is % followed by a digit from 1 to 9, so %0 and a % at the very end are
        // copied as they stand.
        const bool placeholder =
            text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit() && text[i + 1] != u'0';
        if (!placeholder) {
            filled += text[i];
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && text[end].isDigit()) {
            ++end;
        }
        const auto number = static_cast<std::size_t>(text.mid(i + 1, end - i - 1).toULong());
        // A number past the arguments, such as %3 with two arguments, is copied unchanged with its
        // digits.
        if (number > arguments.size()) {
            filled += text.mid(i, end - i);
        } else {
            filled += QString::fromStdString(arguments[number - 1]);
        }
        // Resumes after the last digit, the loop's ++i stepping past it, so %12 with twelve
        // arguments takes the twelfth, not the first followed by a 2.
        i = end - 1;
    }
    return filled;
}

std::string Text::Phrase(const char* source, std::initializer_list<std::string> arguments) {
    return Fill(tr(source), arguments).toStdString();
}

Wording Text::Later(const char* source, std::initializer_list<std::string> arguments) {
    return {source, arguments};
}

std::string Wording::English() const {
    return Text::Fill(QString::fromStdString(source_), arguments_).toStdString();
}

std::string Wording::Said() const {
    return Text::Fill(Text::tr(source_.c_str()), arguments_).toStdString();
}

} // namespace corvid
