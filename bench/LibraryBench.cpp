// The preset library's first listing: 1,000 and 10,000 preset files in ten banks with a sidecar
// of tags, read from a cold library object (the folder walk, every file's time, the sidecar) and
// sorted for the list, against the limit of walking the same folder and reading every file's
// bytes with nothing else (the counter "vs_reading_files" is the ratio). Also the search a
// keystroke runs over the 1,000.
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kBanks = 10;

// A folder of `count` presets, made once for every benchmark in the run.
const fs::path& Folder(int count) {
    static QTemporaryDir dir;
    static std::map<int, fs::path> made;
    if (const auto found = made.find(count); found != made.end()) {
        return found->second;
    }
    const fs::path root = fs::path(dir.path().toStdString()) / std::to_string(count) / "Preset";
    corvid::ParameterSet parameters;
    std::string error;
    for (int n = 0; n < count; ++n) {
        parameters.Value(10) = static_cast<std::uint32_t>(n % 1024) << 12;
        const fs::path file = root / ("Bank " + std::to_string(n % kBanks)) /
                              ("Preset " + std::to_string(n) + ".txt");
        fs::create_directories(file.parent_path());
        corvid::WritePresetBytes(file, corvid::BuildPresetText(parameters), error);
    }
    corvid::PresetLibrary marks(root);
    marks.Refresh();
    for (int n = 0; n < count; n += 7) {
        const std::string path =
            "Bank " + std::to_string(n % kBanks) + "/Preset " + std::to_string(n) + ".txt";
        marks.Tag(path, {"tag" + std::to_string(n % 13)});
    }
    return made.emplace(count, root).first->second;
}

// The limit: the same walk reading every file's bytes, and nothing else.
std::size_t ReadEveryFile(const fs::path& folder) {
    std::size_t bytes = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) {
            std::ifstream in(file.path(), std::ios::binary);
            bytes += std::string(std::istreambuf_iterator<char>(in), {}).size();
        }
    }
    return bytes;
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FirstListing(benchmark::State& state) {
    const fs::path& folder = Folder(static_cast<int>(state.range(0)));
    double limit = 1e9;
    for (int n = 0; n < 5; ++n) {
        limit = std::min(limit, Seconds([&] { benchmark::DoNotOptimize(ReadEveryFile(folder)); }));
    }
    double spent = 0;
    for (auto _ : state) {
        spent += Seconds([&] {
            corvid::PresetLibrary library(folder);
            library.Refresh();
            benchmark::DoNotOptimize(library.Find({}));
        });
    }
    state.counters["vs_reading_files"] = spent / static_cast<double>(state.iterations()) / limit;
}
BENCHMARK(FirstListing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void SearchAsYouType(benchmark::State& state) {
    corvid::PresetLibrary library(Folder(1000));
    library.Refresh();
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.Find({.text = "t12"}));
    }
}
BENCHMARK(SearchAsYouType)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
