#pragma once

#include <QString>
#include <QStringDecoder>

#include <string>

namespace corvid {

// The core's texts are UTF-8.
inline QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A status line: the core's words in UTF-8 (in any language), or a pedal's answer in 8-bit
// text, which is seldom valid UTF-8.
inline QString StatusText(const std::string& text) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return utf8.hasError() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                           : decoded;
}

} // namespace corvid
