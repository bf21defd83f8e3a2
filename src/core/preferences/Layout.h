#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvid {

// How the windows are arranged: Studio, one resizable window, or Classic, the designed
// windows of old.
enum class Layout { Studio, Classic };

inline constexpr const char* kLayoutFileName = "layout.txt";

// "studio" or "classic", as layout.txt and --layout spell them.
std::string LayoutName(Layout layout);
// The layout a name spells (case and surrounding blanks aside); nullopt for anything else.
std::optional<Layout> ParseLayoutName(const std::string& text);

// The layout kept in the data folder: what layout.txt says, Studio when it is missing or says
// nothing sensible. A data folder that held the editor's files before layouts existed belongs
// to a user who knows the designed windows: Classic. Call it before the data folder is created;
// the choice made for a missing file is written, so the next start finds it.
Layout ReadKeptLayout(const std::filesystem::path& dataFolder);

} // namespace corvid
