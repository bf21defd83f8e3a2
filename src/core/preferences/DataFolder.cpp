/*
 * Reads and writes the small settings text files and keeps the data folder tree under the
 * documents path, including the file that says whether a new version is announced. Reading honours
 * a byte order mark and falls back from UTF-8 to the local code page; writing goes through
 * WriteFileAtomically. ReadShowUpdateSetting creates the setting file with YES when it is missing.
 * The two toggles change Settings at once and rewrite the file only when it already exists. Every
 * failure is shown through Dialogs rather than thrown.
 */
#include "preferences/DataFolder.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <system_error>

namespace corvid {

namespace fs = std::filesystem;

namespace {

// Going through UTF-16 keeps non-ASCII folder names intact instead of depending on the local 8-bit
// code page.
QString ToQString(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

} // namespace

bool ReadSettingsText(const fs::path& path, std::string& text, std::string& error) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "Cannot read " + path.string() + ": " + file.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll can return fewer bytes than the file holds; this check catches a read that stopped
    // partway.
    if (file.error() != QFileDevice::NoError) {
        error = "Cannot read " + path.string() + ": " + file.errorString().toStdString();
        return false;
    }
    // An encoding told from the leading bytes (a byte order mark) wins; without one, UTF-8 is
    // tried first.
    const auto bom = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8), QStringConverter::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    // The code page fallback is used only when there is no mark and the UTF-8 decoding met invalid
    // bytes, so valid UTF-8 is never reinterpreted.
    if (!bom && decoder.hasError()) {
        decoded = QString::fromLocal8Bit(bytes);
    }
    // A leading U+FEFF that survives decoding, including on the code page path, is dropped so that
    // a file holding YES compares equal to "YES".
    if (!decoded.isEmpty() && decoded.front() == QChar(0xFEFF)) {
        decoded.remove(0, 1);
    }
    text = decoded.toStdString();
    return true;
}

bool WriteFileAtomically(const fs::path& path, const std::string& bytes, std::string& reason) {
    // A device or a pipe (/dev/null, /dev/stdout) cannot be replaced: it is written as it is.
    std::error_code error;
    // Only a path that exists as something other than a regular file or directory goes down this
    // direct path; a failed status check falls through to QSaveFile.
    const fs::file_type type = fs::status(path, error).type();
    if (!error && type != fs::file_type::regular && type != fs::file_type::not_found &&
        type != fs::file_type::directory) {
        QFile device(ToQString(path));
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            device.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size())) {
            reason = device.errorString().toStdString();
            return false;
        }
        return true;
    }
    // QSaveFile writes to a temporary file, and commit renames it over the target, so any failure
    // before commit leaves the old content in place.
    QSaveFile file(ToQString(path));
    // A short write can pass unnoticed in the buffer; flush and look before the rename.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        reason = file.errorString().toStdString();
        return false;
    }
    return true;
}

bool WriteSettingsText(const fs::path& path, const std::string& text, std::string& error) {
    std::string reason;
    if (!WriteFileAtomically(path, text, reason)) {
        error = "Cannot write " + path.string() + ": " + reason;
        return false;
    }
    return true;
}

fs::path DataFolder::DeviceFolder() const {
    return DataFolderPath() / deviceFolderName;
}

fs::path DataFolder::ShowUpdateSettingPath() const {
    return DeviceFolder() / kShowUpdateFileName;
}

fs::path DataFolder::DataFolderPath() const {
    return documents_ / kDataFolderName;
}

bool DataFolder::CreateFolder(const fs::path& path, const std::string& errorPrefix) {
    std::error_code error;
    // When the path is already a directory, nothing is created. Otherwise create_directories sets
    // the error, or clears it on success, so an error left over from the check never counts.
    if (!fs::is_directory(path, error)) {
        fs::create_directories(path, error);
    }
    if (error) {
        dialogs_.ShowMessage(errorPrefix + error.message(), MessageKind::Error);
        return false;
    }
    return true;
}

void DataFolder::CreateDataFolder(const std::string& name) {
    CreateFolder(documents_ / name, "Error creating folder: ");
}

void DataFolder::CreateDataSubfolder(const std::string& name, const std::string& subName) {
    CreateFolder(documents_ / name / subName, "Error creating subfolder: ");
}

void DataFolder::ReadShowUpdateSetting() {
    const fs::path path = ShowUpdateSettingPath();
    std::string text;
    std::string error;
    std::error_code exists;
    // A missing file is created holding YES, while text stays empty and the setting is left as it
    // was. A failed existence check is treated as missing.
    if (!fs::exists(path, exists)) {
        if (!WriteSettingsText(path, "YES", error)) {
            dialogs_.ShowMessage(error, MessageKind::Error);
        }
    } else if (!ReadSettingsText(path, text, error)) {
        dialogs_.ShowMessage(error, MessageKind::Error);
    }
    // Only the exact texts change the setting: "yes" or "YES" followed by a line break leave it
    // untouched.
    if (text == "YES") {
        settings.showUpdateMessage = true;
    } else if (text == "NO") {
        settings.showUpdateMessage = false;
    }
}

// The toggles never create the file; only ReadShowUpdateSetting does.
void DataFolder::RewriteSettingIfPresent(const std::string& text) {
    std::error_code exists;
    if (!fs::exists(ShowUpdateSettingPath(), exists)) {
        return;
    }
    std::string error;
    if (!WriteSettingsText(ShowUpdateSettingPath(), text, error)) {
        dialogs_.ShowMessage(error, MessageKind::Error);
    }
}

void DataFolder::SetShowUpdateMessage(bool checked) {
    settings.showUpdateMessage = checked;
    RewriteSettingIfPresent(checked ? "YES" : "NO");
}

void DataFolder::StopUpdateNotices(bool checked) {
    // Clearing the box does nothing; only ticking it turns the notices off.
    if (checked) {
        settings.showUpdateMessage = false;
        RewriteSettingIfPresent("NO");
    }
}

} // namespace corvid
