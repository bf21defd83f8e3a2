/*
 * Drives cli::ParseCommandLine in process with lists of words and checks the chosen Action, the
 * printed text and the typed arguments each command receives. It also reads the hand-written
 * manual page and requires its command names to equal cli::CommandSummaries. A breadth-first walk
 * through every help page, following each "Commands:" listing, plus the bash, zsh and fish
 * completion scripts, is compared with a file kept in the source tree. The last test checks how
 * cli::Wrapped counts columns, with narrow characters as one and wide ones as two.
 */
#include "CliCommands.h"
#include "TranslatedHelp.h"
#include "updates/VersionCheck.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace corvid::testing {
namespace {

using Action = cli::CommandLine::Action;

// The command line as corvid-cli reads it, in process: what runs, what is printed, and what
// is refused with which one line; limits at their edges, the last accepted beside the first
// refused.
TEST(CliCommands, OptionsAndCommandsAreReadOrRefusedInOneLine) {
    // One row per call: the words after the program name, the Action expected, and the text
    // expected on the CommandLine.
    struct Case {
        std::vector<std::string> words;
        Action action;
        std::string text; // the start of what is printed; a usage line whole
    };
    // The version line is compared as a prefix, because its Action is Print and only usage lines
    // are compared whole.
    const std::string version = "corvid-cli " + ReleaseVersion() + "\n";
    // Builds a whole usage line: the problem, then a pointer to the right help. For example,
    // see("VALUE is required", "set") gives "corvid-cli: VALUE is required; see corvid-cli set
    // --help\n", and with no command it ends "see corvid-cli --help\n".
    const auto see = [](const std::string& problem, const std::string& command = {}) {
        return "corvid-cli: " + problem + "; see corvid-cli " +
               (command.empty() ? "" : command + " ") + "--help\n";
    };
    // Rows with Action::Run and an empty text check only the action, since every text starts with
    // the empty string.
    const std::vector<Case> cases = {
        // Slips a new user makes: each said in one line with what was likely meant.
        {{"--emulator", "inof"}, Action::Usage, see("unknown command inof (did you mean info?)")},
        {{"--port", "x", "inof"}, Action::Usage, see("unknown command inof (did you mean info?)")},
        {{"set", "Input Levl", "3"},
         Action::Usage,
         see("no parameter named Input Levl (did you mean Input Level?)", "set")},
        {{"set", "volume", "3"}, Action::Usage, see("no parameter named volume", "set")},
        {{"help"}, Action::Print, "Talks to a Corvid MK3 pedal"},
        {{"--emulator", "help", "set"}, Action::Print, "write one parameter live"},
        {{"coefficients", "A1", "--gain", "abc"},
         Action::Usage,
         see("--gain takes a number of dB: abc", "coefficients")},
        {{"coefficients", "A1", "--q", "x1"},
         Action::Usage,
         see("--q takes a number: x1", "coefficients")},
        {{"preset", "load", ""},
         Action::Usage,
         see("FILE: a file name cannot be empty", "preset load")},
        {{"doctor"}, Action::Run, ""},
        // Options before or after the command, with "=" or without, "--" before the command.
        {{"--emulator", "info"}, Action::Run, ""},
        {{"info", "--emulator", "--json", "-v"}, Action::Run, ""},
        {{"--port", "/dev/ttyUSB0", "--port", "/dev/ttyUSB1", "info"}, Action::Run, ""},
        {{"--port=/dev/ttyUSB0", "info"}, Action::Run, ""},
        {{"-v", "-q", "--", "info"}, Action::Run, ""},
        {{"--emulator", "bootloader", "flash", "--yes"}, Action::Run, ""},
        {{"--emulator=bootloader", "flash", "-y"}, Action::Run, ""},
        {{"--version"}, Action::Print, version},
        {{"-V"}, Action::Print, version},
        {{"info", "-V"}, Action::Print, version},
        {{"--help"}, Action::Print, "Talks to a Corvid MK3 pedal"},
        {{"eeprom", "read", "--help"}, Action::Print, "print or save addresses N to M\n"},
        // Slips: one line and where to look.
        {{"--", "--version"},
         Action::Usage,
         see("unknown command --version (did you mean version?)")},
        {{"inf"}, Action::Usage, see("unknown command inf (did you mean info?)")},
        {{"restroe", "x.json"},
         Action::Usage,
         see("unknown command restroe (did you mean restore?)")},
        {{"Assign"}, Action::Usage, see("unknown command Assign (did you mean assign?)")},
        {{"xyzzy"}, Action::Usage, see("unknown command xyzzy")},
        {{"--emulator", "--port", "/dev/ttyUSB0", "info"},
         Action::Usage,
         see("--emulator and --port exclude each other")},
        {{"--jsn", "info"}, Action::Usage, see("unknown option --jsn", "info")},
        {{"info", "--bogus"}, Action::Usage, see("unknown option --bogus", "info")},
        {{"info", "extra"}, Action::Usage, see("info does not take extra", "info")},
        {{"--emulator", "usb", "info"},
         Action::Usage,
         see("--emulator: only bootloader may follow, not usb", "info")},
        {{}, Action::Usage, "corvid-cli: no command\n"},
        {{"set", "Input Level"}, Action::Usage, see("VALUE is required", "set")},
        {{"preset"}, Action::Usage, see("A subcommand is required", "preset")},
        {{"preset", "open", "x.txt"}, Action::Usage, see("A subcommand is required", "preset")},
        // Values at their limits.
        {{"set", "Input Level", "1023"}, Action::Run, ""},
        {{"set", "Input Level", "1024"},
         Action::Usage,
         see("Input Level takes a level from 0 to 1023: 1024", "set")},
        {{"set", "input-level", "0xFFFFFFFF"}, Action::Run, ""},
        {{"set", "input_level", "0"}, Action::Run, ""},
        {{"set", "input level", "0"}, Action::Run, ""},
        {{"set", "Input Level", "0x100000000"},
         Action::Usage,
         see("a raw value is 0x and at most 8 hexadecimal digits: 0x100000000", "set")},
        {{"set", "Low Pass", "24"}, Action::Run, ""},
        {{"set", "Low Pass", "25"},
         Action::Usage,
         see("Low Pass takes a step from 0 to 24: 25", "set")},
        {{"set", "1st Harmonic Pitch", "-12"}, Action::Run, ""},
        {{"set", "1st Harmonic Pitch", "-13"},
         Action::Usage,
         see("1st Harmonic Pitch takes a pitch from -12 to +12: -13", "set")},
        {{"set", "14", "on"}, Action::Run, ""},
        {{"set", "15", "on"}, Action::Usage, see("no parameter named 15", "set")},
        {{"assign", "iv", "none"}, Action::Run, ""},
        {{"assign", "5", "Wave Clip"}, Action::Usage, see("no control named 5", "assign")},
        {{"assign", "3", "Wave Clip"},
         Action::Usage,
         see("Control III does not offer Wave Clip; it offers none, Dominant Note Cut or High "
             "Notes Cut",
             "assign")},
        {{"assign", "2"}, Action::Run, ""},
        // A new name or a bank is a name alone.
        {{"library", "rename", "Deep", "Deeper"}, Action::Run, ""},
        {{"library", "move", "Deep", ""}, Action::Run, ""},
        {{"library", "copy", "Deep", "../x"},
         Action::Usage,
         see("\"../x\" cannot be a name: it must be a name alone, without / or \\",
             "library copy")},
        {{"library", "move", "Deep", "a/b"},
         Action::Usage,
         see("\"a/b\" cannot be a name: it must be a name alone, without / or \\", "library move")},
        {{"library", "rename", "Deep", ""},
         Action::Usage,
         see("\"\" cannot be a name: it must be a name alone, without / or \\", "library rename")},
        {{"footswitch"}, Action::Run, ""},
        {{"footswitch", "bypass"},
         Action::Usage,
         see("footswitch takes two of bypass and preset", "footswitch")},
        {{"note-cut"}, Action::Run, ""},
        {{"note-cut", "none"}, Action::Run, ""},
        {{"midi-channel"}, Action::Run, ""},
        {{"set", "Dry", "100%"}, Action::Run, ""},
        {{"set", "Dry", "100.1%"},
         Action::Usage,
         see("Dry takes a level from 0 to 1023: 100.1%", "set")},
        {{"footswitch", "bypass", "preset"}, Action::Run, ""},
        {{"footswitch", "bypass", "mute"},
         Action::Usage,
         see("footswitch takes two of bypass and preset", "footswitch")},
        {{"set-tuning", "4"}, Action::Run, ""},
        {{"set-tuning", "5"}, Action::Usage, see("no tuning named 5", "set-tuning")},
        {{"note-cut", "A2", "B2"}, Action::Run, ""},
        {{"note-cut", "A2", "B2", "C3"},
         Action::Usage,
         see("note-cut takes at most two notes", "note-cut")},
        {{"note-cut", "F3"}, Action::Usage, see("no note named F3 (A2 to E3)", "note-cut")},
        {{"note-cut", "B2", "b2"}, Action::Usage, see("the same note twice: b2", "note-cut")},
        {{"midi-channel", "16"}, Action::Run, ""},
        {{"midi-channel", "17"},
         Action::Usage,
         see("a channel is omni or 1 to 16: 17", "midi-channel")},
        {{"midi-channel", "0"},
         Action::Usage,
         see("a channel is omni or 1 to 16: 0", "midi-channel")},
        {{"midi-channel", "01"},
         Action::Usage,
         see("a channel is omni or 1 to 16: 01", "midi-channel")},
        // The image's name is judged once the file is read (it may not be there).
        {{"flash", "image.bin"}, Action::Run, ""},
        {{"flash", "image.hex", "--firmware-version", "255", "--yes"}, Action::Run, ""},
        {{"flash", "image.hex", "--firmware-version", "256"},
         Action::Usage,
         see("--firmware-version: Value 256 not in range 0 to 255", "flash")},
        {{"flash", "--verify", "--no-verify"},
         Action::Usage,
         see("--verify excludes --no-verify", "flash")},
        {{"flash", "a_1.bin", "b_2.bin"},
         Action::Usage,
         see("flash does not take b_2.bin", "flash")},
        {{"eeprom", "read", "--start", "65535", "--end", "65535"}, Action::Run, ""},
        {{"eeprom", "read", "--end", "65536"},
         Action::Usage,
         see("End address must be a whole number from 0 to 65535: 65536", "eeprom read")},
        {{"eeprom", "read", "--start", "9", "--end", "8"},
         Action::Usage,
         see("Start address 9 is after end address 8", "eeprom read")},
        {{"eeprom", "erase", "--end", "3"}, Action::Run, ""},
        {{"eeprom", "erase", "--yes"}, Action::Run, ""},
        {{"coefficients", "G#5"}, Action::Run, ""},
        {{"coefficients", "H2"},
         Action::Usage,
         see("no note named H2 (A1 to G#5)", "coefficients")},
        {{"tuning-filters", "4"}, Action::Run, ""},
        {{"tuning-filters", "0"},
         Action::Usage,
         see("no tuning with open strings named 0", "tuning-filters")},
        {{"send", "0200"}, Action::Run, ""},
        {{"history"}, Action::Run, ""},
        {{"diff", "pedal", "a.txt"}, Action::Run, ""},
        {{"diff", "pedal"}, Action::Usage, see("B is required", "diff")},
        {{"history", "restore", "1", "--yes"}, Action::Run, ""},
        {{"history", "show", "0"},
         Action::Usage,
         see("an entry is a number from 1: 0", "history show")},
        {{"send", "020"},
         Action::Usage,
         see("send takes whole bytes of two hex digits each: 020", "send")},
    };
    // Every row is parsed on its own; one failing row does not stop the others, because EXPECT is
    // used and not ASSERT.
    for (const Case& c : cases) {
        const cli::CommandLine line = cli::ParseCommandLine(c.words);
        // The words joined with trailing spaces, so a failure names the call that produced it.
        std::string call;
        for (const std::string& word : c.words) {
            call += word + " ";
        }
        // On a wrong action the text printed is shown as well, since it usually explains why the
        // parse went another way.
        EXPECT_EQ(line.action, c.action) << call << ": " << line.text;
        // Only lines built by see end in "--help\n", and only those are compared whole. The bare
        // "corvid-cli: no command\n" line and the Print texts are compared as prefixes.
        if (c.action == Action::Usage && c.text.ends_with("--help\n")) {
            EXPECT_EQ(line.text, c.text) << call;
        } else {
            // rfind at position 0 returns 0 exactly when line.text starts with c.text; any other
            // result, including npos, fails.
            EXPECT_EQ(line.text.rfind(c.text, 0), 0u) << call << ": " << line.text;
        }
    }
}

// What the words say reaches the command typed: options wherever they stand, "-" as a file.
TEST(CliCommands, WordsAreTypedWhereverTheOptionsStand) {
    // Options stand before the command, between its words and after them, in both the "=" form and
    // the separate-word form; "-o -" must stay a file name.
    const cli::CommandLine eeprom = cli::ParseCommandLine(
        {"--port=/dev/ttyUSB0", "eeprom", "read", "-q", "--start=16", "--end", "31", "-o", "-"});
    ASSERT_EQ(eeprom.action, Action::Run) << eeprom.text;
    // Options are gathered whatever their position; one --port gives a vector of one entry.
    EXPECT_EQ(eeprom.options.ports, std::vector<std::string>{"/dev/ttyUSB0"});
    EXPECT_TRUE(eeprom.options.quiet);
    // Dereferenced only after the ASSERT above has made sure the parse was a Run.
    const auto& range = *eeprom.Arguments<cli::EepromArguments>();
    // The range stays the text typed ("16", "31"), not a number, and "-" stays the name given
    // rather than being opened here.
    EXPECT_EQ(range.start, "16");
    EXPECT_EQ(range.end, "31");
    EXPECT_EQ(range.file, "-");

    // --json after the file name still sets the global option, and "-" reaches PresetArguments
    // unchanged.
    const cli::CommandLine preset = cli::ParseCommandLine({"preset", "save", "-", "--json"});
    ASSERT_EQ(preset.action, Action::Run) << preset.text;
    EXPECT_TRUE(preset.options.json);
    EXPECT_TRUE(preset.Arguments<cli::PresetArguments>()->save);
    EXPECT_EQ(preset.Arguments<cli::PresetArguments>()->file, "-");

    // The "--" makes "-3" a value, not an option. The pitch is stored as the pitchRatioTable
    // entry, not as the number typed.
    const cli::CommandLine set = cli::ParseCommandLine({"set", "--", "1st Harmonic Pitch", "-3"});
    ASSERT_EQ(set.action, Action::Run) << set.text;
    EXPECT_EQ(set.Arguments<cli::SetArguments>()->value, pitchRatioTable[9]);
    // The switches in their own terms: the wave switch's two words, the others' 1 and 0.
    for (const auto& [words, value] :
         std::vector<std::pair<std::vector<std::string>, std::uint32_t>>{
             {{"set", "dry", "0x00123456"}, 0x00123456u},
             {{"set", "wave", "on"}, waveOnValue},
             {{"set", "Wave", "OFF"}, waveOffValue},
             {{"set", "split", "on"}, 1u},
             {{"set", "high-notes-cut", "off"}, 0u}}) {
        // Each pair is parsed alone; words[1] in the message names the parameter that failed.
        const cli::CommandLine line = cli::ParseCommandLine(words);
        ASSERT_EQ(line.action, Action::Run) << line.text;
        EXPECT_EQ(line.Arguments<cli::SetArguments>()->value, value) << words[1];
    }

    // "--emulator bootloader" before the command sets two flags at once, checked together below.
    const cli::CommandLine flash =
        cli::ParseCommandLine({"--emulator", "bootloader", "flash", "Firmware_4.bin", "--verify"});
    ASSERT_EQ(flash.action, Action::Run) << flash.text;
    EXPECT_TRUE(flash.options.emulator && flash.options.inBootloader);
    // The name is the file name without its extension: "Firmware_4.bin" gives "Firmware_4".
    EXPECT_EQ(flash.Arguments<cli::FlashArguments>()->name, "Firmware_4");
    EXPECT_TRUE(flash.Arguments<cli::FlashArguments>()->verify);
    // yes stays false unless --yes or -y is given, even with --verify.
    EXPECT_FALSE(flash.Arguments<cli::FlashArguments>()->yes);

    // --gain is written with "=" and --q as two words; both must land in settings.
    const cli::CommandLine q =
        cli::ParseCommandLine({"coefficients", "A2", "--gain=3", "--q", "5"});
    ASSERT_EQ(q.action, Action::Run) << q.text;
    const auto& settings = q.Arguments<cli::CoefficientsArguments>()->settings;
    // Exactly two settings, so neither option is lost or doubled.
    ASSERT_EQ(settings.size(), 2u);
    // Settings come back with --q before --gain, the reverse of the typed order, and this order is
    // checked exactly.
    EXPECT_EQ(settings[0], std::make_pair(std::string("--q"), std::string("5")));
    EXPECT_EQ(settings[1], std::make_pair(std::string("--gain"), std::string("3")));
}

// The manual page is written by hand: it names every command the program knows, and no other.
TEST(CliCommands, TheManualPageNamesEveryCommandAndNoOther) {
    // Read from the source tree through CORVID_SOURCE_DIR, so the test checks the page that is
    // packaged.
    std::ifstream in(CORVID_SOURCE_DIR "/packaging/man/corvid-cli.1.scd");
    ASSERT_TRUE(in);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The names the program itself reports; duplicates collapse in the set.
    std::set<std::string> known;
    for (const auto& [name, summary] : cli::CommandSummaries()) {
        known.insert(name);
    }
    // A definition line of the COMMANDS section starts "*set*" or "*preset save*".
    const std::size_t from = page.find("# COMMANDS");
    const std::size_t to = page.find("# EXIT STATUS");
    // Requires "# COMMANDS" to come before "# EXIT STATUS"; a missing COMMANDS heading makes from
    // npos and fails here.
    ASSERT_LT(from, to);
    std::set<std::string> named;
    std::istringstream section(page.substr(from, to - from));
    for (std::string line; std::getline(section, line);) {
        if (line.starts_with('*')) {
            // The name runs from after the leading '*' to the next '*' or space. "*set*" gives
            // "set", and "*preset save*" gives "preset", so a subcommand line counts as its
            // top-level command.
            named.insert(line.substr(1, line.find_first_of("* ", 1) - 1));
        }
    }
    // Set equality fails both for a command missing from the page and for a name on the page the
    // program lacks.
    EXPECT_EQ(named, known);
}

// Everything the command line shows of itself, help and completions, against a copy kept in the
// tree: a change of the code behind the commands changes none of it. A change meant to be seen
// updates the copy (the test leaves what it read beside it in the temporary folder).
TEST(CliCommands, HelpAndCompletionsAreTheOnesKept) {
    // Every help page and completion script, concatenated in one fixed order, forms the text
    // compared with the kept copy.
    std::string surface;
    // The empty path stands for the top-level "corvid-cli --help".
    std::vector<std::vector<std::string>> pending = {{}};
    while (!pending.empty()) {
        // Taking from the front and appending at the back walks breadth-first: all top-level
        // commands, then their subcommands. This order shapes surface and so must match the kept
        // file.
        std::vector<std::string> path = pending.front();
        pending.erase(pending.begin());
        std::vector<std::string> words = path;
        words.push_back("--help");
        // Appending "--help" to a command's words yields its help, which ParseCommandLine returns
        // as the text of a Print.
        const cli::CommandLine help = cli::ParseCommandLine(words);
        std::string shown = "corvid-cli";
        for (const std::string& word : path) {
            shown += " " + word;
        }
        // A header line before each page, so a difference shows which help changed.
        surface += "#### " + shown + " --help\n" + help.text;
        // The commands a help lists, one a line after "Commands:" up to a blank line.
        std::istringstream lines(help.text);
        // A listing starts at a "Commands:" line and ends at the first blank line; other lines of
        // the help are not read as commands.
        bool listing = false;
        for (std::string line; std::getline(lines, line);) {
            if (line == "Commands:") {
                listing = true;
            } else if (line.empty()) {
                listing = false;
            } else if (listing) {
                std::istringstream name(line);
                std::vector<std::string> inner = path;
                inner.emplace_back();
                // Reads the first whitespace-separated word of a row: "  flash   writes the
                // firmware" gives "flash", which is queued as a deeper path.
                name >> inner.back();
                pending.push_back(inner);
            }
        }
    }
    // The completion scripts are part of the surface too, one per shell.
    for (const std::string shell : {"bash", "zsh", "fish"}) {
        surface += "#### corvid-cli completion " + shell + "\n" + cli::CompletionScript(shell);
    }
    // Binary mode, so line endings are compared byte for byte on every platform.
    std::ifstream in(CORVID_SOURCE_DIR "/tests/cli/cli-surface.txt", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A copy is written to the temporary folder only on a mismatch; if it is meant, it replaces
    // tests/cli/cli-surface.txt.
    if (surface != kept) {
        std::ofstream(std::filesystem::temp_directory_path() / "cli-surface.txt", std::ios::binary)
            << surface;
    }
    // Compared with == and not EXPECT_EQ, so a mismatch prints a diff command rather than two very
    // long texts.
    EXPECT_TRUE(surface == kept) << "diff tests/cli/cli-surface.txt "
                                 << (std::filesystem::temp_directory_path() / "cli-surface.txt");
}

// A translated help line breaks at a space, or between two wide characters, once it passes its
// width; a wide (CJK) character counts two columns, at each end of every wide range.
TEST(CliHelp, LinesAreWrappedAtTheirWidthWithWideCharactersCountedTwice) {
    // "aa bb" is exactly 5 columns, and " cc" would pass the width, so the line breaks at that
    // space.
    EXPECT_EQ(cli::Wrapped("aa bb cc", 5), "aa bb\ncc");
    // "aa bbb" is 6 columns, so it breaks at its space; the newline already in the text is kept.
    EXPECT_EQ(cli::Wrapped("aa bbb\ncc", 5), "aa\nbbb\ncc");
    // Three wide characters take 6 columns. Two take 4, which fits in 5, so the break falls
    // between the second and the third with no space needed.
    EXPECT_EQ(cli::Wrapped("\u65e5\u672c\u8a9e", 5), "\u65e5\u672c\n\u8a9e");
    // Each pair of entries sits on the two sides of an edge of a wide range, so an off-by-one at
    // either end of any range fails.
    for (const auto& [code, wide] : std::vector<std::pair<char16_t, bool>>{
             {0x10FF, false}, {0x1100, true},  {0x115F, true},  {0x1160, false}, {0x2E7F, false},
             {0x2E80, true},  {0xA4CF, true},  {0xA4D0, false}, {0xABFF, false}, {0xAC00, true},
             {0xD7A3, true},  {0xD7A4, false}, {0xF8FF, false}, {0xF900, true},  {0xFAFF, true},
             {0xFE2F, false}, {0xFE30, true},  {0xFE4F, true},  {0xFE50, false}, {0xFF00, true},
             {0xFF60, true},  {0xFF61, false}, {0xFFDF, false}, {0xFFE0, true},  {0xFFE6, true},
             {0xFFE7, false}}) {
        // Two of them in three columns: one line when narrow, two when wide.
        const std::string two = QString(2, QChar(code)).toStdString();
        // Two characters at width 3: narrow they take 2 columns and stay on one line; wide they
        // take 4 and must be split.
        EXPECT_EQ(cli::Wrapped(two, 3).find('\n') != std::string::npos, wide)
            << std::hex << static_cast<int>(code);
    }
}

} // namespace
} // namespace corvid::testing
