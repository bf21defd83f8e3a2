// The command line keeps what the user made: nothing past a range reaches the pedal, nothing is
// replaced unasked, and every command it suggests runs when pasted.
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corvid::testing {
namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QStringList BackupsFolderFiles() {
    return QDir(Home().filePath("Documents/KALVO/Corvid MK3/Backups")).entryList(QDir::Files);
}

// The command a line suggests: the first `quoted` one, else what follows "fix: " up to a comma.
QStringList Suggested(const std::string& said) {
    const QString text = QString::fromStdString(said);
    QRegularExpressionMatch quoted = QRegularExpression("`(corvid-cli [^`]*)`").match(text);
    if (!quoted.hasMatch()) {
        quoted = QRegularExpression("fix: (corvid-cli [^,\\n]*)").match(text);
    }
    return quoted.hasMatch() ? QProcess::splitCommand(quoted.captured(1)) : QStringList{};
}

// Every command the program suggests runs when pasted, in the state that made it suggest it.
TEST(CliSafety, EveryCommandSuggestedRuns) {
    SilentPort silent;
    Emulator pedal;
    ASSERT_FALSE(pedal.path.isEmpty());
    ASSERT_EQ(Cli({"--port", pedal.path, "assign", "1", "input-level"}).exitCode, 0);
    struct Case {
        const char* state;
        QStringList run;
        // What the suggestion gets besides (a question off a terminal needs --yes).
        QStringList more;
        int status;
    };
    const std::vector<Case> cases = {
        {"a cut upgrade", {"--emulator", "bootloader", "info"}, {"--yes"}, 0},
        {"the doctor at a bootloader", {"--emulator", "bootloader", "doctor"}, {"--yes"}, 0},
        {"no pedal", {"info"}, {}, 1},
        {"a silent port", {"--port", silent.path, "info"}, {}, 1},
        {"an assigned parameter", {"--port", pedal.path, "set", "input-level", "5"}, {}, 0},
    };
    for (const Case& c : cases) {
        const CliRun said = Cli(c.run);
        const QStringList suggested = Suggested(said.err + said.out);
        ASSERT_GT(suggested.size(), 1) << c.state << ": " << said.err << said.out;
        const CliRun ran = Cli(suggested.mid(1) + c.more);
        EXPECT_EQ(ran.exitCode, c.status)
            << c.state << ": " << suggested.join(' ').toStdString() << "\n"
            << ran.err << ran.out;
        EXPECT_EQ(ran.err.find("No such file"), std::string::npos) << c.state;
    }
}

// A preset or a backup holding a value past its range is refused whole, before the pedal is
// opened: the pedal gets nothing.
TEST(CliSafety, AValuePastItsRangeIsRefusedBeforeThePedalIsOpened) {
    QTemporaryDir dir;
    SilentPort port;
    const QString preset = WriteFile(dir, "past.txt", QByteArray("FFFFFFFF\r\n").repeated(15));
    const CliRun loaded = Cli({"--port", port.path, "preset", "load", preset});
    EXPECT_EQ(loaded.exitCode, 1);
    EXPECT_EQ(loaded.err, "corvid-cli: Error loading file " + preset.toStdString() +
                              ": line 1: Dry takes a level from 0 to 1023: 0xFFFFFFFF\n");

    const CliRun backup = Cli({"--emulator", "backup", "-"});
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    QByteArray text = QByteArray::fromStdString(backup.out);
    const qsizetype dry = text.indexOf("\"value\": \"", text.indexOf("\"Dry\""));
    ASSERT_GT(dry, 0);
    text.replace(dry + 10, 8, "00FFFFFF");
    const QString past = WriteFile(dir, "past.json", text);
    const CliRun restored = Cli({"--port", port.path, "restore", past});
    EXPECT_EQ(restored.exitCode, 1);
    EXPECT_EQ(restored.err, "corvid-cli: Error loading file " + past.toStdString() +
                                ": parameter 1: Dry takes a level from 0 to 1023: 0x00FFFFFF\n");
    EXPECT_EQ(port.BytesReceived(), 0u);
}

// A backup never replaces another; a file the user names is replaced only with --force (off a
// terminal), and standard output or a device is written as ever.
TEST(CliSafety, NothingIsReplacedUnasked) {
    const qsizetype before = BackupsFolderFiles().size();
    for (int run = 0; run < 2; ++run) {
        const CliRun made = Cli({"--emulator", "backup"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_TRUE(made.out.starts_with(
            "Backup written: " +
            Home().filePath("Documents/KALVO/Corvid MK3/Backups/").toStdString()))
            << made.out;
    }
    EXPECT_EQ(BackupsFolderFiles().size(), before + 2);

    QTemporaryDir dir;
    const QString kept = dir.filePath("kept");
    const QString sheet = dir.filePath("kept.pdf");
    ASSERT_EQ(Cli({"setlist", "create", "Gig"}).exitCode, 0);
    const std::vector<QStringList> writers = {
        {"--emulator", "backup", kept},
        {"--emulator", "preset", "save", kept},
        {"--emulator", "report", kept},
        {"--emulator", "eeprom", "read", "--end", "3", "-o", kept},
        {"setlist", "sheet", "Gig", "-o", sheet},
        {"data", "export", kept},
    };
    for (const QStringList& words : writers) {
        WriteFile(dir, QFileInfo(words.last()).fileName(), "the user's");
        const CliRun refused = Cli(words);
        EXPECT_EQ(refused.exitCode, 2) << words.join(' ').toStdString();
        const QString file = words.last();
        EXPECT_EQ(refused.err,
                  "corvid-cli: " + file.toStdString() + " exists: add --force to replace it\n");
        QFile unchanged(file);
        ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
        EXPECT_EQ(unchanged.readAll(), "the user's");
        const CliRun forced = Cli(words + QStringList{"--force"});
        EXPECT_EQ(forced.exitCode, 0) << words.join(' ').toStdString() << ": " << forced.err;
    }
}

// The words a POSIX shell makes of a pasted line.
QStringList ShellWords(const QString& line) {
    QProcess shell;
    shell.start("/bin/sh", {"-c", "set -- " + line + "; printf '%s\\0' \"$@\""});
    shell.waitForFinished();
    QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
    words.removeLast();
    return words;
}

// The data folder out as one zip and back in: a file changed since is kept, and the command
// suggested to take the archive's instead does so when pasted (a quote in the name too).
TEST(CliSafety, AnImportKeepsTheUsersFilesUnlessToldAndSaysHow) {
    QTemporaryDir dir;
    const QString preset = Home().filePath("Documents/KALVO/Corvid MK3/Preset/Zip Test.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(preset).path()));
    const auto put = [&preset](const QByteArray& bytes) {
        QFile file(preset);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [&preset] {
        QFile file(preset);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    put("before");
    const QString zip = dir.filePath("it's all.zip");
    const CliRun exported = Cli({"data", "export", zip});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "Exported " + Home().filePath("Documents/KALVO").toStdString() +
                                " to " + zip.toStdString() + "\n");

    put("since");
    const CliRun kept = Cli({"data", "import", zip});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(read(), "since");
    EXPECT_NE(kept.out.find(": new 0, replaced 0, kept as they were 1, the same already "),
              std::string::npos)
        << kept.out;
    const QRegularExpressionMatch line =
        QRegularExpression("`(corvid-cli [^`]*)`").match(QString::fromStdString(kept.out));
    const QStringList suggested = ShellWords(line.captured(1));
    ASSERT_EQ(suggested.mid(1), (QStringList{"data", "import", "--replace", zip})) << kept.out;
    const CliRun replaced = Cli(suggested.mid(1));
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(read(), "before");
}

// An image is judged by what the file is before its name: missing, empty or a folder says so.
TEST(CliSafety, AFirmwareImageIsJudgedByItsContentFirst) {
    QTemporaryDir dir;
    const QString empty = WriteFile(dir, "empty.bin", {});
    const std::vector<std::pair<QString, std::string>> cases = {
        {"missing.bin", "No such file: missing.bin"},
        {empty, "Firmware image is empty"},
        {dir.path(), dir.path().toStdString() + " is a folder, not a firmware image"},
    };
    for (const auto& [image, said] : cases) {
        const CliRun flashed = Cli({"--emulator", "bootloader", "flash", image, "--yes"});
        EXPECT_EQ(flashed.exitCode, 1) << said;
        EXPECT_EQ(flashed.err, "corvid-cli: " + said + "\n");
    }
    // A good image whose name holds no version is a usage slip, said after the file is read.
    QFile shipped(":/firmware/FIRMWARE_5");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QString unnamed = WriteFile(dir, "firmware.bin", shipped.read(600));
    const CliRun flashed = Cli({"--emulator", "bootloader", "flash", unnamed, "--yes"});
    EXPECT_EQ(flashed.exitCode, 2);
    EXPECT_EQ(flashed.err, "corvid-cli: the image's name must end in its version digit (or add "
                           "--firmware-version N): firmware\n");
}

// The emulated pedal's history is its own; an operation that changes nothing adds nothing; a
// time is local, with its offset.
TEST(CliSafety, TheHistoryTellsTheTruth) {
    const auto entries = [](const QStringList& options) {
        return QString::fromStdString(Cli(options + QStringList{"history"}).out)
            .split('\n', Qt::SkipEmptyParts)
            .filter(QRegularExpression("^\\d+  "))
            .size();
    };
    const qsizetype real = entries({});
    const qsizetype emulated = entries({"--emulator"});
    // The emulated pedal starts with a short press bypassing: asking that again changes nothing.
    ASSERT_EQ(Cli({"--emulator", "footswitch", "bypass", "preset"}).exitCode, 0);
    EXPECT_EQ(entries({"--emulator"}), emulated);
    ASSERT_EQ(Cli({"--emulator", "footswitch", "preset", "bypass"}).exitCode, 0);
    EXPECT_EQ(entries({"--emulator"}), emulated + 1);
    EXPECT_EQ(entries({}), real);
    const CliRun listed = Cli({"--emulator", "--json", "history"}, {}, {{"TZ", "Asia/Kolkata"}});
    EXPECT_NE(listed.out.find("+05:30\""), std::string::npos) << listed.out;
}

// Alone, footswitch, note-cut and midi-channel say what is set and change nothing; what the
// pedal never reports is what this editor last sent it, or said to be unknown.
TEST(CliSafety, BareCommandsShowAndNeverChange) {
    Emulator pedal;
    ASSERT_FALSE(pedal.path.isEmpty());
    const auto said = [&](const QStringList& words) {
        const CliRun run = Cli(QStringList{"--port", pedal.path} + words);
        EXPECT_EQ(run.exitCode, 0) << words.join(' ').toStdString() << ": " << run.err;
        return run.out;
    };
    const std::string unknown =
        "not known (the pedal does not report it, and this editor has not set it on this pedal)\n";
    EXPECT_EQ(said({"note-cut"}), "Note cut: " + unknown);
    EXPECT_EQ(said({"midi-channel"}), "MIDI channel: " + unknown);
    EXPECT_EQ(said({"footswitch"}), "Footswitch: short press bypass, long press preset\n");
    said({"note-cut", "C3", "A2"});
    EXPECT_EQ(said({"note-cut"}), "Note cut: A2 C3\n");
    said({"note-cut", "none"});
    EXPECT_EQ(said({"note-cut"}), "Note cut: none\n");
    said({"midi-channel", "omni"});
    EXPECT_EQ(said({"midi-channel"}), "MIDI channel: OMNI\n");
    said({"footswitch", "preset", "bypass"});
    EXPECT_EQ(said({"footswitch"}), "Footswitch: short press preset, long press bypass\n");
    // A control alone says what it offers, without the pedal.
    EXPECT_EQ(Cli({"assign", "ii"}).out,
              "Control II offers none, Input Level, 1st Harmonic Pitch or Wave Clip\n");
}

// A damaged library.json is a remark on stderr, which --json keeps; a bank is named in any case.
TEST(CliSafety, TheLibrarySaysItsRemarksApartAndTakesABankInAnyCase) {
    const QString presets = Home().filePath("Documents/KALVO/Corvid MK3/Preset");
    QDir().mkpath(presets + "/Bass");
    ASSERT_EQ(Cli({"--emulator", "preset", "save", presets + "/Bass/Deep.txt", "--force"}).exitCode,
              0);
    QFile library(presets + "/library.json");
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.write("{ not json");
    library.close();
    const CliRun listed = Cli({"--json", "library", "--bank", "bass"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_NE(listed.out.find("\"name\": \"Deep\""), std::string::npos) << listed.out;
    EXPECT_NE(listed.err.find("{\"message\":"), std::string::npos) << listed.err;
    QFile::remove(presets + "/library.json");
    // One preset is one.
    QTemporaryDir dir;
    ASSERT_EQ(Cli({"setlist", "create", "Solo"}).exitCode, 0);
    ASSERT_EQ(Cli({"setlist", "add", "Solo", "Bass/Deep"}).exitCode, 0);
    const QString pdf = dir.filePath("solo.pdf");
    EXPECT_EQ(Cli({"setlist", "sheet", "Solo", "-o", pdf}).out,
              "Gig sheet of Solo (1 preset) written to " + pdf.toStdString() + "\n");
}

} // namespace
} // namespace corvid::testing
