// The command line and the files it reads and writes: presets, the library, setlists, standard
// input and output, and the same bytes in every language.
#include "support/CliProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>

namespace corvid::testing {
namespace {

// A person reads the language LANG or --lang names; a program reads the same bytes in every
// language: JSON, errors under --json, a saved preset (no decimal commas).
TEST(Cli, PeopleReadTheirLanguageAndProgramsTheSameBytes) {
    // The emulated pedal's path is what every --port below names.
    Emulator pedal;
    QTemporaryDir folder;
    // Clearing LC_ALL, LC_MESSAGES and LANGUAGE leaves LANG alone to choose the language, since
    // those variables take precedence over LANG in locale lookup.
    const auto in = [](const char* lang) {
        return std::vector<std::pair<QString, QString>>{
            {"LANG", lang}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
    };
    // A non-zero input level is written first, so the preset saved next carries a value of its
    // own.
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0x00400000"}).exitCode, 0);
    const QString preset = folder.filePath("C.txt");
    ASSERT_EQ(Cli({"--port", pedal.path, "preset", "save", preset}).exitCode, 0);
    QFile file(preset);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // These bytes are the reference every later save, in every language, must equal.
    const QByteArray saved = file.readAll();
    // Line 12, the harmonic's pitch, past its range.
    QList<QByteArray> lines = saved.split('\r');
    // Eight characters, like every preset line, so the value itself is refused and not the line's
    // shape.
    lines[11] = "FFFFFFFF";
    const QString bad = folder.filePath("bad.txt");
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\r'));
    out.close();

    // The third argument is the environment; LANG=C.UTF-8 gives the English message.
    const CliRun english = Cli({"--port", pedal.path, "preset", "load", bad}, {}, in("C.UTF-8"));
    EXPECT_EQ(english.err, "corvid-cli: Error loading file " + bad.toStdString() +
                               ": line 12: 1st Harmonic Pitch takes a pitch from -12 to +12: "
                               "0xFFFFFFFF\n");
    // The same failure with LANG set to German; the file name and the value stay as they are.
    const CliRun german = Cli({"--port", pedal.path, "preset", "load", bad}, {}, in("de_DE.UTF-8"));
    EXPECT_EQ(german.err, "corvid-cli: Fehler beim Laden der Datei " + bad.toStdString() +
                              ": Zeile 12: Tonh\u00f6he 1. Harmonische nimmt eine Tonh\u00f6he "
                              "von -12 bis +12: 0xFFFFFFFF\n");
    // --lang it outweighs LANG=de_DE.UTF-8.
    const CliRun italian =
        Cli({"--lang", "it", "--port", pedal.path, "preset", "load", bad}, {}, in("de_DE.UTF-8"));
    EXPECT_NE(italian.err.find("Errore nel caricare il file"), std::string::npos) << italian.err;
    // The exit code does not change with the language.
    EXPECT_EQ(german.exitCode, english.exitCode);

    // The English JSON output and JSON error are the references for the five languages below.
    const CliRun info = Cli({"--port", pedal.path, "--json", "info"}, {}, in("C.UTF-8"));
    const CliRun refused =
        Cli({"--port", pedal.path, "--json", "preset", "load", bad}, {}, in("C.UTF-8"));
    for (const char* lang :
         {"de_DE.UTF-8", "it_IT.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "ja_JP.UTF-8"}) {
        // Under --json, standard output must be byte for byte the same in every language.
        EXPECT_EQ(Cli({"--port", pedal.path, "--json", "info"}, {}, in(lang)).out, info.out)
            << lang;
        // A JSON error on standard error is the same bytes in every language too.
        EXPECT_EQ(Cli({"--port", pedal.path, "--json", "preset", "load", bad}, {}, in(lang)).err,
                  refused.err)
            << lang;
        // One file per language, so each save is read on its own.
        const QString again = folder.filePath(QString(lang) + ".txt");
        ASSERT_EQ(Cli({"--port", pedal.path, "preset", "save", again}, {}, in(lang)).exitCode, 0);
        QFile copy(again);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        // A saved preset has no decimal commas or other local forms: its bytes equal the first
        // save.
        EXPECT_EQ(copy.readAll(), saved) << lang;
    }
}

// A command's own lines, a usage error and a refusal from the library speak the language chosen;
// the words a user types back (bypass, preset, a command's name) stay as they are typed.
TEST(Cli, ItsLinesAndErrorsSpeakTheLanguageChosen) {
    // The expected exit code and the exact standard output and standard error for one call.
    struct Case {
        QStringList words;
        int exitCode;
        std::string out;
        std::string err;
    };
    // Usage errors (a misspelt command, the same note twice) exit 2, and a missing setlist exits
    // 1. "bypass", "preset", "flash" and "nope" stay untranslated.
    const std::vector<Case> cases = {
        {{"--lang", "de", "--emulator", "footswitch"},
         0,
         "Fu\u00dfschalter: kurz dr\u00fccken bypass, lang dr\u00fccken preset\n",
         ""},
        {{"--lang", "fr", "flsh"},
         2,
         "",
         "corvid-cli: commande inconnue flsh (vouliez-vous dire flash ?) ; voir corvid-cli "
         "--help\n"},
        {{"--lang", "es", "note-cut", "A2", "A2"},
         2,
         "",
         "corvid-cli: la misma nota dos veces: A2; consulta corvid-cli note-cut --help\n"},
        {{"--lang", "ja", "setlist", "show", "nope"},
         1,
         "",
         "corvid-cli: \u30bb\u30c3\u30c8\u30ea\u30b9\u30c8 nope "
         "\u306f\u3042\u308a\u307e\u305b\u3093\n"},
        {{"--lang", "en", "setlist", "show", "nope"}, 1, "", "corvid-cli: No setlist nope\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.words);
        // words[1] is the language code, so a failure names the language.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.words[1].toStdString();
        EXPECT_EQ(run.out, c.out) << c.words[1].toStdString();
        EXPECT_EQ(run.err, c.err) << c.words[1].toStdString();
    }
    // Localised labels in a command's own output, not only in errors.
    const std::string italian = Cli({"--lang", "it", "--emulator", "info"}).out;
    EXPECT_EQ(italian.rfind("Numero di serie: ", 0), 0u) << italian;
    EXPECT_NE(italian.find("\nControllo I: Non assegnato\n"), std::string::npos) << italian;
}

// The help speaks the language chosen too: its texts translated, a footer wrapped to the English
// width (a wide character takes two columns), the commands, options and names as typed.
TEST(Cli, TheHelpSpeaksTheLanguageAndKeepsItsWidth) {
    // Translated lines of the top-level help, with options and command names kept as typed.
    const std::string german = Cli({"--lang", "de", "--help"}).out;
    for (const char* line : {"Spricht mit einem Corvid-MK3-Pedal wie der Editor.\n",
                             "Aufruf: corvid-cli [OPTIONS] [COMMAND]\n", "Befehle:\n",
                             "  --json                  das Ergebnis als JSON ausgeben\n",
                             "  flash                   die Firmware \u00fcber den Bootloader"}) {
        EXPECT_NE(german.find(line), std::string::npos) << line << german;
    }
    // Parameter names in the French set help stay as typed ("Dry").
    EXPECT_NE(Cli({"--lang", "fr", "set", "--help"}).out.find("\n    0  Dry\n"), std::string::npos);
    for (const char* language : {"it", "de", "fr", "es", "ja"}) {
        for (const char* command : {"flash", "library", "eeprom"}) {
            const CliRun help = Cli({"--lang", language, command, "--help"});
            EXPECT_EQ(help.exitCode, 0);
            for (const QString& line : QString::fromStdString(help.out).split(u'\n')) {
                // Only the footer's lines start at the margin; the options' rows are CLI11's.
                int columns = 0;
                for (const QChar c : line) {
                    // Any UTF-16 unit from 0x2E80 up counts two columns, a rough width that is
                    // enough for these texts.
                    columns += c.unicode() >= 0x2E80 ? 2 : 1;
                }
                // Lines starting with a space are option rows and are exempt; any line at the
                // margin must fit 88 columns.
                EXPECT_TRUE(line.startsWith(u' ') || columns <= 88)
                    << language << " " << command << ": " << line.toStdString();
            }
        }
    }
}

// A preset is saved from the emulated pedal, the pedal is changed, and loading the file puts the
// saved value back.
TEST(Cli, APresetSavedFromThePedalLoadsBackExactly) {
    Emulator pedal;
    QTemporaryDir folder;
    const QString file = folder.filePath("live.txt");
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0x00400000"}).exitCode, 0);
    const CliRun save = Cli({"--port", pedal.path, "preset", "save", file});
    EXPECT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(save.out, "Preset saved: " + file.toStdString() + "\n");
    // The saved file has a fixed size, the same size standard output gives in
    // DashIsStandardInputAndOutput.
    EXPECT_EQ(QFileInfo(file).size(), 137);
    // The level is changed after saving, so the check after loading proves the load wrote it back.
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0"}).exitCode, 0);

    const CliRun load = Cli({"--port", pedal.path, "preset", "load", file});
    EXPECT_EQ(load.exitCode, 0) << load.err;
    // The load reports how many parameters it wrote: 14.
    EXPECT_EQ(load.out, "Preset loaded: " + file.toStdString() + " (14 parameters written)\n");
    const CliRun info = Cli({"--port", pedal.path, "info"});
    EXPECT_NE(info.out.find("  Input Level         0x00400000"), std::string::npos) << info.out;
}

// Presets saved into the Preset folder's banks are the library: listed, found, tagged,
// starred, and loaded by name.
TEST(Cli, TheLibraryListsTagsAndLoadsByName) {
    Emulator pedal;
    // A bank is a folder under the Preset folder in the test's home; Sub makes the bank hold a
    // subfolder too.
    const QString bank = Home().filePath("Documents/KALVO/Corvid MK3/Preset/Lib Test");
    ASSERT_TRUE(QDir().mkpath(bank + "/Sub"));
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0x00400000"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "preset", "save", bank + "/Deep.txt"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0"}).exitCode, 0);
    ASSERT_EQ(Cli({"--port", pedal.path, "preset", "save", bank + "/Growl.txt"}).exitCode, 0);

    // "deep" finds "Deep", so lookup by name ignores case here; the reply lists the preset's tags.
    const CliRun tagged = Cli({"library", "tag", "deep", "low", "warm"});
    EXPECT_EQ(tagged.exitCode, 0) << tagged.err;
    EXPECT_EQ(tagged.out, "Lib Test/Deep  [low, warm]\n");
    // A starred preset is printed with a leading "* ".
    EXPECT_EQ(Cli({"library", "star", "Lib Test/Growl"}).out, "* Lib Test/Growl\n");
    // In a listing an unstarred preset is indented by two spaces, so names line up with starred
    // ones.
    EXPECT_EQ(Cli({"library", "--bank", "Lib Test"}).out,
              "  Lib Test/Deep  [low, warm]\n* Lib Test/Growl\n");
    // "WAR" matches the tag "warm": find looks at tags and ignores case.
    EXPECT_EQ(Cli({"library", "find", "WAR"}).out, "  Lib Test/Deep  [low, warm]\n");
    const CliRun missing = Cli({"library", "untag", "Nope", "low"});
    // An unknown preset is a runtime failure (1), not a usage error (2).
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "corvid-cli: No preset \"Nope\" in the library\n");

    // A bare name, not a path, loads the library preset.
    const CliRun load = Cli({"--port", pedal.path, "preset", "load", "Deep"});
    EXPECT_EQ(load.exitCode, 0) << load.err;
    EXPECT_NE(Cli({"--port", pedal.path, "info"}).out.find("  Input Level         0x00400000"),
              std::string::npos);
}

// A setlist made, changed and printed from the command line; the sheet read back as text.
TEST(Cli, ASetlistIsBuiltAndPrintedAsAGigSheet) {
    Emulator pedal;
    // The bank holding the presets the setlist names.
    const QString bank = Home().filePath("Documents/KALVO/Corvid MK3/Preset/Gig Bank");
    ASSERT_TRUE(QDir().mkpath(bank));
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0x00400000"}).exitCode, 0);
    for (const char* name : {"Opener", "Closer", "Ballad"}) {
        ASSERT_EQ(
            Cli({"--port", pedal.path, "preset", "save", bank + "/" + name + ".txt"}).exitCode, 0);
    }
    // Creating the same setlist twice is refused with a message on standard error.
    EXPECT_EQ(Cli({"setlist", "create", "Sat Gig"}).out, "Setlist Sat Gig made\n");
    EXPECT_EQ(Cli({"setlist", "create", "Sat Gig"}).err,
              "corvid-cli: A setlist Sat Gig exists already\n");
    ASSERT_EQ(Cli({"setlist", "add", "Sat Gig", "Closer"}).exitCode, 0);
    ASSERT_EQ(Cli({"setlist", "add", "Sat Gig", "Ballad"}).exitCode, 0);
    // --at 1 puts Opener first and moves the others down; the reply prints the whole list.
    EXPECT_EQ(Cli({"setlist", "add", "Sat Gig", "Opener", "--at", "1"}).out,
              "1. Gig Bank/Opener\n2. Gig Bank/Closer\n3. Gig Bank/Ballad\n");
    // Positions count from 1, so --at 0 is a usage error.
    EXPECT_EQ(Cli({"setlist", "add", "Sat Gig", "Opener", "--at", "0"}).exitCode, 2);
    // Removing position 3 drops Ballad; repeating it fails because the list now holds two entries.
    EXPECT_EQ(Cli({"setlist", "remove", "Sat Gig", "3"}).out,
              "Took Gig Bank/Ballad.txt out of Sat Gig\n");
    EXPECT_EQ(Cli({"setlist", "remove", "Sat Gig", "3"}).err,
              "corvid-cli: No 3 in the setlist Sat Gig\n");
    // A bare "setlist" lists the setlists by name.
    EXPECT_EQ(Cli({"setlist"}).out.find("Sat Gig\n") != std::string::npos, true);

    const QString pdf = Home().filePath("sat.pdf");
    // --read-pedal has the sheet read from the pedal, so the emulator's port must be given.
    const CliRun sheet =
        Cli({"--port", pedal.path, "setlist", "sheet", "Sat Gig", "-o", pdf, "--read-pedal"});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_EQ(sheet.out, "Gig sheet of Sat Gig (2 presets) written to " + pdf.toStdString() + "\n");
    QProcess text;
    // The PDF is turned into text with pdftotext, so the sheet's words can be searched.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const std::string page = text.readAllStandardOutput().toStdString();
    for (const char* expected : {"Sat Gig", "1. Gig Bank / Opener", "2. Gig Bank / Closer",
                                 "Input Level", "50.0%", "Control I: ", "Remote Footswitch: ",
                                 "Footswitch, short press: ", "Footswitch, long press: "}) {
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
    }
    // Ballad was removed, so it must not appear on the sheet.
    EXPECT_EQ(page.find("Ballad"), std::string::npos);
}

// The shells complete the library's names as they are now: presets, banks, tags, setlists.
TEST(Cli, CompletionOffersTheLibrarysNames) {
    const QString bank = Home().filePath("Documents/KALVO/Corvid MK3/Preset/Names Bank");
    ASSERT_TRUE(QDir().mkpath(bank));
    Emulator pedal;
    // A preset, a tag and a setlist give each kind of name something to offer.
    ASSERT_EQ(Cli({"--port", pedal.path, "preset", "save", bank + "/Warm Pad.txt"}).exitCode, 0);
    ASSERT_EQ(Cli({"library", "tag", "Warm Pad", "ambient"}).exitCode, 0);
    ASSERT_EQ(Cli({"setlist", "create", "Names Set"}).exitCode, 0);
    EXPECT_EQ(Cli({"library", "names", "setlists"}).out.find("Names Set\n") != std::string::npos,
              true);
    // An unknown kind of name is a usage error.
    EXPECT_EQ(Cli({"library", "names", "nothing"}).exitCode, 2);

    // The bash script is written to a file so that bash can source it.
    const QString script = Home().filePath("completion.bash");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(Cli({"completion", "bash"}).out));
    file.close();
    // Runs the script's _corvid_cli function as bash would on Tab, with COMP_WORDS set to the
    // words and COMP_CWORD to the last index, then prints COMPREPLY one entry per line.
    const auto complete = [&](const QString& words) {
        QProcess bash;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME points at the test's home, so the script sees this library.
        environment.insert("HOME", Home().path());
        // The CLI under test comes first on PATH, so any corvid-cli the script runs is this one.
        environment.insert("PATH", QFileInfo(CORVID_CLI).path() + ":" + environment.value("PATH"));
        bash.setProcessEnvironment(environment);
        bash.start("bash", {"-c", "source '" + script + "'; COMP_WORDS=(" + words +
                                      "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _corvid_cli; "
                                      "printf '%s\\n' \"${COMPREPLY[@]}\""});
        EXPECT_TRUE(bash.waitForFinished(20000));
        return bash.readAllStandardOutput().toStdString();
    };
    struct Case {
        const char* words;
        const char* offered;
    };
    // Each case ends in a partial word; a name with a space is quoted, and the offer is that whole
    // name.
    for (const Case& c : {Case{"corvid-cli library star Warm", "Warm Pad\n"},
                          Case{"corvid-cli library --bank Names", "Names Bank\n"},
                          Case{"corvid-cli library untag 'Warm Pad' amb", "ambient\n"},
                          Case{"corvid-cli setlist show Names", "Names Set\n"},
                          Case{"corvid-cli setlist add 'Names Set' War", "Warm Pad\n"},
                          Case{"corvid-cli preset load Warm", "Warm Pad\n"}}) {
        EXPECT_EQ(complete(c.words), c.offered) << c.words;
    }
}

// "-" is standard output for what a command writes and standard input for what it reads.
TEST(Cli, DashIsStandardInputAndOutput) {
    Emulator pedal;
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0x00400000"}).exitCode, 0);
    // With "-" the preset bytes go to standard output rather than a file, at the same size as a
    // saved file.
    const CliRun saved = Cli({"--port", pedal.path, "preset", "save", "-"});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    ASSERT_EQ(saved.out.size(), 137u);
    // The first three bytes are a fixed prefix of the preset text.
    EXPECT_EQ(saved.out.substr(0, 3), "\xEF\xBB\xBF");
    ASSERT_EQ(Cli({"--port", pedal.path, "set", "input-level", "0"}).exitCode, 0);
    const CliRun loaded =
        Cli({"--port", pedal.path, "preset", "load", "-"}, QByteArray::fromStdString(saved.out));
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_NE(Cli({"--port", pedal.path, "info"}).out.find("  Input Level         0x00400000"),
              std::string::npos);

    const CliRun backup = Cli({"--port", pedal.path, "backup", "-"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    // A backup to "-" is JSON on standard output.
    EXPECT_EQ(backup.out.rfind("{\n", 0), 0u) << backup.out;
    const CliRun restore =
        Cli({"--port", pedal.path, "restore", "-"}, QByteArray::fromStdString(backup.out));
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(restore.out, "Pedal restored from -\n");
    const CliRun dump = Cli({"--port", pedal.path, "eeprom", "read", "--end", "3", "-o", "-"});
    // Addresses 0 to 3 are four bytes, all 0xFF on the emulator.
    EXPECT_EQ(dump.out, std::string(4, '\xFF'));
    // No file named "-" was created by any of these commands.
    EXPECT_FALSE(QFileInfo::exists("-"));
}

// A file that fails the line check is refused before anything reaches the port.
TEST(Cli, AFileThatIsNotAPresetSendsNothing) {
    SilentPort port;
    QTemporaryDir folder;
    QFile bad(folder.filePath("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A single line of three characters, where every preset line has eight.
    bad.write("abc\r");
    bad.close();
    const CliRun run = Cli({"--port", port.path, "preset", "load", bad.fileName()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "corvid-cli: Error loading file " + bad.fileName().toStdString() +
                           ": line 1 has 3 characters, not 8: \"abc\"\n");
    // Not a single byte reached the port.
    EXPECT_EQ(port.BytesReceived(), 0u);
}

} // namespace
} // namespace corvid::testing
