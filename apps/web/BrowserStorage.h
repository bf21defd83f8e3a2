#pragma once

#include <QString>

namespace corvid {

// The page's files (the data folder with the library, setlists, history, backups, logs and
// settings) kept in the browser's storage (IndexedDB), so they survive a reload.
class BrowserStorage {
public:
    // Mounts the browser's storage at `home` and reads what it holds; suspends until done.
    explicit BrowserStorage(const QString& home);
    // Writes what changed back to the browser's storage (in the background; one at a time).
    static void Keep();
};

} // namespace corvid
