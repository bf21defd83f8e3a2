/*
 * Forwards the front end's backup and restore requests to the shared SessionModules. Each backup
 * or restore runs on the backups module inside RunJob, and folder creation runs inside Attempt.
 * The outcome comes back as a Result that carries the file path or the reason for refusal. The
 * chosen-file variants put a save or open dialog around the same BackUp and Restore calls. A
 * progress callback is lent to backups.progress only for the length of one job.
 */
#include "session/BackupOperations.h"

#include "session/SessionModules.h"

namespace corvid {

const PedalHistory& BackupOperations::History() const {
    return m_->history;
}

bool BackupOperations::ReadThisConnection() const {
    return m_->state.readThisConnection;
}

Result<std::filesystem::path> BackupOperations::BackUpToChosenFile(const std::string& date) {
    SessionModules& m = *m_;
    // The Backups folder under the device folder is made before the dialog opens, so the suggested
    // path the dialog starts from already exists.
    const std::filesystem::path folder = m.dataFolder.DeviceFolder() / PedalBackups::kFolderName;
    if (const Result<> created = m_->Attempt(
            [&] { return m.dataFolder.CreateFolder(folder, "Error creating folder: "); });
        !created) {
        return Result<std::filesystem::path>::Refused(created.reason);
    }
    const std::filesystem::path file =
        m.dialogs.SaveFileName({"Back Up Pedal", "Backup files (*.json)", "json",
                                UnusedBackupPath(folder, m.state.serialNumber, date)});
    // An empty path from the dialog is taken as a cancel.
    if (file.empty()) {
        return Result<std::filesystem::path>::Refused("nothing was done");
    }
    if (const Result<> written = BackUp(file); !written) {
        return Result<std::filesystem::path>::Refused(written.reason);
    }
    // Saved is asked only after the file was written; a false answer is refused with the cancel
    // wording even though the file now exists.
    if (!m.dialogs.Saved(file)) {
        return Result<std::filesystem::path>::Refused("nothing was done");
    }
    return Result<std::filesystem::path>::Done(file);
}

Result<> BackupOperations::BackUp(const std::filesystem::path& file, JobProgress progress) {
    // The callback sits on the shared backups module, so it is cleared after the job whatever the
    // result; a later job without progress then reports through nothing.
    m_->backups.progress = std::move(progress);
    const Result<> written = m_->RunJob([&] { return m_->backups.BackUp(file); });
    m_->backups.progress = nullptr;
    return written;
}

Result<std::filesystem::path>
BackupOperations::BackUpToNewFile(const std::string& date, const std::filesystem::path& folder) {
    SessionModules& m = *m_;
    // An empty `folder` picks the device folder's Backups subfolder, the same folder
    // BackUpToChosenFile offers.
    const std::filesystem::path into =
        folder.empty() ? m.dataFolder.DeviceFolder() / PedalBackups::kFolderName : folder;
    if (const Result<> created =
            m_->Attempt([&] { return m.dataFolder.CreateFolder(into, "Error creating folder: "); });
        !created) {
        return Result<std::filesystem::path>::Refused(created.reason);
    }
    // No dialog here: the first unused name for this serial number and date is written directly.
    const std::filesystem::path file = UnusedBackupPath(into, m.state.serialNumber, date);
    if (const Result<> written = BackUp(file); !written) {
        return Result<std::filesystem::path>::Refused(written.reason);
    }
    return Result<std::filesystem::path>::Done(file);
}

Result<std::string> BackupOperations::BackUpText() {
    // Nothing touches the disk; RunJobFor hands back the text or the reason.
    return m_->RunJobFor<std::string>([this] { return m_->backups.BackupText(); });
}

Result<std::filesystem::path> BackupOperations::RestoreFromChosenFile() {
    SessionModules& m = *m_;
    const std::filesystem::path file =
        m.dialogs.OpenFileName({"Restore Pedal", "Backup files (*.json)", "json",
                                m.dataFolder.DeviceFolder() / PedalBackups::kFolderName});
    if (file.empty()) {
        return Result<std::filesystem::path>::Refused("nothing was done");
    }
    if (const Result<> restored = Restore(file); !restored) {
        return Result<std::filesystem::path>::Refused(restored.reason);
    }
    return Result<std::filesystem::path>::Done(file);
}

Result<> BackupOperations::Restore(const std::filesystem::path& file) {
    // This overload leaves backups.progress as it is.
    return m_->RunJob([&] { return m_->backups.Restore(file); });
}

Result<> BackupOperations::Restore(const PedalBackup& backup, const std::string& name,
                                   JobProgress progress) {
    // Same lend-and-clear of the progress callback as in BackUp.
    m_->backups.progress = std::move(progress);
    const Result<> restored = m_->RunJob([&] { return m_->backups.Restore(backup, name); });
    m_->backups.progress = nullptr;
    return restored;
}

} // namespace corvid
