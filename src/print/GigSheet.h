#pragma once

#include "base/Result.h"
#include "link/ParameterModel.h"

#include <QPageSize>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QLocale;

namespace corvid {

class PresetLibrary;
struct PedalState;

// One preset on the sheet: its values, or why they could not be read.
struct GigSheetEntry {
    std::string name;
    std::optional<PresetValues> values;
    std::string problem;
};

// A printed page set for a gig: a setlist's or a bank's presets in order.
struct GigSheet {
    std::string title;
    std::string date;
    std::vector<GigSheetEntry> presets;
};

// The presets named by their paths inside the Preset folder, each read as a preset load reads
// it (a missing or damaged file is listed with its reason).
GigSheet GigSheetOf(const PresetLibrary& library, const std::vector<std::string>& paths,
                    std::string title, std::string date);

// A preset's block, line by line: its fifteen values in the controls' terms, then what
// Control I-IV and the remote footswitch do in it, as the pedal has them assigned.
std::vector<std::string> GigSheetBlock(const GigSheetEntry& entry, const PedalState& pedal);

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize::PageSizeId GigSheetPageSize(const QLocale& locale);

// Writes the sheet as a PDF. Needs a QGuiApplication (fonts).
Result<> WriteGigSheet(const GigSheet& sheet, const PedalState& pedal,
                       const std::filesystem::path& file, QPageSize::PageSizeId page);

} // namespace corvid
