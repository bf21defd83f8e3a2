/*
 * Runs the port doctor's checks against a made-up Linux machine and against the emulated pedal,
 * and compares each finding's status, cause and fix text exactly. FakeSystem writes user, group,
 * udev rule, sysfs and proc files into a temporary tree that its SystemView base is rooted at. It
 * answers device-node, user and group questions from its own public map and fields. Each table
 * case builds a fresh tree, applies its setup lambda, runs CheckSystem and picks one check by its
 * English name with Find. Further tests cover the missing-rule warning, the line test through a
 * started core session, the shell text of the rule fix, and translated findings.
 */
#include "link/PortDoctor.h"
#include "emulator/EmulatedPedal.h"
#include "preferences/Language.h"
#include "support/CoreFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;
using Status = DoctorCheck::Status;

// A made-up machine: files in a temporary tree, the device nodes and the user given.
class FakeSystem : public SystemView {
public:
    // Every machine starts with the installed rule carrying the modem-manager ignore flag. Cases
    // that need the rule absent or different remove or overwrite this file after construction.
    explicit FakeSystem(const fs::path& root) : SystemView(root), root_(root) {
        // Uid 1000 has a passwd entry, so Port causes print the user by name rather than by
        // number.
        Write("/etc/passwd",
              "root:x:0:0::/root:/bin/sh\nplayer:x:1000:1000::/home/player:/bin/sh\n");
        // Gid 20 maps to dialout and gid 1000 to the user's own group. Gid 5 has no entry, which
        // is why the pseudo-terminal cases expect the bare "5" in "player:5".
        Write("/etc/group", "root:x:0:\ndialout:x:20:\nplayer:x:1000:\n");
        // The rule sits under /usr/lib/udev. The no-rule test deletes exactly this path, and the
        // ignore-flag case overwrites it with a line lacking ENV{ID_MM_DEVICE_IGNORE}.
        Write(std::string("/usr/lib/udev/rules.d/") + doctor::kRuleName,
              "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6015\", "
              "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n");
    }

    // Paths are absolute machine paths; At re-roots them inside the tree, and missing parent
    // directories are made first. The whole string is written, including the NUL that AddProcess
    // puts into cmdline.
    void Write(const std::string& path, const std::string& text) const {
        fs::create_directories(At(path).parent_path());
        std::ofstream(At(path), std::ios::binary) << text;
    }
    // The target is stored as given. Relative targets resolve inside the tree. Absolute ones such
    // as the /proc fd targets keep their text, which is the port path the cases compare against.
    void Link(const std::string& path, const std::string& target) const {
        fs::create_directories(At(path).parent_path());
        fs::create_symlink(target, At(path));
    }
    // A USB serial bridge as the kernel shows it, at /dev/ttyUSB0 (root:dialout 0660).
    void AddBridge(const std::string& vendor, const std::string& product,
                   const std::string& driver = "ftdi_sio", const std::string& latency = "1") {
        // Lays out the USB device directory, its tty interface below, and the usb-serial bus entry
        // pointing back. From sys/bus/usb-serial/devices, three "../" climb to sys, then descend
        // into devices/usb1/1-1.
        const std::string device = "/sys/devices/usb1/1-1";
        Write(device + "/idVendor", vendor + "\n");
        Write(device + "/idProduct", product + "\n");
        // The product name and the serial written here reappear word for word in the expected Pass
        // cause of the bridge check.
        Write(device + "/product", "FT230X Basic UART\n");
        Write(device + "/serial", "KV0MK3E1\n");
        // The latency file lives beside the tty. The default "1" passes, and the "16" case expects
        // a warning quoting 16 ms.
        Write(device + "/1-1:1.0/ttyUSB0/latency_timer", latency + "\n");
        Link("/sys/bus/usb-serial/devices/ttyUSB0", "../../../devices/usb1/1-1/1-1:1.0/ttyUSB0");
        // The driver link is made from inside the tty directory. Five "../" climb ttyUSB0,
        // 1-1:1.0, 1-1, usb1 and devices up to sys, so it lands on
        // sys/bus/usb-serial/drivers/<driver>.
        Link(device + "/1-1:1.0/ttyUSB0/driver", "../../../../../bus/usb-serial/drivers/" + driver);
        Write("/sys/class/tty/ttyUSB0/dev", "188:0\n");
        // The fields read as present, a flag that only the regular-file case clears, uid 0, gid 20
        // and mode 0660. The Port cause prints them as "root:dialout, 0660".
        nodes["/dev/ttyUSB0"] = {true, true, 0, 20, 0660};
    }
    // Arguments in cmdline are NUL-separated, as in /proc. Comm keeps the basename cut to 15
    // characters, so "serial-terminal-program" becomes "serial-terminal". Yet the expected cause
    // names the full program.
    void AddProcess(const std::string& pid, const std::string& program,
                    const std::vector<std::string>& open) {
        Write("/proc/" + pid + "/cmdline", program + std::string(1, '\0') + "--flag");
        Write("/proc/" + pid + "/comm", fs::path(program).filename().string().substr(0, 15));
        // Each fd number is its position in `open`. {"/dev/null", "/dev/ttyUSB0"} makes fd/0 and
        // fd/1, so the port is not always the first descriptor.
        for (std::size_t fd = 0; fd < open.size(); ++fd) {
            Link("/proc/" + pid + "/fd/" + std::to_string(fd), open[fd]);
        }
    }

    // Paths missing from the map give default NodeFacts. The "no such port" case relies on this
    // for /dev/ttyUSB9.
    NodeFacts Node(const std::string& path) const override {
        const auto found = nodes.find(path);
        return found == nodes.end() ? NodeFacts{} : found->second;
    }
    std::uint32_t UserId() const override { return user; }
    std::vector<std::uint32_t> GroupIds() const override { return groups; }
    // No case creates a /proc entry for pid 1; the cases use 812, 640, 4242 and 77.
    int ProcessId() const override { return 1; }

    // Keyed by absolute device path. AddBridge fills /dev/ttyUSB0, and cases add /dev/pts/3,
    // /dev/null or a home file directly.
    std::map<std::string, NodeFacts> nodes;
    std::uint32_t user = 1000;
    // Uid 1000 in groups 1000 and 20 can open the bridge's 0660 root:dialout node through the
    // group bits. Cases drop 20 or switch to uid 0 to vary that.
    std::vector<std::uint32_t> groups = {1000, 20};

private:
    // relative_path strips the leading slash, so operator/ appends instead of replacing the root:
    // "/etc/passwd" becomes <root>/etc/passwd.
    fs::path At(const std::string& path) const { return root_ / fs::path(path).relative_path(); }
    fs::path root_;
};

// Matches on the English name, so lookups hold whatever language is applied. Returns a pointer
// into `checks`, valid only while that vector lives, or nullptr when no check has the name.
const DoctorCheck* Find(const std::vector<DoctorCheck>& checks, const std::string& name) {
    for (const DoctorCheck& check : checks) {
        if (check.name.English() == name) {
            return &check;
        }
    }
    return nullptr;
}

// Each cause on a made-up machine, and what the doctor says of it: the status, the cause and the
// fix, word for word.
TEST(PortDoctor, EachCauseIsNamedWithItsFix) {
    // Port empty lets the doctor find the port itself. An empty fix is expected for every Pass
    // case.
    struct Case {
        std::string what;
        std::function<void(FakeSystem&)> make;
        std::string port;
        std::string check;
        Status status;
        std::string cause;
        std::string fix;
    };
    const std::string plug = "Plug the pedal in with a USB data cable (some cables carry only "
                             "power), then run the doctor again";
    // Taken from the doctor itself, so the modem-manager warning case checks that the fix is
    // exactly this command, whatever it reads.
    const std::string installRule = doctor::InstallRuleCommand();
    const std::vector<Case> cases = {
        {"nothing plugged in", [](FakeSystem&) {}, "", "Bridge", Status::Fail,
         "No USB serial bridge is plugged in", plug},
        {"the pedal's bridge", [](FakeSystem& s) { s.AddBridge("0403", "6015"); }, "", "Bridge",
         Status::Pass,
         "The pedal's bridge: FT230X Basic UART, serial KV0MK3E1, 0403:6015, /dev/ttyUSB0 "
         "(ftdi_sio)",
         ""},
        {"another bridge", [](FakeSystem& s) { s.AddBridge("10c4", "ea60"); }, "", "Bridge",
         Status::Fail,
         "Bridges found, none the pedal's (0403:6015): 10c4:ea60 FT230X Basic UART "
         "(/dev/ttyUSB0)",
         plug},
        {"the wrong driver",
         [](FakeSystem& s) { s.AddBridge("0403", "6015", "usbserial_generic"); }, "", "Bridge",
         Status::Warn,
         "The pedal's bridge: FT230X Basic UART, serial KV0MK3E1, 0403:6015, /dev/ttyUSB0 "
         "(usbserial_generic): driven by usbserial_generic, not ftdi_sio",
         "sudo modprobe ftdi_sio, then plug the pedal in again"},
        {"not in the port's group",
         [](FakeSystem& s) {
             s.AddBridge("0403", "6015");
             // With only gid 1000 left, neither root's owner bits nor dialout's group bits of 0660
             // apply, and "other" has none, so the user may not open the node.
             s.groups = {1000};
         },
         "", "Port", Status::Fail,
         "/dev/ttyUSB0 (root:dialout, 0660): you (player; groups player) may not open it",
         "sudo usermod -aG dialout player, then log out and in again (or install the udev rule "
         "/usr/lib/udev/rules.d/70-corvid-mk3.rules)"},
        {"in the port's group", [](FakeSystem& s) { s.AddBridge("0403", "6015"); }, "", "Port",
         Status::Pass, "/dev/ttyUSB0 (root:dialout, 0660): you may open it", ""},
        {"the owner without write",
         [](FakeSystem& s) {
             // The user owns this node but mode 0400 grants the owner read only. Read-write
             // opening is refused, which the Fail case expects.
             s.nodes["/dev/pts/3"] = {true, true, 1000, 5, 0400};
             // The node also gets a file in the tree, so the path exists on disk as well as in the
             // node map.
             s.Write("/dev/pts/3", "");
         },
         "/dev/pts/3", "Port", Status::Fail,
         "/dev/pts/3 (player:5, 0400): you (player; groups player, dialout) may not open it",
         "Install the udev rule /usr/lib/udev/rules.d/70-corvid-mk3.rules (it gives the "
         "logged-in user the pedal's port), or for now: sudo chmod o+rw /dev/pts/3"},
        {"root may open anything",
         [](FakeSystem& s) {
             s.AddBridge("0403", "6015");
             // Mode 0600 with owner root would shut out even a dialout member. With uid 0 below,
             // the check still passes.
             s.nodes["/dev/ttyUSB0"].mode = 0600;
             s.user = 0;
         },
         "", "Port", Status::Pass, "/dev/ttyUSB0 (root:dialout, 0600): you may open it", ""},
        {"no such port", [](FakeSystem&) {}, "/dev/ttyUSB9", "Port", Status::Fail,
         "No such port: /dev/ttyUSB9", "Plug the pedal in, or name its port with --port"},
        {"not a serial port",
         [](FakeSystem& s) {
             // The node exists and has the same flag as a tty, yet the expected cause says it is
             // not a serial port.
             s.nodes["/dev/null"] = {true, true, 0, 0, 0666};
         },
         "/dev/null", "Port", Status::Fail, "/dev/null is not a serial port",
         "Name the pedal's port, e.g. --port /dev/ttyUSB0"},
        {"a regular file",
         [](FakeSystem& s) {
             // The cleared second field marks this node as the regular-file case, which gets the
             // same not-a-serial-port failure as /dev/null.
             s.nodes["/home/player/x"] = {true, false, 1000, 1000, 0644};
         },
         "/home/player/x", "Port", Status::Fail, "/home/player/x is not a serial port",
         "Name the pedal's port, e.g. --port /dev/ttyUSB0"},
        {"held by ModemManager",
         [](FakeSystem& s) {
             s.AddBridge("0403", "6015");
             // The port sits at fd 1 behind /dev/null, so a scan that stopped at the first
             // descriptor would miss it.
             s.AddProcess("812", "/usr/sbin/ModemManager", {"/dev/null", "/dev/ttyUSB0"});
         },
         "", "Other programs", Status::Fail,
         "/dev/ttyUSB0 is held by ModemManager (the modem manager, probing new serial devices), "
         "pid 812",
         "sudo systemctl stop ModemManager (the udev rule "
         "/usr/lib/udev/rules.d/70-corvid-mk3.rules keeps it away from the pedal)"},
        {"held by brltty",
         [](FakeSystem& s) {
             s.AddBridge("0403", "6015");
             s.AddProcess("640", "/usr/bin/brltty", {"/dev/ttyUSB0"});
         },
         "", "Other programs", Status::Fail,
         "/dev/ttyUSB0 is held by brltty (the braille display daemon, claiming USB serial "
         "bridges), pid 640",
         "sudo systemctl mask --now brltty-udev.service brltty.service (if no braille display "
         "is used)"},
        {"held by a terminal with a long name",
         [](FakeSystem& s) {
             s.AddBridge("0403", "6015");
             s.AddProcess("4242", "/usr/bin/serial-terminal-program", {"/dev/ttyUSB0"});
         },
         "", "Other programs", Status::Fail,
         "/dev/ttyUSB0 is held by serial-terminal-program, pid 4242",
         "Close serial-terminal-program, or end it: kill 4242"},
        {"a pseudo-terminal's own other end",
         [](FakeSystem& s) {
             // Mode 0620 lets the owner write, so only the Other programs check is in question
             // here.
             s.nodes["/dev/pts/3"] = {true, true, 1000, 5, 0620};
             s.Write("/dev/pts/3", "");
             // This process holds both the master and /dev/pts/3, yet the expected finding is a
             // Pass.
             s.AddProcess("77", "/usr/bin/corvid-pedal-emulator", {"/dev/ptmx", "/dev/pts/3"});
         },
         "/dev/pts/3", "Other programs", Status::Pass,
         "No other program of yours has /dev/pts/3 open", ""},
        {"ModemManager without the rule's flag",
         [](FakeSystem& s) {
             // The rewritten rule lacks the ENV{ID_MM_DEVICE_IGNORE} assignment, so a running
             // modem manager draws a warning whose fix is the install command.
             s.Write("/usr/lib/udev/rules.d/70-corvid-mk3.rules",
                     "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6015\", TAG+=\"uaccess\"\n");
             // No open descriptors: this check only looks at whether the process runs, not at what
             // it holds.
             s.AddProcess("812", "/usr/sbin/ModemManager", {});
         },
         "", "ModemManager", Status::Warn,
         "ModemManager runs and nothing tells it to leave the pedal alone: it may probe the port "
         "and hold it for seconds after the pedal is plugged in",
         installRule},
        {"ModemManager told by the rule",
         [](FakeSystem& s) { s.AddProcess("812", "/usr/sbin/ModemManager", {}); }, "",
         "ModemManager", Status::Pass,
         "ModemManager runs; the udev rule tells it to leave the pedal alone", ""},
        {"brltty's rules claiming the bridge",
         [](FakeSystem& s) {
             // Both an ENV{PRODUCT} pattern and an ATTRS pair for the pedal's ids appear in this
             // file, and the expected Warn names the file.
             s.Write("/lib/udev/rules.d/85-brltty.rules",
                     "# FTDI\nENV{PRODUCT}==\"403/6015/*\", GOTO=\"x\"\n"
                     "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6015\", "
                     "ENV{BRLTTY_BRAILLE_DRIVER}=\"ht\"\n");
         },
         "", "brltty", Status::Warn,
         "/lib/udev/rules.d/85-brltty.rules lets brltty claim the pedal's bridge (0403:6015)",
         "sudo systemctl mask --now brltty-udev.service brltty.service (if no braille display "
         "is used)"},
        {"brltty's rules for other bridges",
         [](FakeSystem& s) {
             // The same vendor with a different product id must not count as claiming the pedal's
             // bridge.
             s.Write("/lib/udev/rules.d/85-brltty.rules",
                     "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\"\n");
         },
         "", "brltty", Status::Pass, "No brltty rule claims the pedal's bridge", ""},
        {"the default latency",
         [](FakeSystem& s) { s.AddBridge("0403", "6015", "ftdi_sio", "16"); }, "", "Latency timer",
         Status::Warn,
         "16 ms: every bootloader acknowledgement waits up to that long, so the compatible "
         "upgrade and an EEPROM read take longer",
         "echo 1 | sudo tee /sys/bus/usb-serial/devices/ttyUSB0/latency_timer (the udev rule "
         "sets it at plug-in)"},
        {"the latency the rule sets", [](FakeSystem& s) { s.AddBridge("0403", "6015"); }, "",
         "Latency timer", Status::Pass, "1 ms", ""},
    };
    // Each iteration owns a QTemporaryDir that is removed when it goes out of scope, so no file
    // from one case reaches the next.
    for (const Case& c : cases) {
        QTemporaryDir root;
        FakeSystem system(root.path().toStdString());
        c.make(system);
        // CheckSystem fills this. The Windows test reads "still empty" as "the line was tried";
        // this test ignores it.
        Wording lineNotTried;
        const std::vector<DoctorCheck> checks = CheckSystem(system, c.port, lineNotTried);
        const DoctorCheck* check = Find(checks, c.check);
        // A missing check ends the whole test at once; the message names the case.
        ASSERT_NE(check, nullptr) << c.what;
        // Statuses are compared as words, so a mismatch prints readable names instead of enum
        // values.
        EXPECT_EQ(StatusWord(check->status), StatusWord(c.status)) << c.what;
        EXPECT_EQ(check->cause.English(), c.cause) << c.what;
        EXPECT_EQ(check->fix.English(), c.fix) << c.what;
    }
}

// Without the rule installed, the rule check says how to install it.
TEST(PortDoctor, AMissingRuleIsAWarningWithTheInstallCommand) {
    QTemporaryDir root;
    FakeSystem system(root.path().toStdString());
    // Removes the rule the FakeSystem constructor wrote, leaving the rules directory empty.
    fs::remove(fs::path(root.path().toStdString()) / "usr/lib/udev/rules.d" / doctor::kRuleName);
    Wording used;
    const DoctorCheck* rule = nullptr;
    // No bridge was added and no port is named, so the doctor has no port to inspect.
    const std::vector<DoctorCheck> checks = CheckSystem(system, "", used);
    rule = Find(checks, "udev rule");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->status, Status::Warn);
    EXPECT_EQ(rule->fix.English(), doctor::InstallRuleCommand());
    // With no port at all, the port's own checks are left out rather than failed twice.
    EXPECT_EQ(Find(checks, "Port"), nullptr);
    // Latency is read per port, so it is left out along with Port when no port exists.
    EXPECT_EQ(Find(checks, "Latency timer"), nullptr);
}

// The line, against the emulated pedal: an answer, silence, garbage and the bootloader.
TEST(PortDoctor, TheLineSaysWhatCameBack) {
    using Fault = EmulatedPedal::Fault;
    // Only status and cause vary here. Every case runs the same doctor call against a freshly
    // started emulated session.
    struct Case {
        std::function<void(EmulatedPedal&)> make;
        Status status;
        std::string cause;
    };
    const std::vector<Case> cases = {
        {[](EmulatedPedal&) {}, Status::Pass,
         "Opens at 115,200 8N1 and the pedal answers: firmware 05, algorithm 0008"},
        {[](EmulatedPedal& p) { p.InjectFault(Fault::Silence); }, Status::Fail,
         "The pedal takes bytes but does not answer: is it powered, is the algorithm uploaded?"},
        {[](EmulatedPedal& p) { p.InjectFault(Fault::Garbage); }, Status::Fail,
         "Garbage comes back (another device, or another speed): "},
        {[](EmulatedPedal& p) { p.state.inBootloader = true; }, Status::Warn,
         "The bootloader answers instead of the pedal: it waits for a firmware upgrade"},
    };
    for (const Case& c : cases) {
        CoreSession core;
        ASSERT_TRUE(core.session.Start());
        c.make(core.pedal());
        // The emulated session yields exactly two checks, the bridge and the line, as the German
        // text in the translation test also shows; index 1 is the line.
        const std::vector<DoctorCheck> checks =
            core.session.link().Doctor("", SystemView::ThisMachine(), true);
        ASSERT_EQ(checks.size(), 2u);
        EXPECT_EQ(checks[1].status, c.status) << c.cause;
        // The garbage cause continues after its final colon with what came back, so only the
        // prefix is compared.
        EXPECT_TRUE(checks[1].cause.English().starts_with(c.cause)) << checks[1].cause.English();
        // The doctor shows no message box, and leaves the pedal closed as it found it.
        EXPECT_TRUE(core.dialogs.messages.empty()) << c.cause;
        // The doctor must leave the device closed after probing it.
        EXPECT_FALSE(core.session.link().Status().deviceOpen);
    }
}

// The rule's fix works wherever the editor came from: pasted, it writes the rule the package
// installs (run here up to the part that needs root).
TEST(PortDoctor, TheRuleFixWritesThePackagedRule) {
    // The command ends in the sudo steps that write and reload the rule. Cutting them off leaves
    // the part that prints the rule text.
    const std::string command = doctor::InstallRuleCommand();
    const std::string tail = " | sudo tee /etc/udev/rules.d/70-corvid-mk3.rules >/dev/null && "
                             "sudo udevadm control --reload && sudo udevadm trigger "
                             "--attr-match=idVendor=0403";
    // If the tail differed, the substring below would cut at the wrong place; this assertion
    // guards it.
    ASSERT_TRUE(command.ends_with(tail)) << command;
    QProcess shell;
    // Runs only the printing part through sh, so its standard output is the rule text the command
    // would pipe to tee.
    shell.start("sh",
                {"-c", QString::fromStdString(command.substr(0, command.size() - tail.size()))});
    // Gives the shell five seconds before failing.
    ASSERT_TRUE(shell.waitForFinished(5000));
    QFile packaged(CORVID_SOURCE_DIR "/packaging/70-corvid-mk3.rules");
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    QByteArray rules;
    // Blank lines and comment lines of the packaged file are dropped, and each kept line regains
    // its newline, matching what the command prints.
    for (const QByteArray& line : packaged.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#')) {
            rules += line + '\n';
        }
    }
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(), rules.toStdString());
}

// A person reads the findings in the language chosen; the JSON, a report and a copy for a bug
// report keep them in English.
TEST(PortDoctor, FindingsAreSaidInTheLanguageChosenAndKeptInEnglish) {
    CoreSession core;
    ASSERT_TRUE(core.session.Start());
    // Silence makes the line check fail with a fix, so the output shows a cause and a fix line.
    core.pedal().InjectFault(EmulatedPedal::Fault::Silence);
    Translations translations;
    translations.Apply("de");
    const std::vector<DoctorCheck> checks =
        core.session.link().Doctor("", SystemView::ThisMachine(), true);
    // The third argument asks for the applied language. Status words, check names and the fix
    // label come out in German, and the fix line keeps its six-space indent.
    EXPECT_EQ(FindingsText(checks, "", true),
              "ok  Wandler: Das eingebaute emulierte Pedal\n"
              "Fehler  Leitung: Das Pedal nimmt Bytes an, antwortet aber nicht: hat es Strom, ist "
              "der Algorithmus hochgeladen?\n"
              "      Abhilfe: Das Pedal mit Strom versorgen, dann den Algorithmus hochladen: "
              "corvid-cli --emulator upload\n");
    // With the default arguments, the same checks print in English while German is still applied,
    // with lower-case status words and a "fix:" label.
    EXPECT_EQ(
        FindingsText(checks),
        "pass  Bridge: The built-in emulated pedal\n"
        "fail  Line: The pedal takes bytes but does not answer: is it powered, is the "
        "algorithm uploaded?\n"
        "      fix: Power the pedal, then upload the algorithm: corvid-cli --emulator upload\n");
    translations.Apply("en");
}

} // namespace
} // namespace corvid::testing
