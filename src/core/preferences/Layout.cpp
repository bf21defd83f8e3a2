/*
 * Converts a Layout to and from its spelling, and reads the kept layout from the data folder. When
 * the layout file is missing, it picks a layout and writes it to the file.
 */
#include "preferences/Layout.h"

#include "preferences/DataFolder.h"

#include <QString>

namespace corvid {

namespace fs = std::filesystem;

std::string LayoutName(Layout layout) {
    return layout == Layout::Classic ? "classic" : "studio";
}

std::optional<Layout> ParseLayoutName(const std::string& text) {
    const QString name = QString::fromStdString(text).trimmed().toLower();
    if (name == "studio") {
        return Layout::Studio;
    }
    if (name == "classic") {
        return Layout::Classic;
    }
    return std::nullopt;
}

Layout ReadKeptLayout(const fs::path& dataFolder) {
    const fs::path file = dataFolder / kLayoutFileName;
    std::error_code error;
    if (fs::exists(file, error)) {
        std::string text;
        std::string reason;
        // An unreadable file means Studio, and the file is left as it is.
        if (!ReadSettingsText(file, text, reason)) {
            return Layout::Studio;
        }
        return ParseLayoutName(text).value_or(Layout::Studio);
    }
    // For example, a data folder that exists and holds any entry gives Classic, while a missing or
    // empty one gives Studio.
    const bool existingUser =
        fs::is_directory(dataFolder, error) && !fs::is_empty(dataFolder, error);
    const Layout layout = existingUser ? Layout::Classic : Layout::Studio;
    // Kept at once: from the next start on, the folder exists whoever the user was.
    fs::create_directories(dataFolder, error);
    std::string reason;
    // A failed write is ignored: the chosen layout is still used for this run.
    WriteSettingsText(file, LayoutName(layout), reason);
    return layout;
}

} // namespace corvid
