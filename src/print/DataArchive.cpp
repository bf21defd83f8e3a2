/*
 * Packs a data folder into a zip whose entry names all begin with the data folder's name, and
 * unpacks such a zip back into a folder. Export lists the folder's files, builds the archive in
 * memory and then writes it in one step. Import first reads and checks every entry (its name, the
 * running total of declared sizes, its length and its CRC-32). It then sorts the entries into new,
 * identical and differing ones against the folder, asks the replace callback only about the
 * differing ones, and writes. ExportAllData and ImportAllData wrap the two in the file dialogs and
 * messages of Dialogs.
 */
#include "print/DataArchive.h"

#include "base/PathText.h"
#include "base/Text.h"
#include "preferences/DataFolder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace corvid {

namespace fs = std::filesystem;

namespace {

// What an archive may unpack to at most: far above any real data folder, and a page's memory
// still holds it.
constexpr qint64 kMostUnpackedBytes = 256LL * 1024 * 1024;

// Goes through UTF-16, so non-ASCII path names reach Qt without passing through the system's 8-bit
// encoding.
QString ToQString(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// Every entry an export writes starts with this prefix; on import, an archive with no entry under
// it is refused.
std::string Prefix() {
    return DataFolder::kDataFolderName + "/";
}

// The name inside the folder an entry stands for, or empty for one that would land outside it
// (an absolute name, "..", a drive or a Windows separator).
std::string InsideName(const QString& entry) {
    // For example, the prefix followed by "presets/a.syx" gives "presets/a.syx". The prefix
    // followed by "presets/../a.syx", any name with a backslash or colon, or a name that does not
    // start with the prefix gives empty.
    const std::string name = entry.toStdString();
    const std::string prefix = Prefix();
    if (name.rfind(prefix, 0) != 0 || name.find_first_of("\\:") != std::string::npos) {
        return {};
    }
    const QString inside = QString::fromStdString(name.substr(prefix.size()));
    // An empty part refuses doubled or trailing slashes, and also the bare prefix on its own.
    const QStringList parts = inside.split('/');
    const bool safe = std::none_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.isEmpty() || part == "." || part == "..";
    });
    return safe ? inside.toStdString() : std::string();
}

// Reads a whole file; on failure the reason names the path and Qt's error text.
Result<QByteArray> ReadWhole(const fs::path& path) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<QByteArray>::Refused(
            Text::Phrase("Cannot read %1: %2", {path.string(), file.errorString().toStdString()}));
    }
    return Result<QByteArray>::Done(file.readAll());
}

// CRC-32 as zip keeps it (ISO 3309). Qt's zip reader does not check it, and a damaged entry
// inflates to bytes of the right length; Qt offers no CRC-32 of its own.
quint32 Crc32(const QByteArray& bytes) {
    // The lookup table is built once at compile time; each entry is its index run through eight
    // shift-and-xor steps.
    static constexpr std::array<quint32, 256> kTable = [] {
        std::array<quint32, 256> table{};
        for (quint32 n = 0; n < table.size(); ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            }
            table[n] = c;
        }
        return table;
    }();
    // The running value starts at all ones and is inverted at the end; each byte, xored with the
    // low byte of the running value, picks the table entry.
    quint32 crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc = kTable[(crc ^ static_cast<quint8>(byte)) & 0xFFU] ^ (crc >> 8U);
    }
    return crc ^ 0xFFFFFFFFU;
}

// An entry's bytes, empty unless whole and unharmed. Qt's reader looks an entry up by its name
// as the system's 8-bit encoding reads the stored bytes, which on Windows is not the UTF-8 it
// lists the name in; both spellings are tried.
QByteArray EntryBytes(const QZipReader& reader, const QZipReader::FileInfo& info) {
    // Both the stored size and the stored CRC-32 must match, so a damaged entry or a failed lookup
    // under one spelling falls through to the next. A zero-length entry matches with no bytes, so
    // the caller compares the result's length with info.size.
    for (const QString& key : {info.filePath, QString::fromLocal8Bit(info.filePath.toUtf8())}) {
        QByteArray bytes = reader.fileData(key);
        if (bytes.size() == info.size && Crc32(bytes) == info.crc) {
            return bytes;
        }
    }
    return {};
}

struct Entry {
    std::string name; // inside the folder
    QByteArray bytes;
};

// Every entry of the archive, read whole before anything is written.
Result<std::vector<Entry>> ReadEntries(const fs::path& zip, std::vector<std::string>& refused) {
    using Entries = Result<std::vector<Entry>>;
    QFile file(ToQString(zip));
    if (!file.open(QIODevice::ReadOnly)) {
        return Entries::Refused(
            Text::Phrase("Cannot read %1: %2", {zip.string(), file.errorString().toStdString()}));
    }
    // The file stays open for as long as the reader is used; both are locals, so every entry is
    // read before the function returns.
    const QZipReader reader(&file);
    qint64 unpacked = 0;
    std::vector<Entry> entries;
    bool ours = false;
    for (const QZipReader::FileInfo& info : reader.fileInfoList()) {
        // An entry of any kind under the prefix, a directory included, marks the archive as an
        // export of the editor's data.
        ours = ours || info.filePath.startsWith(QString::fromStdString(Prefix()));
        if (info.isDir) {
            continue;
        }
        const std::string name = InsideName(info.filePath);
        // Unsafe names and symbolic links are recorded in refused and skipped, without failing the
        // import.
        if (name.empty() || info.isSymLink) {
            refused.push_back(info.filePath.toStdString());
            continue;
        }
        // Declared sizes are added up before each entry is inflated, so an archive claiming more
        // than the limit in total stops before its bytes are held, and the whole import fails.
        unpacked += info.size;
        if (unpacked > kMostUnpackedBytes) {
            return Entries::Refused(
                Text::Phrase("%1 unpacks to more than %2 MB; nothing was imported",
                             {zip.string(), std::to_string(kMostUnpackedBytes >> 20)}));
        }
        QByteArray bytes = EntryBytes(reader, info);
        // A length mismatch means EntryBytes found no whole, unharmed copy under either spelling;
        // one bad entry fails the whole import.
        if (bytes.size() != info.size) {
            return Entries::Refused(
                Text::Phrase("Cannot read %1: %2", {zip.string(), info.filePath.toStdString()}));
        }
        entries.push_back({name, std::move(bytes)});
    }
    // Checked after the loop: an archive with no entry under the prefix is refused even when every
    // entry was read.
    if (!ours) {
        return Entries::Refused(
            Text::Phrase("%1 is not an export of the editor's data (no %2 folder in it)",
                         {zip.string(), DataFolder::kDataFolderName}));
    }
    return Entries::Done(std::move(entries));
}

// Indents each name by two spaces and ends it with a newline, so the list can sit between two
// sentences of a message.
std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += "  " + name + "\n";
    }
    return list;
}

// Makes the parent folders first. The message gives the folder error when there is one, otherwise
// the reason the atomic write reported.
Result<> Write(const fs::path& path, const QByteArray& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::string reason;
    if (error || !WriteFileAtomically(path, bytes.toStdString(), reason)) {
        return Result<>::Refused(
            Text::Phrase("Cannot write %1: %2", {path.string(), error ? error.message() : reason}));
    }
    return Result<>::Done();
}

} // namespace

// The result on success is the number of files put into the archive.
Result<int> ExportDataArchive(const fs::path& folder, const fs::path& zip) {
    // Listed first, so the archive (when it is saved into the folder) is not one of its files.
    std::vector<QString> names;
    // Walks every subfolder, taking hidden files and leaving out symbolic links.
    QDirIterator files(ToQString(folder), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    const QDir root(ToQString(folder));
    const QString target = QFileInfo(ToQString(zip)).absoluteFilePath();
    while (files.hasNext()) {
        const QString file = files.next();
        if (QFileInfo(file).absoluteFilePath() != target) {
            names.push_back(root.relativeFilePath(file));
        }
    }
    // Sorting makes the entry order the same on every run, whatever order the file system lists
    // in.
    std::sort(names.begin(), names.end());
    // The archive is built in memory, so a file that cannot be read stops the export before
    // anything is written to zip.
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    QZipWriter writer(&archive);
    writer.setCompressionPolicy(QZipWriter::AutoCompress);
    for (const QString& name : names) {
        const Result<QByteArray> bytes = ReadWhole(folder / fs::path(name.toStdU16String()));
        if (!bytes) {
            return Result<int>::Refused(bytes.reason);
        }
        // relativeFilePath separates with '/', which is the form InsideName accepts on import.
        writer.addFile(QString::fromStdString(Prefix()) + name, bytes.value);
    }
    writer.close();
    if (const Result<> written = Write(zip, archive.data()); !written) {
        return Result<int>::Refused(written.reason);
    }
    return Result<int>::Done(static_cast<int>(names.size()));
}

// The replace callback runs at most once, and only when some entry differs from the file already
// in the folder; answering false keeps all of those files as they are.
Result<DataImport>
ImportDataArchive(const fs::path& zip, const fs::path& folder,
                  const std::function<bool(const std::vector<std::string>& differing)>& replace) {
    DataImport done;
    const Result<std::vector<Entry>> entries = ReadEntries(zip, done.refused);
    if (!entries) {
        return Result<DataImport>::Refused(entries.reason);
    }
    std::vector<const Entry*> fresh;
    std::vector<const Entry*> differing;
    for (const Entry& entry : entries.value) {
        const fs::path path = folder / PathOf(entry.name);
        // A file not in the folder yet is written without asking.
        if (!fs::exists(path)) {
            fresh.push_back(&entry);
            continue;
        }
        // A file that exists but cannot be read counts as differing.
        const Result<QByteArray> mine = ReadWhole(path);
        if (mine && mine.value == entry.bytes) {
            ++done.same;
        } else {
            differing.push_back(&entry);
        }
    }
    std::vector<std::string> names;
    for (const Entry* entry : differing) {
        names.push_back(entry->name);
    }
    // Example: with 3 new, 2 differing and a yes, replaced is 2, kept is 0, 5 files are written,
    // and added below becomes 5 − 2 = 3.
    const bool replacing = !differing.empty() && replace(names);
    (replacing ? done.replaced : done.kept) = static_cast<int>(differing.size());
    if (replacing) {
        fresh.insert(fresh.end(), differing.begin(), differing.end());
    }
    for (const Entry* entry : fresh) {
        const fs::path path = folder / PathOf(entry->name);
        // The first failed write stops the import with its reason; files written before it stay
        // written.
        if (const Result<> written = Write(path, entry->bytes); !written) {
            return Result<DataImport>::Refused(written.reason);
        }
    }
    done.added = static_cast<int>(fresh.size()) - done.replaced;
    return Result<DataImport>::Done(std::move(done));
}

// The refused names are listed only when some entry was skipped for its name or for being a link.
std::string DataImportSummary(const std::filesystem::path& zip, const std::filesystem::path& folder,
                              const DataImport& done) {
    std::string text = corvid::Text::Phrase(
        "Imported %1 into %2: new %3, replaced %4, kept as they were %5, the same already %6",
        {zip.string(), folder.string(), std::to_string(done.added), std::to_string(done.replaced),
         std::to_string(done.kept), std::to_string(done.same)});
    if (!done.refused.empty()) {
        text += "\n" +
                corvid::Text::Phrase("Not imported (they would land outside the data folder):") +
                "\n" + Listed(done.refused);
    }
    return text;
}

// The question shows one indented line for each differing file.
std::string DifferingQuestion(const std::vector<std::string>& differing) {
    return corvid::Text::Phrase(
        "These files differ from the archive's:\n%1Replace them with the archive's?",
        {Listed(differing)});
}

// Offers a file next to the data folder, named with the given date; an empty choice means the
// dialog was cancelled.
void ExportAllData(Dialogs& dialogs, const fs::path& folder, const std::string& date) {
    const fs::path zip = dialogs.SaveFileName(
        {corvid::Text::Phrase("Export All Data"), corvid::Text::Phrase("Zip files (*.zip)"), "zip",
         folder.parent_path() / ("corvid-data-" + date + ".zip")});
    if (zip.empty()) {
        return;
    }
    const Result<int> written = ExportDataArchive(folder, zip);
    if (!written) {
        dialogs.ShowMessage(corvid::Text::Phrase("Error saving file: %1", {written.reason}),
                            MessageKind::Error);
        return;
    }
    // When dialogs.Saved(zip) is false, the confirming message is left out.
    if (!dialogs.Saved(zip)) {
        return;
    }
    dialogs.ShowMessage(corvid::Text::Phrase("Exported %1 to %2", {folder.string(), zip.string()}),
                        MessageKind::Information);
}

void ImportAllData(Dialogs& dialogs, const fs::path& folder) {
    // Starts in the data folder's parent, the same folder the export offers for saving.
    const fs::path zip = dialogs.OpenFileName({corvid::Text::Phrase("Import All Data"),
                                               corvid::Text::Phrase("Zip files (*.zip)"), "zip",
                                               folder.parent_path()});
    if (zip.empty()) {
        return;
    }
    const Result<DataImport> imported =
        ImportDataArchive(zip, folder, [&dialogs](const std::vector<std::string>& differing) {
            return dialogs.Confirm({QuestionKind::Risk, DifferingQuestion(differing)});
        });
    if (!imported) {
        dialogs.ShowMessage(imported.reason, MessageKind::Error);
        return;
    }
    dialogs.ShowMessage(
        DataImportSummary(zip, folder, imported.value) + "\n" +
            corvid::Text::Phrase("Imported settings take effect when the editor starts "
                                 "again."),
        MessageKind::Information);
}

} // namespace corvid
