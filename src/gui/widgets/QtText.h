#pragma once

#include <QString>

#include <string>

namespace corvid {

// The core's texts are UTF-8.
inline QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace corvid
