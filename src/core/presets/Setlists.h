#pragma once

#include "base/Result.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvid {

// An ordered list of presets for a gig, by their paths inside the Preset folder.
struct Setlist {
    std::string name;
    std::vector<std::string> presets;
};

// The setlists, one NAME.json a list in the Setlists folder. Every change is written at once
// and atomically; a name that exists is never overwritten by Create.
class SetlistStore {
public:
    static constexpr int kFormatVersion = 1;

    explicit SetlistStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    // The names, in order, case aside.
    std::vector<std::string> Names() const;
    Result<Setlist> Load(const std::string& name) const;
    Result<> Create(const std::string& name);
    Result<> Save(const Setlist& setlist);
    // Adds a preset at `at` (the end when unset or past it).
    Result<> Add(const std::string& name, const std::string& preset,
                 std::optional<std::size_t> at = std::nullopt);
    // Takes away the entry at `index` (0-based).
    Result<> Remove(const std::string& name, std::size_t index);
    Result<> Move(const std::string& name, std::size_t from, std::size_t to);
    // A preset renamed or moved in the library: every setlist that holds it follows.
    Result<> PresetMoved(const std::string& from, const std::string& to);

private:
    std::filesystem::path FileOf(const std::string& name) const;

    std::filesystem::path folder_;
};

// Where a player is in a setlist on stage: the current preset and the next. Stepping past
// either end stays put.
class GigRun {
public:
    explicit GigRun(Setlist setlist) : setlist_(std::move(setlist)) {}

    const Setlist& List() const { return setlist_; }
    std::size_t Index() const { return index_; }
    // Empty when the list is.
    std::optional<std::string> Current() const;
    // Empty at the last preset.
    std::optional<std::string> Next() const;
    // False (and nothing moves) at the end or the start.
    bool Forward();
    bool Back();
    void Jump(std::size_t index);

private:
    Setlist setlist_;
    std::size_t index_ = 0;
};

} // namespace corvid
