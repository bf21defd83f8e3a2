#pragma once

#include <filesystem>
#include <string>

namespace corvid {

// A path as UTF-8 text with '/' between folders, whatever the system writes.
inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return {text.begin(), text.end()};
}

// A path from UTF-8 text.
inline std::filesystem::path PathOf(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace corvid
