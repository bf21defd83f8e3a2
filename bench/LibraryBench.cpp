// The preset library's first listing: 1,000 preset files in ten banks with a sidecar of tags,
// read from a cold library object (the folder walk, every file's time, the sidecar) and sorted
// for the list. Also the search a keystroke runs over the same library.
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPresets = 1000;
constexpr int kBanks = 10;

// The folder is made once for every benchmark in the run.
const fs::path& Folder() {
    static QTemporaryDir dir;
    static const fs::path folder = [] {
        const fs::path root = fs::path(dir.path().toStdString()) / "Preset";
        corvid::ParameterSet parameters;
        std::string error;
        for (int n = 0; n < kPresets; ++n) {
            parameters.Value(10) = static_cast<std::uint32_t>(n) << 12;
            const fs::path file = root / ("Bank " + std::to_string(n % kBanks)) /
                                  ("Preset " + std::to_string(n) + ".txt");
            fs::create_directories(file.parent_path());
            corvid::WritePresetBytes(file, corvid::BuildPresetText(parameters), error);
        }
        corvid::PresetLibrary marks(root);
        marks.Refresh();
        for (int n = 0; n < kPresets; n += 7) {
            const std::string path =
                "Bank " + std::to_string(n % kBanks) + "/Preset " + std::to_string(n) + ".txt";
            marks.Tag(path, {"tag" + std::to_string(n % 13)});
        }
        return root;
    }();
    return folder;
}

void FirstListing(benchmark::State& state) {
    const fs::path& folder = Folder();
    for (auto _ : state) {
        corvid::PresetLibrary library(folder);
        library.Refresh();
        benchmark::DoNotOptimize(library.Find({}));
    }
}
BENCHMARK(FirstListing)->Unit(benchmark::kMillisecond);

void SearchAsYouType(benchmark::State& state) {
    corvid::PresetLibrary library(Folder());
    library.Refresh();
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.Find({.text = "t12"}));
    }
}
BENCHMARK(SearchAsYouType)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
