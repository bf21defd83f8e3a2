#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about backups of the whole pedal, restoring them, and the
// pedal's history.
class BackupOperations {
public:
    explicit BackupOperations(SessionModules& modules) : m_(&modules) {}

    // The pedal's states kept before each operation that overwrote them.
    const PedalHistory& History() const;
    // Whether the pedal's state was read in this connection (the history can keep it).
    bool ReadThisConnection() const;
    // Back Up Pedal: the pedal's state to a file the user chooses (the folder and the name
    // offered from the serial number and `date`).
    Result<std::filesystem::path> BackUpToChosenFile(const std::string& date);
    Result<> BackUp(const std::filesystem::path& file, JobProgress progress = nullptr);
    // A backup under a name no file has yet (UnusedBackupPath) in `folder`, made if missing
    // (empty: the Backups folder): the file written.
    Result<std::filesystem::path> BackUpToNewFile(const std::string& date,
                                                  const std::filesystem::path& folder = {});
    // The backup's JSON text, not written to a file.
    Result<std::string> BackUpText();
    // Restore Pedal from a file the user chooses: the file.
    Result<std::filesystem::path> RestoreFromChosenFile();
    Result<> Restore(const std::filesystem::path& file);
    // A backup already read and checked; `name` says where from.
    Result<> Restore(const PedalBackup& backup, const std::string& name,
                     JobProgress progress = nullptr);

private:
    SessionModules* m_;
};

} // namespace corvid
