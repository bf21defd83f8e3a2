/*
 * End-to-end tests of the corvid-cli program: each command runs as its own process against an
 * Emulator pedal, a SilentPort that never answers, or no pedal at all, and is judged by exit code,
 * exact stdout and stderr text, JSON, the files written and the bytes that reached the port. Most
 * tests chain runs in order on one emulator, so a later command reads what an earlier one stored:
 * set then info, backup then restore, a failed flash then a second flash. SmallImage supplies a
 * short firmware image for the flash tests. Where behaviour depends on a terminal, a SilentPort's
 * path is handed to the process as its stderr or stdin.
 */
#include "firmware/FirmwareUpgrade.h"
#include "parameters/FXsettings.h"
#include "presets/History.h"
#include "support/CliProcess.h"
#include "updates/VersionCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <string>

namespace corvid::testing {
namespace {

TEST(Cli, InfoShowsTheVersionsAndValuesAsTextAndJson) {
    Emulator pedal;
    ASSERT_FALSE(pedal.path.isEmpty());
    const CliRun text = Cli({"--port", pedal.path, "info"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // Firmware 05 and algorithm 0008 are what an Emulator built without options reports here; the
    // flash tests below expect 05 again when a new image fails to start, and the restore test
    // edits algorithm version 8.
    EXPECT_NE(text.out.find("Firmware version: 05\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Algorithm version: 0008\n"), std::string::npos);
    EXPECT_NE(text.out.find("Remote Footswitch: Not Assigned\n"), std::string::npos);
    // Each parameter row is its name padded to a column, the raw 32-bit word in hex, then the
    // value in the parameter's own terms ("off" for a zero High Notes Cut).
    EXPECT_NE(text.out.find("  High Notes Cut      0x00000000  off\n"), std::string::npos);

    // info's JSON holds every field of the backup, with the same name, type and value.
    const CliRun json = Cli({"--port", pedal.path, "--json", "info"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    // A file name of "-" sends the backup's JSON to standard output, where it is parsed beside
    // info's.
    const CliRun backup = Cli({"--port", pedal.path, "backup", "-"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    const QJsonObject info = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    const QJsonObject saved =
        QJsonDocument::fromJson(QByteArray::fromStdString(backup.out)).object();
    EXPECT_EQ(info["firmwareVersion"], QJsonValue(5));
    EXPECT_EQ(info["formatVersion"], QJsonValue(2));
    // The backup file has a format version of its own.
    for (const QString& key : saved.keys()) {
        // These three keys describe the backup file rather than the pedal, so info need not hold
        // them; every other key must be present in info with an equal value.
        if (key == "format" || key == "saved" || key == "formatVersion") {
            continue;
        }
        ASSERT_TRUE(info.contains(key)) << key.toStdString();
        // A scalar or object is compared whole. An array is compared item by item over the fields
        // the backup item has, so info's items may carry extra fields but may not lack or change
        // one.
        if (!saved[key].isArray()) {
            EXPECT_EQ(info[key], saved[key]) << key.toStdString();
            continue;
        }
        const QJsonArray mine = info[key].toArray();
        const QJsonArray theirs = saved[key].toArray();
        // Equal sizes make each mine[i] below the counterpart of theirs[i].
        ASSERT_EQ(mine.size(), theirs.size()) << key.toStdString();
        for (qsizetype i = 0; i < theirs.size(); ++i) {
            const QJsonObject item = theirs[i].toObject();
            for (const QString& field : item.keys()) {
                EXPECT_EQ(mine[i].toObject()[field], item[field])
                    << key.toStdString() << "[" << i << "]." << field.toStdString();
            }
        }
    }
    // An error under --json is JSON too.
    const CliRun refused = Cli({"--port", pedal.path, "--json", "set", "Input Level", "1024"});
    // Under --json even a refused value ends as one line of JSON on stderr, with no "corvid-cli:"
    // prefix, and with the usage exit code 2.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "{\"error\":\"Input Level takes a level from 0 to 1023: 1024; see "
                           "corvid-cli set --help\"}\n");
}

// set takes a level on a 0 to 1023 scale and echoes the raw word it stored; info must then show
// the same word and percentage.
TEST(Cli, SetThenInfoAgree) {
    Emulator pedal;
    const CliRun set = Cli({"--port", pedal.path, "set", "input-level", "512"});
    EXPECT_EQ(set.exitCode, 0) << set.err;
    // 512 is half of 1024 steps and becomes 0x00400000, half of 0x00800000, the largest raw word
    // the cases at the end of this file accept for Input Level.
    EXPECT_EQ(set.out, "Input Level = 0x00400000 (50.0%)\n");
    // A parameter can be named by its number: number 11 is listed by info as 1st Harmonic Pitch,
    // and "+12" is read as a signed semitone count, not as an option.
    const CliRun pitch = Cli({"--port", pedal.path, "set", "11", "+12"});
    EXPECT_EQ(pitch.exitCode, 0) << pitch.err;
    const CliRun info = Cli({"--port", pedal.path, "info"});
    EXPECT_NE(info.out.find("  Input Level         0x00400000  50.0%\n"), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("  1st Harmonic Pitch  0x00800000  +12 semitones\n"),
              std::string::npos);
}

// What a command stores, the next info shows: the same state as a backup of the pedal.
TEST(Cli, AssignAndFootswitchThenInfoAgree) {
    Emulator pedal;
    const CliRun assign = Cli({"--port", pedal.path, "assign", "1", "Wave Clip"});
    EXPECT_EQ(assign.exitCode, 0) << assign.err;
    // The first word sets the short press and the second the long press, as info's text below
    // reads it back.
    const CliRun footswitch = Cli({"--port", pedal.path, "footswitch", "preset", "bypass"});
    EXPECT_EQ(footswitch.exitCode, 0) << footswitch.err;
    const CliRun text = Cli({"--port", pedal.path, "info"});
    EXPECT_NE(text.out.find("Control I: Wave Clip\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("(short press Change Preset, long press Bypass)"), std::string::npos);
    const CliRun json = Cli({"--port", pedal.path, "--json", "info"});
    // JSON info names the assigned parameter by its display name, the same text given to assign.
    EXPECT_NE(json.out.find("\"parameter\": \"Wave Clip\""), std::string::npos) << json.out;
    // Assigned now: a direct write is refused, as the windows refuse it, with the way out.
    const CliRun set = Cli({"--port", pedal.path, "set", "Wave Clip", "3"});
    // Exit 1 rather than 2: the arguments are well formed and it is the pedal's state that
    // refuses; the message carries the exact command that releases the control.
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_EQ(set.err, "corvid-cli: Wave Clip is on Control I: free it with `corvid-cli --port " +
                           pedal.Path() + " assign 1 none`\n");
}

// What a command overwrites is kept first: the history lists it with what changed since, shows
// it, and restores it.
TEST(Cli, TheHistoryKeepsWhatTheCommandsOverwrite) {
    // Only this test's states, whatever ran before it in this program.
    std::filesystem::remove_all(std::filesystem::path(Home().path().toStdString()) / "Documents" /
                                "KALVO" / "Corvid MK3" / PedalHistory::kFolderName);
    // Each of these five commands writes to the pedal; the lines checked below expect entries for
    // the stores and for both footswitch commands, and the assign's change on Control II.
    Emulator pedal;
    ASSERT_EQ(Cli({"--port", pedal.path, "store"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "footswitch", "preset", "bypass"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "footswitch", "bypass", "bypass"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "assign", "2", "Wave Clip"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "store"}).exitCode, 0);
    // What changed, in the controls' terms.
    const CliRun changes = Cli({"--json", "history"});
    EXPECT_NE(changes.out.find("Control II: before Not Assigned, now Wave Clip"), std::string::npos)
        << changes.out;
    const CliRun list = Cli({"history"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("  Save Parameters\n"), std::string::npos) << list.out;
    // The two footswitch commands give one entry each, one counting no change and one a single
    // change; only their presence is checked, not their order.
    EXPECT_NE(list.out.find("  Set Footswitch Mode  (0 changes)\n"), std::string::npos);
    EXPECT_NE(list.out.find("  Set Footswitch Mode  (1 change)\n"), std::string::npos);
    // history show prints an entry's kept state as JSON, so the footswitch mode appears as its raw
    // number.
    const CliRun shown = Cli({"history", "show", "3"});
    // Short press preset, long press bypass.
    EXPECT_NE(shown.out.find("\"footswitchMode\": 3"), std::string::npos) << shown.out;
    // Restoring writes the kept state back through the port; --yes answers its confirmation, as no
    // terminal is attached.
    const CliRun restored = Cli({"--port", pedal.path, "history", "restore", "1", "--yes"});
    EXPECT_EQ(restored.exitCode, 0) << restored.err;
    // info now reports footswitch mode 0, so restoring entry 1 changed what the pedal itself
    // reports.
    EXPECT_NE(Cli({"--port", pedal.path, "info"}).out.find("Footswitch mode: 0"),
              std::string::npos);
}

// diff as diff does: 0 the same, 1 they differ (each parameter in its units), 2 a
// side that cannot be read.
TEST(Cli, DiffComparesThePedalWithAFile) {
    Emulator pedal;
    QTemporaryDir folder;
    const QString preset = folder.filePath("now.txt");
    ASSERT_EQ(Cli({"--port", pedal.path, "preset", "save", preset}).exitCode, 0);
    // A preset saved from the pedal a moment ago matches it, so diff exits 0.
    EXPECT_EQ(Cli({"--port", pedal.path, "diff", "pedal", preset}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "Input Level", "512"}).exitCode, 0);
    // The file is named first and the pedal second, and each line prints them in that order: the
    // saved 0.0% on the left, the new 50.0% on the right.
    const CliRun differ = Cli({"--port", pedal.path, "diff", preset, "pedal"});
    EXPECT_EQ(differ.exitCode, 1);
    EXPECT_EQ(differ.out, "Input Level: 0x00000000 (0.0%) | 0x00400000 (50.0%)\n");
    // Neither side is the pedal, so no port is given; an unreadable side gives 2, as diff does for
    // trouble.
    EXPECT_EQ(Cli({"diff", preset, folder.filePath("missing.txt")}).exitCode, 2);
}

TEST(Cli, ASilentPedalFailsWithinItsLimit) {
    SilentPort port;
    const CliRun run = Cli({"--port", port.path, "info"});
    // Two stderr lines: the failure, then a doctor command for the same port, quoted in backticks
    // so it can be pasted.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "corvid-cli: No reply from the pedal\ncorvid-cli: `corvid-cli --port " +
                           port.path.toStdString() + " doctor` says why\n");
    // 200 ms pause, 2 s for the first byte, 1 s for two 0x7F asking for a bootloader, and the
    // start of a process.
    EXPECT_LT(run.ms, 5000);
    // Exactly these four bytes and nothing after them: the run gives up after the bootloader probe
    // instead of retrying.
    EXPECT_EQ(port.Received(), std::string("\x02\x00\x7F\x7F", 4));
}

TEST(Cli, TuningUploadSendsThePreUploadAndTheTables) {
    SilentPort port;
    // The upload needs no answer: a port that never replies still ends in success.
    const CliRun run = Cli({"--port", port.path, "tuning-upload"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Tuning data uploaded: 32 tables, 640 bytes\n");
    const std::string bytes = port.Received();
    // 32 tables of 20 bytes each (the coefficients output below shows one table as array[0..19])
    // make 640, and three more bytes lead the message: 643 in all. Offset 639, that is 643 minus
    // 4, is where the last table's final four bytes start.
    ASSERT_EQ(bytes.size(), 643u);
    EXPECT_EQ(bytes.substr(0, 7), std::string("\x0D\x00\x0E\x00\x7F\xF5\xEC", 7));
    // Table 31's last coefficient closes the message.
    EXPECT_EQ(bytes.substr(639), std::string("\xFF\x81\x37\xC0", 4));
}

TEST(Cli, SetTuningNoteCutAndMidiReachThePedal) {
    Emulator pedal;
    // "standard" is matched to tuning 1, Standard EADGBE, and JSON info then carries the same
    // name.
    const CliRun tuning = Cli({"--port", pedal.path, "set-tuning", "standard"});
    EXPECT_EQ(tuning.exitCode, 0) << tuning.err;
    EXPECT_EQ(tuning.out, "Tuning: 1 Standard EADGBE\n");
    const CliRun info = Cli({"--port", pedal.path, "--json", "info"});
    EXPECT_NE(info.out.find("\"tuningName\": \"Standard EADGBE\""), std::string::npos) << info.out;

    // Note names are read without regard to case and printed in order with capitals: e3 and A2
    // read back as A2 E3.
    const CliRun notes = Cli({"--port", pedal.path, "--verbose", "note-cut", "e3", "A2"});
    EXPECT_EQ(notes.exitCode, 0) << notes.err;
    EXPECT_EQ(notes.out, "Note cut: A2 E3\n");
    // --verbose logs each message's name and hex to stderr, which pins the bytes sent without
    // asking the emulator.
    EXPECT_NE(notes.err.find("Set note filters: 090007\n3\n"), std::string::npos) << notes.err;
    const CliRun midi = Cli({"--port", pedal.path, "--verbose", "midi-channel", "10"});
    EXPECT_EQ(midi.exitCode, 0) << midi.err;
    EXPECT_NE(midi.err.find("Midi channel: 10\n070A\n"), std::string::npos) << midi.err;
}

// A small image (three blocks, its reset handler at 0x08000200 inside it) keeps the run short;
// the version is the name's last digit.
QString SmallImage(QTemporaryDir& folder) {
    QFile shipped(":/firmware/FIRMWARE_5");
    // EXPECT rather than ASSERT: gtest's ASSERT macros return void and cannot be used in a
    // function returning QString.
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
    QFile image(folder.filePath("small_6.bin"));
    EXPECT_TRUE(image.open(QIODevice::WriteOnly));
    // Only the first 600 bytes are copied; the name small_6.bin, not the content, gives the
    // version 6 that flash reports and then expects back from the pedal.
    image.write(shipped.read(600));
    return image.fileName();
}

TEST(Cli, FlashThroughTheBootloaderOnAPseudoTerminal) {
    // --bootloader starts the emulator in its bootloader, where info fails (as the next test
    // shows) but flash proceeds.
    Emulator pedal({"--bootloader"});
    QTemporaryDir folder;
    const CliRun flash =
        Cli({"--port", pedal.path, "flash", SmallImage(folder), "--verify", "--yes"});
    EXPECT_EQ(flash.exitCode, 0) << flash.err;
    // 600 bytes in 3 blocks, version 6 from the name, and "verified" because --verify checked each
    // block (the terminal test below sees its "checked" bar).
    EXPECT_EQ(flash.out, "small_6 written: 600 bytes in 3 blocks, version 6, verified\n");
    EXPECT_NE(flash.err.find("Firmware Upgrade Complete, device will now restart"),
              std::string::npos);
    // Go started the new firmware, which reports the version record's version.
    const CliRun info = Cli({"--port", pedal.path, "info"});
    EXPECT_NE(info.out.find("Firmware version: 06\n"), std::string::npos) << info.out << info.err;
}

// The upgrade's checks seen from the command line: another chip is not erased; a pedal that
// restarts with its old firmware is a failure; the JSON says what runs.
TEST(Cli, FlashChecksTheChipAndWhatRunsAfter) {
    QTemporaryDir folder;
    // --product-id gives the bootloader another chip ID, and flash must stop before erasing
    // anything.
    Emulator other({"--bootloader", "--product-id", "0413"});
    const CliRun refused = Cli({"--port", other.path, "flash", SmallImage(folder), "--yes"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("This bootloader belongs to another device (ID 0x0413); nothing "
                               "was erased\n"),
              std::string::npos)
        << refused.err;

    // --after-go old makes the emulator come back with firmware 05 after Go, so the version check
    // after the restart must fail the run.
    Emulator old({"--bootloader", "--after-go", "old"});
    const CliRun stale = Cli({"--port", old.path, "flash", SmallImage(folder), "--yes"});
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_NE(stale.err.find("The pedal restarted with firmware 05, not 06\n"), std::string::npos)
        << stale.err;

    // A pedal left in its bootloader: any command that reads it says so and what takes it.
    Emulator pedal({"--bootloader"});
    const CliRun info = Cli({"--port", pedal.path, "info"});
    EXPECT_EQ(info.exitCode, 1);
    // The first line's text comes from FirmwareUpgrade::kWaitsInBootloader so the test follows its
    // wording; the second suggests flashing the shipped Firmware_5 or a file.
    EXPECT_TRUE(info.err.ends_with("corvid-cli: " + FirmwareUpgrade::kWaitsInBootloader +
                                   "\ncorvid-cli: `corvid-cli --port " + pedal.Path() +
                                   " flash Firmware_5` (or flash FILE) will take it\n"))
        << info.err;
    // --no-verify makes "verified" false in the JSON, while runningVersion 6 comes from the
    // firmware that started after Go.
    const CliRun flashed =
        Cli({"--port", pedal.path, "--json", "flash", SmallImage(folder), "--no-verify", "--yes"});
    EXPECT_EQ(flashed.exitCode, 0) << flashed.err;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(flashed.out)).object();
    EXPECT_EQ(json["runningVersion"].toInt(), 6);
    EXPECT_FALSE(json["verified"].toBool());
}

// Bars are drawn on stderr when it is a terminal (not with -q), and each ends its line before
// the next message.
TEST(Cli, BarsAreDrawnOnATerminalAndEndTheirLine) {
    // Runs the program with only stderr on the SilentPort's terminal and returns everything
    // written there; stdout stays a pipe, and 20 s bounds each run.
    const auto onTerminal = [](const QStringList& arguments) {
        SilentPort terminal;
        QProcess cli;
        cli.setStandardErrorFile(terminal.path);
        cli.start(CORVID_CLI, arguments);
        EXPECT_TRUE(cli.waitForFinished(20000));
        EXPECT_EQ(cli.exitCode(), 0) << arguments.join(' ').toStdString();
        return terminal.Received();
    };
    QTemporaryDir folder;
    const std::string flash =
        onTerminal({"--emulator", "bootloader", "flash", SmallImage(folder), "--verify", "--yes"});
    // Each bar redraw starts with a carriage return, so the final state of each bar is found just
    // after a \r.
    EXPECT_NE(flash.find("\rblock 3 of 3 ["), std::string::npos) << flash;
    EXPECT_NE(flash.find("\rchecked 3 of 3 ["), std::string::npos) << flash;
    // "]\n" right before the next message: the bar's line is ended before the completion message
    // is written.
    EXPECT_NE(flash.find("]\ncorvid-cli: Firmware Upgrade Complete"), std::string::npos) << flash;

    const QString backup = folder.filePath("backup.json");
    ASSERT_EQ(Cli({"--emulator", "backup", backup}).exitCode, 0);
    const std::string restore = onTerminal({"--emulator", "restore", backup});
    // A restore of this backup is drawn as 20 steps, and the output ends with the bar's own
    // newline.
    EXPECT_NE(restore.find("\rstep 20 of 20 ["), std::string::npos) << restore;
    EXPECT_TRUE(restore.ends_with("]\n")) << restore;

    const std::string read = onTerminal(
        {"--emulator", "eeprom", "read", "--end", "99", "-o", folder.filePath("dump.bin")});
    // --end 99 is inclusive: addresses 0 to 99 are 100 values.
    EXPECT_NE(read.find("\rvalue 100 of 100 ["), std::string::npos) << read;
    // -q draws nothing, so the terminal receives no byte at all.
    EXPECT_EQ(onTerminal({"--emulator", "-q", "restore", backup}), "");
    // Piped: no bar.
    EXPECT_EQ(Cli({"--emulator", "restore", backup}).err, "");
}

// A device or a pipe named as the output is written in place, never replaced by a file (as root,
// replacing /dev/null would break the whole machine).
TEST(Cli, DevicesAndPipesAreWrittenInPlace) {
    // Writing the dump through /dev/null must leave it a character device.
    ASSERT_EQ(Cli({"--emulator", "eeprom", "read", "--end", "3", "-o", "/dev/null"}).exitCode, 0);
    struct stat null {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));

    QTemporaryDir folder;
    const QString fifo = folder.filePath("pipe");
    // A FIFO for the program to write into; 0600 limits it to this user.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    QProcess reader;
    // The reader starts first: opening a FIFO for writing blocks until a reader has it open, so
    // without cat the save would hang.
    reader.start("cat", {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const CliRun saved = Cli({"--emulator", "preset", "save", fifo});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    ASSERT_TRUE(reader.waitForFinished(10000));
    // Fifteen values, CR between lines.
    EXPECT_EQ(reader.readAllStandardOutput().count('\r'), 14);
    struct stat pipe {};
    ASSERT_EQ(::stat(fifo.toLocal8Bit().constData(), &pipe), 0);
    // Still a FIFO afterwards, so the program wrote into it and did not replace it with a regular
    // file.
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
}

// The doctor: every check passes against the emulated pedal (exit 0); a silent pedal is named as
// such (exit 1).
TEST(Cli, TheDoctorSaysWhatFailsAndExitsByIt) {
    const CliRun good = Cli({"--emulator", "doctor"});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    // Each check is one line, "pass" or "fail", its name and what it found; against the emulator
    // there are exactly two.
    EXPECT_EQ(good.out, "pass  Bridge: The built-in emulated pedal\n"
                        "pass  Line: Opens at 115,200 8N1 and the pedal answers: firmware 05, "
                        "algorithm 0008\n");
    SilentPort port;
    const CliRun silent = Cli({"--port", port.path, "doctor"});
    EXPECT_EQ(silent.exitCode, 1);
    // The silent port accepts bytes but never replies, and the Line check says exactly that, with
    // two things to look at.
    EXPECT_NE(silent.out.find("fail  Line: The pedal takes bytes but does not answer: is it "
                              "powered, is the algorithm uploaded?\n"),
              std::string::npos)
        << silent.out;
}

// -v: a long run of hex as its first and last sixteen digits and its length in bytes.
TEST(Cli, VerboseShortensLongHex) {
    const CliRun upload = Cli({"--emulator", "-v", "upload"});
    EXPECT_EQ(upload.exitCode, 0);
    // 4640 bytes shown as 32 hex digits, the first and last eight bytes joined by an ellipsis; on
    // failure the message shows only the first 400 characters of stderr.
    EXPECT_NE(upload.err.find("filecontent: 001220000B00E800…1EB75841B2EB2CB5 (4640 bytes)\n"),
              std::string::npos)
        << upload.err.substr(0, 400);
}

// No at a prompt on a terminal: said, and nothing sent.
TEST(Cli, ANoAtThePromptSaysNothingWasDone) {
    SilentPort terminal;
    // "n" and a newline are written to the terminal's master before the program starts, so they
    // wait as input for the prompt.
    ASSERT_EQ(write(terminal.master, "n\n", 2), 2);
    QProcess cli;
    // stdin is the terminal, so the program asks instead of demanding --yes; stderr stays a pipe
    // to be read below.
    cli.setStandardInputFile(terminal.path);
    cli.start(CORVID_CLI, {"--emulator", "eeprom", "erase", "--end", "3"});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 1);
    // The prompt has no newline, so the refusal follows it on the same line; exit 1 as nothing was
    // done.
    EXPECT_EQ(cli.readAllStandardError().toStdString(),
              "Erase EEPROM addresses 0 to 3? [y/N] corvid-cli: Nothing done.\n");
}

TEST(Cli, ARefusedBlockEndsTheRunWithoutGo) {
    // --nack-write 1 makes the emulated bootloader answer a write with NACK; the error names block
    // 1 at 0x08000100.
    Emulator pedal({"--bootloader", "--nack-write", "1"});
    QTemporaryDir folder;
    const CliRun flash = Cli({"--port", pedal.path, "flash", SmallImage(folder), "--yes"});
    EXPECT_EQ(flash.exitCode, 1);
    EXPECT_NE(flash.err.find("Firmware upgrade failed: block 1 of 3 at 0x08000100: NACK\n"),
              std::string::npos)
        << flash.err;
    // No completion message: after a refused block the run ends without Go, leaving the pedal in
    // its bootloader.
    EXPECT_EQ(flash.err.find("Firmware Upgrade Complete"), std::string::npos);
    // Still in its bootloader: a second connection synchronises again.
    const CliRun again =
        Cli({"--port", pedal.path, "--verbose", "flash", SmallImage(folder), "--yes"});
    // The second run's verbose log shows the bootloader answered as already synchronised, so the
    // first run left it there.
    EXPECT_NE(again.err.find("bootloader was already synchronised"), std::string::npos)
        << again.err;
}

TEST(Cli, EepromAndCoefficients) {
    Emulator pedal;
    QTemporaryDir folder;
    const QString file = folder.filePath("dump.bin");
    const CliRun read = Cli({"--port", pedal.path, "eeprom", "read", "--end", "99", "-o", file});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "Read 100 bytes into " + file.toStdString() + "\n");
    QFile dump(file);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    // The emulator's EEPROM reads as 0xFF throughout: 100 bytes for addresses 0 to 99.
    EXPECT_EQ(dump.readAll(), QByteArray(100, '\xFF'));
    const CliRun lines =
        Cli({"--port", pedal.path, "eeprom", "read", "--start", "256", "--end", "257"});
    // Without -o the bytes are printed one per line, as decimal address and hex value.
    EXPECT_EQ(lines.out, "256:    FF\n257:    FF\n");
    const CliRun erase = Cli({"--port", pedal.path, "eeprom", "erase", "--end", "9", "--yes"});
    EXPECT_EQ(erase.exitCode, 0) << erase.err;
    EXPECT_EQ(erase.out, "Erased EEPROM addresses 0 to 9\n");

    // tuning-filters and coefficients compute without a pedal: no port or emulator is given.
    const CliRun cuts = Cli({"tuning-filters", "standard"});
    EXPECT_EQ(cuts.exitCode, 0) << cuts.err;
    EXPECT_NE(cuts.out.find("  E2    82.4 Hz   -6.0 dB (table 2)\n"), std::string::npos)
        << cuts.out;
    const CliRun table = Cli({"coefficients", "D#2"});
    EXPECT_EQ(table.exitCode, 0);
    // The table is printed as a 20-entry array of quoted hex bytes, four to a line.
    EXPECT_EQ(table.out, "D#2_6db_cut_Q11 : array[0..19] of string =\n"
                         "('00', '7F', 'F5', '52', \n'FF', '00', '2E', '35', \n"
                         "'00', '7F', 'DF', 'DD', \n'00', 'FF', 'D1', 'CB', \n"
                         "'FF', '80', '2A', 'D0');\n");
}

TEST(Cli, BackupFromOnePedalRestoresAnother) {
    Emulator first;
    Emulator second;
    QTemporaryDir folder;
    const QString file = folder.filePath("a.json");
    // Three changes on the first pedal make its backup differ from a fresh emulator's state, so
    // the comparison below proves the restore carried them.
    ASSERT_EQ(Cli({"--port", first.path, "set", "input-level", "700"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", first.path, "footswitch", "preset", "bypass"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", first.path, "set-tuning", "standard"}).exitCode, 0);
    const CliRun backup = Cli({"--port", first.path, "backup", file});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    const CliRun restore = Cli({"--port", second.path, "restore", file});
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(restore.out, "Pedal restored from " + file.toStdString() + "\n");
    // The same but for the first line, the port each is found on.
    const auto afterPort = [](const std::string& text) { return text.substr(text.find('\n')); };
    EXPECT_EQ(afterPort(Cli({"--port", second.path, "info"}).out),
              afterPort(Cli({"--port", first.path, "info"}).out));

    // A backup of another algorithm version goes back only when the user says so.
    QFile other(file);
    // ReadWrite with resize(0) rewrites the file in place; the edit swaps one digit so the JSON
    // stays valid.
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    QByteArray json = other.readAll();
    json.replace("\"algorithmVersion\": 8", "\"algorithmVersion\": 7");
    other.resize(0);
    other.write(json);
    other.close();
    const CliRun asked = Cli({"--port", second.path, "restore", file});
    // Exit 2 off a terminal: the question cannot be asked, so the run stops and says to add --yes.
    EXPECT_EQ(asked.exitCode, 2);
    EXPECT_NE(asked.err.find("The backup was made with algorithm version 0007; the pedal has "
                             "0008. Restore anyway? Not on a terminal: add --yes to go on."),
              std::string::npos)
        << asked.err;
    const CliRun yes = Cli({"--port", second.path, "restore", file, "--yes"});
    EXPECT_EQ(yes.exitCode, 0) << yes.err;

    QFile bad(folder.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // "{}" is valid JSON but not a backup, so the load fails as a file error with exit 1.
    bad.write("{}");
    bad.close();
    const CliRun refused = Cli({"--port", second.path, "restore", bad.fileName()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "corvid-cli: Error loading file " + bad.fileName().toStdString() +
                               ": not a Corvid MK3 backup\n");
    const CliRun report = Cli({"--emulator", "report"});
    // rfind with position 0 is a starts-with check: the report must begin with its title line.
    EXPECT_EQ(report.out.rfind("Corvid Editor diagnostic report\n", 0), 0u);
}

// A port the user may not open is explained, not reported as a missing pedal. Root may open
// anything, so under root the refusal is met as nobody.
TEST(Cli, APortThatMayNotBeOpenedIsExplained) {
    SilentPort port;
    const QStringList arguments{"--port", port.path, "info"};
    QProcess cli;
    QTemporaryDir folder;
    // Root ignores file modes, so chmod alone would not refuse it; the run drops to nobody with
    // setpriv instead.
    if (geteuid() == 0) {
        // 0600 leaves the port to its owner, root, so nobody is refused.
        ASSERT_EQ(::chmod(port.path.toLocal8Bit().constData(), 0600), 0);
        // The build may lie under a folder nobody cannot enter: nobody runs a copy.
        const QString program = folder.filePath("corvid-cli");
        ASSERT_TRUE(QFile::copy(CORVID_CLI, program));
        // The copy's folder is opened with 0755 so nobody can reach and run it; setpriv also
        // clears supplementary groups.
        ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
        cli.start("setpriv",
                  QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} +
                      arguments);
    } else {
        // Mode 0 refuses even the owner when not running as root.
        ASSERT_EQ(::chmod(port.path.toLocal8Bit().constData(), 0), 0);
        cli.start(CORVID_CLI, arguments);
    }
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 1);
    // Who owns the port, who asks, and the command that lets them.
    const std::string err = cli.readAllStandardError().toStdString();
    EXPECT_TRUE(err.starts_with("corvid-cli: " + port.path.toStdString() + " (")) << err;
    // Only the owner may open it: joining a group would not help.
    EXPECT_TRUE(err.ends_with(" may not open it\ncorvid-cli: fix: Install the udev rule "
                              "/usr/lib/udev/rules.d/70-corvid-mk3.rules (it gives the logged-in "
                              "user the pedal's port), or for now: sudo chmod o+rw " +
                              port.path.toStdString() + "\n"))
        << err;
    // Refused at open, so no byte reached the port.
    EXPECT_EQ(port.BytesReceived(), 0u);
}

TEST(Cli, AnInvalidHexMessageSendsNothing) {
    SilentPort port;
    // One message has letters that are not hex, the other an odd count of digits; both are usage
    // errors found before the port is written.
    for (const QString& message : {QString("01addrdata"), QString("010")}) {
        const CliRun run = Cli({"--port", port.path, "send", message});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "corvid-cli: send takes whole bytes of two hex digits each: " +
                               message.toStdString() + "; see corvid-cli send --help\n");
    }
    // An even run of hex digits goes through, and the port then holds exactly its two bytes, so
    // neither refused message sent anything.
    EXPECT_EQ(Cli({"--port", port.path, "send", "0200"}).exitCode, 0);
    EXPECT_EQ(port.Received(), std::string("\x02\x00", 2));
}

// The usage errors are checked in process (CliCommands); these need the emulated pedal or
// the port to find what is wrong.
TEST(Cli, ArgumentsThatPassTheGrammarRunOrFailAtTheirLimits) {
    struct Case {
        QStringList arguments;
        int exitCode;
        // Matched as a prefix of stderr; an empty one demands that stderr be empty. Some are cut
        // short (no "\n") to match only the start of a longer message.
        std::string errStart;
    };
    // Among the cases: version succeeds with a port that does not exist, since it never opens it;
    // the raw word 0x00800000 is accepted for Input Level but 0x00800001 is not; erase and flash
    // without --yes stop with 2 off a terminal; a missing firmware file is named before the
    // bootloader is reached.
    const std::vector<Case> cases = {
        {{"--port", "/dev/no-such-port", "info"},
         1,
         "corvid-cli: No such port: /dev/no-such-port\n"},
        {{"--port", "/dev/no-such-port", "version"}, 0, ""},
        {{"--emulator", "upload", "corvid mk3 0008"}, 0, ""},
        {{"--emulator", "upload", "octave2"},
         2,
         "corvid-cli: no algorithm named octave2; see corvid-cli --emulator upload --help\n"},
        {{"--emulator", "set", "Input Level", "1023"}, 0, ""},
        {{"--emulator", "set", "Input Level", "0x00800000"}, 0, ""},
        {{"--emulator", "set", "Input Level", "0x00800001"},
         1,
         "corvid-cli: Input Level takes a level from 0 to 1023: 0x00800001\n"},
        {{"--emulator", "set", "Low Pass", "24"}, 0, ""},
        {{"--emulator", "assign", "iv", "none"}, 0, ""},
        {{"--emulator", "assign", "4", "High Notes Cut"},
         1,
         "corvid-cli: No tuning selected, Select a tuning before assigning this parameter\n"},
        {{"--emulator", "set-tuning", "1"}, 0, ""},
        {{"--emulator", "set-tuning", "4"},
         1,
         "corvid-cli: " + FXsettings::kTuningNotImplemented + "\n"},
        {{"--emulator", "set-tuning", "Drop D (DADGBE)"},
         1,
         "corvid-cli: " + FXsettings::kTuningNotImplemented},
        {{"--emulator", "note-cut"}, 0, ""},
        {{"--emulator", "note-cut", "C#3", "d#3"}, 0, ""},
        {{"--emulator", "midi-channel", "omni"}, 0, ""},
        {{"--emulator", "midi-channel", "16"}, 0, ""},
        {{"--emulator", "flash", "--yes"}, 1, "corvid-cli: Connection to bootloader failed\n"},
        // A missing image is said before the bootloader is spoken to.
        {{"--emulator", "bootloader", "flash", "/nonexistent/x_5.bin", "--yes"},
         1,
         "corvid-cli: No such file: /nonexistent/x_5.bin\n"},
        {{"--emulator", "flash"},
         2,
         "corvid-cli: Upgrade the pedal's firmware with Firmware_5? Not on a terminal: add --yes"},
        {{"--emulator", "eeprom", "read", "--start", "65535", "--end", "65535"}, 0, ""},
        {{"--emulator", "eeprom", "erase", "--end", "3"},
         2,
         "corvid-cli: erasing cannot be undone: add --yes to erase addresses 0 to 3\n"},
        {{"tuning-filters", "4"}, 0, ""},
        {{"coefficients", "A1", "--q", "0"},
         2,
         "corvid-cli: Cannot compute the filter: Q must be greater"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.arguments);
        const std::string call = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << call << ": " << run.err;
        if (c.errStart.empty()) {
            EXPECT_EQ(run.err, "") << call;
        } else {
            // rfind(prefix, 0) == 0 tests that stderr starts with the prefix.
            EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << call << ": " << run.err;
        }
    }
    const CliRun help = Cli({"set", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    // --help succeeds without a pedal and prints its usage on stdout.
    EXPECT_NE(help.out.find("Usage: corvid-cli set [OPTIONS] PARAM VALUE\n"), std::string::npos);
}

} // namespace
} // namespace corvid::testing
