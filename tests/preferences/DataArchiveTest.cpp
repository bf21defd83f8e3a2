/*
 * Tests export of the editor's data folder to a zip and import of such a zip back into a folder,
 * plus the two File menu commands built on them. Export counts the files it packs and leaves out
 * the archive itself when it is saved inside the folder. Import adds new files and counts files
 * that are already the same. It passes the list of differing files to a callback whose answer
 * decides between replacing and keeping them. Entry names that would land outside the folder are
 * refused one by one; archives that are not an export, or cannot be read whole, fail before
 * anything is written.
 */
#include "print/DataArchive.h"

#include "support/Fakes.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtGui/private/qzipwriter_p.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Creates any missing parent folders first so tests can write nested paths in one call.
void Put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads the whole file in binary mode; a missing file yields an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under `folder`, by its name inside it.
Files Tree(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys use generic_string so separators are '/', matching the names in the expected
            // Files maps on every platform.
            files[fs::relative(entry.path(), folder).generic_string()] = Bytes(entry.path());
        }
    }
    return files;
}

// A zip holding exactly these entries, names as given (for archives the editor never writes).
void WriteZip(const fs::path& zip, const Files& entries) {
    // The zip is built in memory with Qt's private writer and then written out as raw bytes, so
    // entry names, including unsafe ones, are stored exactly as given.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter writer(&buffer);
    for (const auto& [name, bytes] : entries) {
        writer.addFile(QString::fromStdString(name), QByteArray::fromStdString(bytes));
    }
    writer.close();
    Put(zip, buffer.data().toStdString());
}

class DataArchiveTest : public ::testing::Test {
protected:
    // The name goes through UTF-16 so that a non-ASCII name such as "Café" builds the intended
    // path, whatever the platform's narrow encoding is.
    fs::path Path(const std::string& name) const {
        return fs::path(dir.path().toStdU16String()) /
               fs::path(QString::fromStdString(name).toStdU16String());
    }
    QTemporaryDir dir;
    // Covers a non-ASCII name, a dot file, a nested folder, and a file outside the "Corvid MK3"
    // folder.
    const Files mine = {{"Corvid MK3/Preset/Café.txt", "warm"},
                        {"Corvid MK3/Setlists/Friday.json", "{}"},
                        {"Corvid MK3/.hidden", "kept too"},
                        {"language.txt", "de"}};
};

TEST_F(DataArchiveTest, AnExportUnpacksToTheSameFilesAndLeavesItselfOut) {
    const fs::path folder = Path("KALVO");
    for (const auto& [name, bytes] : mine) {
        Put(folder / fs::path(QString::fromStdString(name).toStdU16String()), bytes);
    }
    // Saved into the folder it archives: not one of its own files.
    const fs::path zip = folder / "all.zip";
    // The count of 4 is the four files of mine; the zip being written in the same folder is not
    // counted.
    const Result<int> written = ExportDataArchive(folder, zip);
    ASSERT_TRUE(written) << written.reason;
    EXPECT_EQ(written.value, 4);

    // Importing into a different folder shows that the archive holds exactly the original files
    // and not itself.
    const fs::path elsewhere = Path("other/KALVO");
    const Result<DataImport> imported =
        ImportDataArchive(zip, elsewhere, [](const auto&) { return true; });
    ASSERT_TRUE(imported) << imported.reason;
    EXPECT_EQ(imported.value.added, 4);
    EXPECT_EQ(Tree(elsewhere), mine);
}

// New files come in; the user's own are replaced only when the question says yes, and a file
// that is the same is neither asked about nor counted as new.
TEST_F(DataArchiveTest, FilesThatDifferAreReplacedOnlyWhenTheAnswerIsYes) {
    const fs::path zip = Path("in.zip");
    WriteZip(
        zip,
        {{"KALVO/new.txt", "new"}, {"KALVO/same.txt", "same"}, {"KALVO/a/differs.txt", "theirs"}});
    // Each answer gets its own folder, so the No run cannot leave files behind for the Yes run.
    for (const bool yes : {false, true}) {
        const fs::path folder = Path(yes ? "yes/KALVO" : "no/KALVO");
        Put(folder / "same.txt", "same");
        Put(folder / "a/differs.txt", "mine");
        std::vector<std::string> asked;
        const Result<DataImport> imported =
            ImportDataArchive(zip, folder, [&](const std::vector<std::string>& differing) {
                asked = differing;
                return yes;
            });
        ASSERT_TRUE(imported) << imported.reason;
        // Only the file with different contents is asked about; same.txt is counted as same and
        // new.txt is added without a question.
        EXPECT_EQ(asked, std::vector<std::string>{"a/differs.txt"});
        EXPECT_EQ(imported.value.added, 1);
        EXPECT_EQ(imported.value.same, 1);
        EXPECT_EQ(imported.value.replaced, yes ? 1 : 0);
        EXPECT_EQ(imported.value.kept, yes ? 0 : 1);
        EXPECT_EQ(Bytes(folder / "a/differs.txt"), yes ? "theirs" : "mine");
        EXPECT_EQ(Bytes(folder / "new.txt"), "new");
    }
}

// An entry named to land outside the folder is refused and nothing lands there; the rest come in.
TEST_F(DataArchiveTest, NamesOutsideTheFolderAreRefused) {
    // Covers parent-folder steps, an absolute path, backslash steps, a drive-letter name, a top
    // folder other than KALVO, and an empty path step.
    const fs::path zip = Path("evil.zip");
    const std::vector<std::string> outside = {
        "KALVO/../escaped.txt", "/etc/escaped.txt",  "KALVO/a\\..\\..\\escaped.txt",
        "KALVO/C:/escaped.txt", "other/escaped.txt", "KALVO//escaped.txt"};
    Files entries = {{"KALVO/ok.txt", "ok"}};
    for (const std::string& name : outside) {
        entries[name] = "bad";
    }
    WriteZip(zip, entries);
    const fs::path folder = Path("in/KALVO");
    const Result<DataImport> imported =
        ImportDataArchive(zip, folder, [](const auto&) { return true; });
    ASSERT_TRUE(imported) << imported.reason;
    // Tree of the whole "in" folder proves that nothing landed beside KALVO either.
    EXPECT_EQ(Tree(Path("in")), (Files{{"KALVO/ok.txt", "ok"}}));
    EXPECT_FALSE(fs::exists(Path("escaped.txt")));
    EXPECT_EQ(imported.value.refused.size(), outside.size());
}

// What is not an export of the data folder, or cannot be read whole, writes nothing.
TEST_F(DataArchiveTest, AnythingButAWholeExportIsRefusedWithNothingWritten) {
    WriteZip(Path("theirs.zip"), {{"photos/cat.jpg", "meow"}});
    Put(Path("text.zip"), "not a zip at all");
    // The 4000-byte entry makes the archive long enough for the cut below.
    WriteZip(Path("whole.zip"), {{"KALVO/a.txt", std::string(4000, 'a')}, {"KALVO/b.txt", "b"}});
    const std::string whole = Bytes(Path("whole.zip"));
    // Bytes 40 to 99 are replaced with zeros and the length is kept, so the file still exists but
    // cannot be read whole.
    Put(Path("cut.zip"), whole.substr(0, 40) + std::string(60, '\0') + whole.substr(100));
    // missing.zip is never written; it is refused as unreadable in the same way as the damaged
    // one.
    const std::map<std::string, std::string> said = {
        {"theirs.zip", "is not an export of the editor's data (no KALVO folder in it)"},
        {"text.zip", "is not an export of the editor's data (no KALVO folder in it)"},
        {"cut.zip", "Cannot read "},
        {"missing.zip", "Cannot read "}};
    for (const auto& [name, reason] : said) {
        const Result<DataImport> imported =
            ImportDataArchive(Path(name), Path("into/KALVO"), [](const auto&) { return true; });
        EXPECT_FALSE(imported) << name;
        EXPECT_NE(imported.reason.find(reason), std::string::npos)
            << name << ": " << imported.reason;
        // Even the parent of the target folder must not exist after a refusal.
        EXPECT_FALSE(fs::exists(Path("into"))) << name;
    }
}

// File -> Export All Data and Import All Data: the dated name offered, the file handed over,
// the one question before replacing, and what was done said.
TEST_F(DataArchiveTest, TheMenusAskSaveAndSayWhatWasDone) {
    const fs::path folder = Path("KALVO");
    Put(folder / "a.txt", "mine");
    ScriptedDialogs dialogs;
    const fs::path zip = Path("out.zip");
    // The scripted dialog hands back this path as the user's choice.
    dialogs.fileNames = {zip};
    ExportAllData(dialogs, folder, "2026-12-15");
    EXPECT_EQ(dialogs.fileDialogs.back().title, "Export All Data");
    EXPECT_EQ(dialogs.fileDialogs.back().folder, Path("corvid-data-2026-12-15.zip"));
    EXPECT_EQ(dialogs.saved, std::vector<fs::path>{zip});
    EXPECT_EQ(dialogs.messages.back(), "Exported " + folder.string() + " to " + zip.string());

    // The local file changes after export, so import finds it differing and asks; answering No
    // keeps it and reports it under "kept as they were".
    Put(folder / "a.txt", "changed since");
    dialogs.fileNames = {zip};
    dialogs.answers = {false};
    ImportAllData(dialogs, folder);
    EXPECT_EQ(dialogs.fileDialogs.back().title, "Import All Data");
    EXPECT_EQ(dialogs.questions.back(),
              "These files differ from the archive's:\n  a.txt\nReplace them with the archive's?");
    EXPECT_EQ(dialogs.questionKinds.back(), QuestionKind::Risk);
    EXPECT_EQ(dialogs.messages.back(),
              "Imported " + zip.string() + " into " + folder.string() +
                  ": new 0, replaced 0, kept as they were 1, the same already 0\nImported "
                  "settings take effect when the editor starts again.");
    EXPECT_EQ(Bytes(folder / "a.txt"), "changed since");

    // Cancelled: nothing asked, nothing said.
    const std::size_t said = dialogs.messages.size();
    ImportAllData(dialogs, folder);
    ExportAllData(dialogs, folder, "2026-12-15");
    EXPECT_EQ(dialogs.messages.size(), said);
}

} // namespace
} // namespace corvid::testing
