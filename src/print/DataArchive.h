#pragma once

#include "base/Result.h"
#include "base/Services.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corvid {

// The whole data folder (library, setlists, history, backups, logs, settings) as one zip file,
// to move it to another machine or out of a browser's storage and back. The archive holds the
// folder itself ("KALVO/…"), so unpacked by hand it is the folder again.

// Writes every file under `folder` into `zip` (replaced whole, only once complete). The number
// of files written.
Result<int> ExportDataArchive(const std::filesystem::path& folder,
                              const std::filesystem::path& zip);

struct DataImport {
    int added = 0;    // not there before
    int replaced = 0; // differed, and the user chose the archive's
    int kept = 0;     // differed, and the user kept theirs
    int same = 0;     // there already, byte for byte
    // Entries never written: names that would land outside the folder, links.
    std::vector<std::string> refused;
};

// Unpacks an archive written by ExportDataArchive into `folder`. New files are added; where a
// file differs from the archive's, `replace` is asked once with their names (true replaces
// them all, false keeps the user's). Nothing is written when the archive cannot be read whole.
Result<DataImport>
ImportDataArchive(const std::filesystem::path& zip, const std::filesystem::path& folder,
                  const std::function<bool(const std::vector<std::string>& differing)>& replace);

// What an import did, in words: counts, and the entries refused.
std::string DataImportSummary(const std::filesystem::path& zip, const std::filesystem::path& folder,
                              const DataImport& done);
// The question asked once before files that differ from the archive's are replaced.
std::string DifferingQuestion(const std::vector<std::string>& differing);

// File -> Export All Data: asks where (a dated name in Documents offered), writes the archive,
// hands it over and says so, or says why not.
void ExportAllData(Dialogs& dialogs, const std::filesystem::path& folder, const std::string& date);
// File -> Import All Data: asks for the archive, asks once before replacing files that differ,
// and says what was done.
void ImportAllData(Dialogs& dialogs, const std::filesystem::path& folder);

} // namespace corvid
