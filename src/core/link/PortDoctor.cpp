/*
 * Works out why the pedal's serial port may not be usable, reading every file, link and ID through
 * a SystemView so the same checks run on the live machine or on a tree under another root.
 * CheckSystem lists the USB serial bridges from sysfs, settles on the named port or the pedal's
 * bridge, and appends checks in a fixed order: bridge, port node and permission, udev rule,
 * holders, ModemManager, brltty and latency timer. The holder and latency checks run only when the
 * port is an existing character device that is a terminal line. Each check yields a DoctorCheck
 * with a status, a cause and often a fix command, which FindingsText turns into lines. A view that
 * has a registry is handed to CheckWindowsSystem instead.
 */
#include "link/PortDoctor.h"

#include "base/Text.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include "link/Registry.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvid {
namespace {

// Strips leading and trailing whitespace, so " 0403\n" becomes "0403". The lambda takes unsigned
// char so that bytes above 127 never reach isspace as negative values, and base() turns the
// reverse match into the first trailing space.
std::string Trimmed(std::string text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

// Sysfs and procfs values end in a newline, hence the trim. `none` stands only for a file that
// cannot be opened: an empty file gives an empty string.
std::string TextOr(const SystemView& system, const std::string& path, const std::string& none) {
    const std::optional<std::string> text = system.ReadText(path);
    return text ? Trimmed(*text) : none;
}

// The name /etc/passwd or /etc/group gives an ID (the number when it has none).
std::string NameOf(const SystemView& system, const std::string& file, std::uint32_t id) {
    // A missing file reads as empty text, so the loop never runs and the bare number comes back.
    // Each line is split on ':'; in both formats field 2 is the ID and field 0 the name, so
    // "dialout:x:20:" with id 20 gives "dialout". The first matching line wins.
    std::istringstream lines(system.ReadText(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, ':');) {
            fields.push_back(field);
        }
        if (fields.size() > 2 && fields[2] == std::to_string(id)) {
            return fields[0];
        }
    }
    return std::to_string(id);
}

// Keeps only the nine rwx bits, dropping setuid, setgid and sticky, and prints them in octal after
// a '0': 0660 gives "0660", and 02775 gives "0775".
std::string ModeText(std::uint32_t mode) {
    std::ostringstream text;
    text << '0' << std::oct << (mode & 0777);
    return text.str();
}

// Searched in this order, so a file in /etc/udev/rules.d shadows one of the same name under
// /usr/lib or /lib, as it does for udev itself.
constexpr const char* kRuleFolders[] = {"/etc/udev/rules.d", "/usr/lib/udev/rules.d",
                                        "/lib/udev/rules.d"};

// The first rules file of that name, and its text.
std::optional<std::pair<std::string, std::string>> FindRule(const SystemView& system,
                                                            const std::string& name) {
    // A folder whose copy cannot be read is passed over, and the next folder is tried.
    for (const char* folder : kRuleFolders) {
        const std::string path = std::string(folder) + "/" + name;
        if (const std::optional<std::string> text = system.ReadText(path)) {
            return std::make_pair(path, *text);
        }
    }
    return std::nullopt;
}

// The processes, by ID, with their names.
std::vector<std::pair<std::string, std::string>> Processes(const SystemView& system) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& entry : system.List("/proc")) {
        // Only all-digit names in /proc are processes; entries such as "self" or "cpuinfo" are
        // skipped.
        if (!entry.empty() && std::all_of(entry.begin(), entry.end(), ::isdigit)) {
            // comm is cut at 15 characters; the program's own name is the first word of cmdline.
            const std::string command = system.ReadText("/proc/" + entry + "/cmdline").value_or("");
            // cmdline separates its arguments with NUL bytes, so the text before the first NUL is
            // argv[0], and filename() drops its directory: "/usr/sbin/ModemManager\0--debug" gives
            // "ModemManager". With no NUL, find returns npos and substr keeps everything. An empty
            // or unreadable cmdline falls back to comm, and then to "?".
            const std::string program =
                std::filesystem::path(command.substr(0, command.find('\0'))).filename().string();
            found.emplace_back(
                entry, program.empty() ? TextOr(system, "/proc/" + entry + "/comm", "?") : program);
        }
    }
    return found;
}

} // namespace

// printf '%s\n' prints each single-quoted rule line on a line of its own. tee runs under sudo
// because a shell redirect would open the file as the caller. udevadm then reloads the rules and
// replays events only for devices whose idVendor is kVendorId, so the rule applies without
// replugging. The quoting holds while no rule line contains a single quote.
std::string doctor::InstallRuleCommand() {
    std::string command = "printf '%s\\n'";
    for (const char* line : kRuleLines) {
        command += std::string(" '") + line + "'";
    }
    return command + " | sudo tee /etc/udev/rules.d/" + kRuleName +
           " >/dev/null && sudo udevadm control --reload && sudo udevadm trigger "
           "--attr-match=idVendor=" +
           kVendorId;
}

// `ms` fills %1, so 16 gives a cause that begins "16 ms: ...".
Wording doctor::SlowLatency(int ms) {
    return corvid::Text::Later(
        "%1 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade "
        "and an EEPROM read take longer",
        {std::to_string(ms)});
}

Wording doctor::NoPortFound() {
    return corvid::Text::Later("Not tried: no port of the pedal's was found");
}

Wording doctor::PlugIn() {
    return corvid::Text::Later("Plug the pedal in with a USB data cable (some cables carry only "
                               "power), then run the doctor again");
}

namespace {

// Takes the first bridge whose IDs are the pedal's. When one is found, the check passes only if
// ftdi_sio drives it. When none is, and a port was named, the check passes and leaves that port to
// PortCheck. With no named port it fails, with wording that tells "no bridges at all" apart from
// "only other bridges".
DoctorCheck BridgeCheck(const std::vector<Bridge>& bridges, const std::string& namedPort) {
    const auto ours = std::find_if(bridges.begin(), bridges.end(),
                                   [](const Bridge& bridge) { return bridge.Ours(); });
    if (ours != bridges.end()) {
        const std::string facts = ours->description + ", serial " + ours->serialNumber + ", " +
                                  ours->vendorId + ":" + ours->productId + ", " + ours->Port() +
                                  " (" + ours->driver + ")";
        // A bridge with no driver link carries "(none)" here, so it lands in this warning as well.
        if (ours->driver != "ftdi_sio") {
            return {doctor::kBridge, DoctorCheck::Status::Warn,
                    corvid::Text::Later("The pedal's bridge: %1: driven by %2, not ftdi_sio",
                                        {facts, ours->driver}),
                    corvid::Text::Later("%1, then plug the pedal in again",
                                        {"sudo modprobe ftdi_sio"})};
        }
        return {doctor::kBridge, DoctorCheck::Status::Pass,
                corvid::Text::Later("The pedal's bridge: %1", {facts})};
    }
    std::string others;
    for (const Bridge& bridge : bridges) {
        // Builds a comma-separated summary, such as "1234:5678 Some bridge (/dev/ttyUSB1), ...",
        // with no comma before the first entry.
        others += (others.empty() ? "" : ", ") + bridge.vendorId + ":" + bridge.productId + " " +
                  bridge.description + " (" + bridge.Port() + ")";
    }
    if (!namedPort.empty()) {
        return {doctor::kBridge, DoctorCheck::Status::Pass,
                bridges.empty()
                    ? corvid::Text::Later("No USB serial bridge; the port named is checked: %1",
                                          {namedPort})
                    : corvid::Text::Later("Bridges: %1; the port named is checked: %2",
                                          {others, namedPort})};
    }
    if (bridges.empty()) {
        return {doctor::kBridge, DoctorCheck::Status::Fail,
                corvid::Text::Later("No USB serial bridge is plugged in"), doctor::PlugIn()};
    }
    return {
        doctor::kBridge, DoctorCheck::Status::Fail,
        corvid::Text::Later("Bridges found, none the pedal's (%1): %2",
                            {std::string(doctor::kVendorId) + ":" + doctor::kProductId, others}),
        doctor::PlugIn()};
}

// The order is existence, then character device and terminal line, then permission; each step
// returns at its first failure, so the owner and mode are read only for a real serial node.
DoctorCheck PortCheck(const SystemView& system, const std::string& port) {
    const NodeFacts node = system.Node(port);
    if (!node.exists) {
        return {doctor::kPort, DoctorCheck::Status::Fail,
                corvid::Text::Later("No such port: %1", {port}),
                corvid::Text::Later("Plug the pedal in, or name its port with %1", {"--port"})};
    }
    // A regular file fails here because it is not a character device; /dev/null fails because it
    // has no entry under /sys/class/tty.
    if (!node.characterDevice || !IsSerialPort(system, port)) {
        return {doctor::kPort, DoctorCheck::Status::Fail,
                corvid::Text::Later("%1 is not a serial port", {port}),
                corvid::Text::Later("Name the pedal's port, e.g. %1", {"--port /dev/ttyUSB0"})};
    }
    const std::string owner = NameOf(system, "/etc/passwd", node.owner);
    const std::string group = NameOf(system, "/etc/group", node.group);
    // For example "/dev/ttyUSB0 (root:dialout, 0660)"; an ID missing from passwd or group shows as
    // its number.
    const std::string facts = port + " (" + owner + ":" + group + ", " + ModeText(node.mode) + ")";
    if (system.MayOpen(port, node)) {
        return {doctor::kPort, DoctorCheck::Status::Pass,
                corvid::Text::Later("%1: you may open it", {facts})};
    }
    const std::string user = NameOf(system, "/etc/passwd", system.UserId());
    std::string groups;
    for (const std::uint32_t id : system.GroupIds()) {
        groups += (groups.empty() ? "" : ", ") + NameOf(system, "/etc/group", id);
    }
    const Wording cause =
        groups.empty()
            ? corvid::Text::Later("%1: you (%2; no groups) may not open it", {facts, user})
            : corvid::Text::Later("%1: you (%2; groups %3) may not open it", {facts, user, groups});
    // Joining the group helps only where the group may read and write, and is not root's.
    if ((node.mode & 060) == 060 && node.group != 0) {
        // Mode 0660 with group dialout gives 0660 & 060 == 060, so joining dialout is offered.
        // Mode 0600, or a group ID of 0, falls through to the rule or a chmod for others.
        return {doctor::kPort, DoctorCheck::Status::Fail, cause,
                corvid::Text::Later("%1, then log out and in again (or install the udev rule %2)",
                                    {"sudo usermod -aG " + group + " " + user, doctor::kRulePath})};
    }
    return {doctor::kPort, DoctorCheck::Status::Fail, cause,
            corvid::Text::Later("Install the udev rule %1 (it gives the logged-in user the pedal's "
                                "port), or for now: %2",
                                {doctor::kRulePath, "sudo chmod o+rw " + port})};
}

// The rule file is found by name in the three folders. It passes only if its text contains
// ATTRS{idProduct}=="<kProductId>" written exactly as in kRuleLines. A file with other spacing
// gets the same warning and reinstall command as a missing one.
DoctorCheck RuleCheck(const SystemView& system) {
    const auto rule = FindRule(system, doctor::kRuleName);
    if (!rule) {
        return {doctor::kRule, DoctorCheck::Status::Warn,
                corvid::Text::Later("The udev rule is not installed: only the port's group may "
                                    "open the pedal, and ModemManager may probe it"),
                doctor::InstallRuleCommand()};
    }
    if (rule->second.find(std::string("ATTRS{idProduct}==\"") + doctor::kProductId + "\"") ==
        std::string::npos) {
        return {
            doctor::kRule, DoctorCheck::Status::Warn,
            corvid::Text::Later("%1 does not name the pedal's bridge (0403:6015)", {rule->first}),
            doctor::InstallRuleCommand()};
    }
    return {doctor::kRule, DoctorCheck::Status::Pass,
            corvid::Text::Later("%1 matches the pedal's bridge", {rule->first})};
}

// Masking brltty, where no braille display is used.
Wording MaskBrltty() {
    return corvid::Text::Later("%1 (if no braille display is used)",
                               {"sudo systemctl mask --now brltty-udev.service brltty.service"});
}

// The fix is chosen by program name: ModemManager is stopped, any name beginning "brltty" is
// masked, and anything else is closed or killed by pid.
Wording HolderFix(const std::string& name, const std::string& pid) {
    if (name == "ModemManager") {
        return corvid::Text::Later("%1 (the udev rule %2 keeps it away from the pedal)",
                                   {"sudo systemctl stop ModemManager", doctor::kRulePath});
    }
    if (name.starts_with("brltty")) {
        return MaskBrltty();
    }
    return corvid::Text::Later("Close %1, or end it: %2", {name, "kill " + pid});
}

DoctorCheck HolderCheck(const SystemView& system, const std::string& port) {
    // The doctor itself is skipped, because while it runs it may hold the port or, on a
    // pseudo-terminal, its master.
    const std::string self = std::to_string(system.ProcessId());
    for (const auto& [pid, name] : Processes(system)) {
        if (pid == self) {
            continue;
        }
        const std::string fds = "/proc/" + pid + "/fd";
        // Descriptor folders that cannot be listed come back empty, so those processes are passed
        // over without notice.
        const std::vector<std::string> open = system.List(fds);
        // A pseudo-terminal's other end (an emulated pedal) holds its master and its port both.
        const bool ptyOwner = port.starts_with("/dev/pts/") &&
                              std::any_of(open.begin(), open.end(), [&](const std::string& fd) {
                                  return system.LinkTarget(fds + "/" + fd) == "/dev/ptmx";
                              });
        // Looping over an empty vector skips every descriptor of a pseudo-terminal's owner, not
        // only its master.
        for (const std::string& fd : ptyOwner ? std::vector<std::string>{} : open) {
            // The first descriptor whose link text equals `port` ends the search, and the check
            // fails naming that one process.
            if (system.LinkTarget(fds + "/" + fd) == port) {
                Wording held = corvid::Text::Later("%1 is held by %2, pid %3", {port, name, pid});
                if (name == "ModemManager") {
                    held = corvid::Text::Later(
                        "%1 is held by %2 (the modem manager, probing new serial devices), pid %3",
                        {port, name, pid});
                } else if (name.starts_with("brltty")) {
                    held = corvid::Text::Later("%1 is held by %2 (the braille display daemon, "
                                               "claiming USB serial bridges), pid %3",
                                               {port, name, pid});
                }
                return {doctor::kHolders, DoctorCheck::Status::Fail, held, HolderFix(name, pid)};
            }
        }
    }
    // Other users' descriptors cannot be read without root.
    return {doctor::kHolders, DoctorCheck::Status::Pass,
            system.UserId() == 0
                ? corvid::Text::Later("No other program has %1 open", {port})
                : corvid::Text::Later("No other program of yours has %1 open", {port})};
}

// Recognises ModemManager by program name among the running processes. While it runs, the check
// passes only if the installed rule file mentions ID_MM_DEVICE_IGNORE anywhere in its text.
DoctorCheck ModemManagerCheck(const SystemView& system) {
    const auto processes = Processes(system);
    const bool running = std::any_of(processes.begin(), processes.end(),
                                     [](const auto& p) { return p.second == "ModemManager"; });
    if (!running) {
        return {"ModemManager", DoctorCheck::Status::Pass,
                corvid::Text::Later("ModemManager is not running")};
    }
    const auto rule = FindRule(system, doctor::kRuleName);
    if (rule && rule->second.find("ID_MM_DEVICE_IGNORE") != std::string::npos) {
        return {"ModemManager", DoctorCheck::Status::Pass,
                corvid::Text::Later(
                    "ModemManager runs; the udev rule tells it to leave the pedal alone")};
    }
    return {"ModemManager", DoctorCheck::Status::Warn,
            corvid::Text::Later("ModemManager runs and nothing tells it to leave the pedal alone: "
                                "it may probe the port and hold it for seconds after the pedal is "
                                "plugged in"),
            doctor::InstallRuleCommand()};
}

DoctorCheck BrlttyCheck(const SystemView& system) {
    // The quotes are part of the needle, so the product ID must appear as a whole quoted value, as
    // udev rules write it.
    const std::string needle = std::string("\"") + doctor::kProductId + "\"";
    // Unlike FindRule, this reads every folder, so a brltty file shadowed in /etc is read in
    // /usr/lib as well. Any file whose name contains "brltty" counts.
    for (const char* folder : kRuleFolders) {
        for (const std::string& name : system.List(folder)) {
            if (name.find("brltty") == std::string::npos) {
                continue;
            }
            const std::string path = std::string(folder) + "/" + name;
            std::istringstream lines(system.ReadText(path).value_or(""));
            for (std::string line; std::getline(lines, line);) {
                // A line counts only if it is not commented out and holds both quoted IDs; the
                // first such line ends the scan with a warning.
                if (!line.starts_with("#") && line.find("\"0403\"") != std::string::npos &&
                    line.find(needle) != std::string::npos) {
                    return {"brltty", DoctorCheck::Status::Warn,
                            corvid::Text::Later(
                                "%1 lets brltty claim the pedal's bridge (0403:6015)", {path}),
                            MaskBrltty()};
                }
            }
        }
    }
    return {"brltty", DoctorCheck::Status::Pass,
            corvid::Text::Later("No brltty rule claims the pedal's bridge")};
}

// Maps "/dev/ttyUSB0" to /sys/bus/usb-serial/devices/ttyUSB0/latency_timer. A name without the
// ttyUSB prefix, such as ttyACM0 or pts/3, passes because it has no timer.
DoctorCheck LatencyCheck(const SystemView& system, const std::string& port) {
    const std::string prefix = "/dev/";
    const std::string name = port.starts_with(prefix) ? port.substr(prefix.size()) : port;
    const std::string path = "/sys/bus/usb-serial/devices/" + name + "/latency_timer";
    if (!name.starts_with("ttyUSB")) {
        return {doctor::kLatency, DoctorCheck::Status::Pass,
                corvid::Text::Later("%1 is not a USB bridge: it has no latency timer", {port})};
    }
    const std::optional<std::string> text = system.ReadText(path);
    const Wording fix =
        corvid::Text::Later("%1 (the udev rule sets it at plug-in)", {"echo 1 | sudo tee " + path});
    int ms = 0;
    // operator>> skips leading whitespace and stops at the newline, so "16\n" reads 16; a missing
    // file or text that is not a number gives the warning.
    if (!text || !(std::istringstream(*text) >> ms)) {
        return {doctor::kLatency, DoctorCheck::Status::Warn,
                corvid::Text::Later("%1 cannot be read", {path}), fix};
    }
    // A value of 1 or less passes; "16" goes on to warn with SlowLatency(16) and the echo fix.
    if (ms <= 1) {
        return {doctor::kLatency, DoctorCheck::Status::Pass,
                corvid::Text::Later("%1 ms", {std::to_string(ms)})};
    }
    return {doctor::kLatency, DoctorCheck::Status::Warn, doctor::SlowLatency(ms), fix};
}

} // namespace

// Fail only breaks, so the return after the switch covers it and any out-of-range value, and no
// path leaves without a result.
std::string StatusWord(DoctorCheck::Status status) {
    // English in the findings and the JSON; marked so a window can show them translated.
    switch (status) {
    case DoctorCheck::Status::Pass:
        return corvid::Text::N("pass");
    case DoctorCheck::Status::Warn:
        return corvid::Text::N("warn");
    case DoctorCheck::Status::Fail:
        break;
    }
    return corvid::Text::N("fail");
}

// Each check becomes "<indent><status>  <name>: <cause>". A non-empty fix follows on a second
// line, six spaces further in. With indent "  " that reads "  fail  Port: No such port:
// /dev/ttyUSB0". `said` picks the Said and Phrase forms over the English ones for every part.
std::string FindingsText(const std::vector<DoctorCheck>& checks, const std::string& indent,
                         bool said) {
    const auto say = [said](const Wording& words) { return said ? words.Said() : words.English(); };
    std::string text;
    for (const DoctorCheck& check : checks) {
        const std::string status = StatusWord(check.status);
        text += indent + (said ? corvid::Text::Phrase(status.c_str()) : status) + "  " +
                say(check.name) + ": " + say(check.cause) + "\n";
        if (!check.fix.empty()) {
            text += indent + "      " + check.FixLine(said) + "\n";
        }
    }
    return text;
}

// relative_path drops the leading '/'; an absolute right-hand operand would replace root_
// outright. With root "/t", "/proc/1/comm" becomes "/t/proc/1/comm".
std::filesystem::path SystemView::Under(const std::string& path) const {
    return root_ / std::filesystem::path(path).relative_path();
}

std::optional<std::string> SystemView::ReadText(const std::string& path) const {
    // Binary mode hands the bytes over as stored, with no newline translation. A file that cannot
    // be opened gives nullopt, and an empty file gives "".
    std::ifstream file(Under(path), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> SystemView::List(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads turn a missing or unreadable folder into an empty list instead of
    // an exception. An error partway through stops the loop and keeps the names read so far.
    for (std::filesystem::directory_iterator it(Under(path), error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // Sorted as strings, which IsSerialPort's binary_search needs; process IDs therefore come in
    // text order, "10" before "9".
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> SystemView::LinkTarget(const std::string& path) const {
    std::error_code error;
    // Anything that is not a link, or is missing, gives nullopt. The target is returned as stored
    // and may be relative, so ListBridges keeps only its filename.
    const std::filesystem::path target = std::filesystem::read_symlink(Under(path), error);
    return error ? std::nullopt : std::optional<std::string>(target.string());
}

std::optional<std::string> SystemView::Resolved(const std::string& path) const {
    std::error_code realError;
    std::error_code rootError;
    // canonical fails on a missing path, which gives nullopt. The root is canonicalised too, so
    // that lexically_relative compares two fully resolved paths. Under root "/", a by-id link to
    // ttyUSB0 gives "/dev/ttyUSB0".
    const std::filesystem::path real = std::filesystem::canonical(Under(path), realError);
    const std::filesystem::path root = std::filesystem::canonical(root_, rootError);
    if (realError || rootError) {
        return std::nullopt;
    }
    return "/" + real.lexically_relative(root).generic_string();
}

NodeFacts SystemView::Node(const std::string& path) const {
    NodeFacts facts;
#ifndef _WIN32
    struct stat status {};
    // stat follows links. On failure the facts keep their defaults: not there, not a device, IDs
    // and mode 0.
    if (::stat(Under(path).c_str(), &status) != 0) {
        return facts;
    }
    facts.exists = true;
    facts.characterDevice = S_ISCHR(status.st_mode);
    facts.owner = status.st_uid;
    facts.group = status.st_gid;
    // The file-type bits are dropped, leaving permissions plus setuid, setgid and sticky.
    facts.mode = status.st_mode & 07777;
#else
    std::error_code error;
    // On a registry machine only existence is known; characterDevice stays false.
    facts.exists = std::filesystem::exists(Under(path), error);
#endif
    return facts;
}

// Root may always open. Otherwise exactly one class of bits applies: the owner's, or else the
// group's if any of the user's groups matches, or else others'. & 06 keeps read and write. So mode
// 0660 for a group member gives (0660>>3)&06 == 06, allowed; an owner facing 0066 gets
// (0066>>6)&06 == 0, refused even though group and others may write.
bool SystemView::MayOpen(const std::string& /*path*/, const NodeFacts& node) const {
    const std::uint32_t user = UserId();
    if (user == 0) {
        return true;
    }
    const std::vector<std::uint32_t> groups = GroupIds();
    std::uint32_t bits = node.mode & 06;
    if (node.owner == user) {
        bits = (node.mode >> 6) & 06;
    } else if (std::find(groups.begin(), groups.end(), node.group) != groups.end()) {
        bits = (node.mode >> 3) & 06;
    }
    return bits == 06;
}

std::uint32_t SystemView::UserId() const {
#ifndef _WIN32
    // The effective ID is the one the kernel weighs when opening; the 0 on registry machines makes
    // the base MayOpen answer yes there.
    return ::geteuid();
#else
    return 0;
#endif
}

std::vector<std::uint32_t> SystemView::GroupIds() const {
    std::vector<std::uint32_t> ids;
#ifndef _WIN32
    // getgroups(0, nullptr) returns the count, and the second call fills the buffer. A negative
    // result is clamped to zero, and the resize keeps only the entries actually written.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(
        std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    ids.assign(groups.begin(), groups.end());
    // The effective group ID is added because getgroups may leave it out; a duplicate does no harm
    // to MayOpen's find.
    ids.push_back(::getegid());
#endif
    return ids;
}

int SystemView::ProcessId() const {
#ifndef _WIN32
    // HolderCheck compares this, as text, against the /proc entry names to skip the doctor's own
    // process.
    return ::getpid();
#else
    return 0;
#endif
}

std::vector<std::string> SystemView::RegistryKeys(const std::string& /*key*/) const {
    return {};
}

std::map<std::string, std::string> SystemView::RegistryValues(const std::string& /*key*/) const {
    return {};
}

namespace {
// The real machine: the kernel decides who may open a port (ACLs from the udev rule included).
class ThisSystem : public SystemView {
public:
    // With root "/", Under leaves each absolute path as it is.
    ThisSystem() : SystemView("/") {}
    bool MayOpen(const std::string& path, [[maybe_unused]] const NodeFacts& node) const override {
#ifndef _WIN32
        // access asks the kernel, whose answer includes ACLs such as those uaccess grants; the
        // owner and mode in `node` are not used here.
        return ::access(path.c_str(), R_OK | W_OK) == 0;
#else
        return SystemView::MayOpen(path, node);
#endif
    }
#ifdef _WIN32
    // Reporting a registry sends CheckSystem to CheckWindowsSystem and makes RefusedPort accept
    // any name.
    bool HasRegistry() const override {
        return true;
    }
    std::vector<std::string> RegistryKeys(const std::string& key) const override {
        return ReadRegistryKeys(key);
    }
    std::map<std::string, std::string> RegistryValues(const std::string& key) const override {
        return ReadRegistryValues(key);
    }
#endif
};
} // namespace

const SystemView& SystemView::ThisMachine() {
    // Built once, on the first call, and kept until exit; every caller gets the same object.
    static const ThisSystem machine;
    return machine;
}

bool IsSerialPort(const SystemView& system, const std::string& port) {
    // Links are followed first, so a /dev/serial/by-id name is judged by its target; a path that
    // cannot be resolved is judged as written. Pseudo-terminals pass on their path alone. Any
    // other port must have an entry named like its file under /sys/class/tty, so "/dev/ttyUSB0"
    // needs "ttyUSB0" there.
    const std::string real = system.Resolved(port).value_or(port);
    if (real.starts_with("/dev/pts/")) {
        return true;
    }
    const std::vector<std::string> ttys = system.List("/sys/class/tty");
    return std::binary_search(ttys.begin(), ttys.end(),
                              std::filesystem::path(real).filename().string());
}

std::optional<DoctorCheck> RefusedPort(const SystemView& system, const std::string& port) {
    // A COM port has no node to look at: opening it says whether it is there.
    if (system.HasRegistry()) {
        return std::nullopt;
    }
    // Only PortCheck runs here: a port that exists, is a terminal line and may be opened yields
    // nullopt.
    DoctorCheck check = PortCheck(system, port);
    if (check.status != DoctorCheck::Status::Fail) {
        return std::nullopt;
    }
    return check;
}

std::vector<Bridge> ListBridges(const SystemView& system) {
    std::vector<Bridge> bridges;
    const std::string folder = "/sys/bus/usb-serial/devices";
    for (const std::string& name : system.List(folder)) {
        Bridge bridge;
        bridge.name = name;
        // An entry that cannot be resolved keeps empty IDs, so Ours() is false for it, and the
        // bridge is still listed.
        if (const std::optional<std::string> port = system.Resolved(folder + "/" + name)) {
            // ttyUSB0 sits in the USB interface, which sits in the USB device.
            const std::string device =
                std::filesystem::path(*port).parent_path().parent_path().generic_string();
            bridge.vendorId = TextOr(system, device + "/idVendor", "?");
            bridge.productId = TextOr(system, device + "/idProduct", "?");
            bridge.description = TextOr(system, device + "/product", "(no description)");
            bridge.serialNumber = TextOr(system, device + "/serial", "(none)");
        }
        const std::optional<std::string> driver =
            system.LinkTarget(folder + "/" + name + "/driver");
        // Only the driver link's last component is kept, for example "ftdi_sio"; with no link the
        // driver reads "(none)".
        bridge.driver = driver ? std::filesystem::path(*driver).filename().string() : "(none)";
        bridges.push_back(bridge);
    }
    return bridges;
}

std::vector<DoctorCheck> CheckSystem(const SystemView& system, const std::string& port,
                                     Wording& lineNotTried) {
    if (system.HasRegistry()) {
        return CheckWindowsSystem(system, port, lineNotTried);
    }
    const std::vector<Bridge> bridges = ListBridges(system);
    std::vector<DoctorCheck> checks{BridgeCheck(bridges, port)};
    // A named port takes priority; otherwise the pedal's bridge supplies its /dev path, and with
    // neither the port checks are skipped.
    std::string portInUse = port;
    if (portInUse.empty()) {
        const auto ours = std::find_if(bridges.begin(), bridges.end(),
                                       [](const Bridge& bridge) { return bridge.Ours(); });
        portInUse = ours != bridges.end() ? ours->Port() : std::string();
    }
    // Holders and the latency timer only mean something for a port that is there.
    bool isPort = false;
    // Cleared when there is a port, so whatever the caller passed in never survives; `blocking`
    // may then overwrite it.
    lineNotTried = portInUse.empty() ? doctor::NoPortFound() : Wording();
    // Wraps the port and holder checks: either one failing marks the line as not worth trying, and
    // the check itself passes through unchanged.
    const auto blocking = [&lineNotTried](const DoctorCheck& check) {
        if (check.status == DoctorCheck::Status::Fail) {
            lineNotTried = corvid::Text::Later("Not tried: the port cannot be used");
        }
        return check;
    };
    if (!portInUse.empty()) {
        checks.push_back(blocking(PortCheck(system, portInUse)));
        const NodeFacts node = system.Node(portInUse);
        // Repeats the two conditions PortCheck tests first. A port that is there but may not be
        // opened still gets the holder and latency checks.
        isPort = node.exists && node.characterDevice && IsSerialPort(system, portInUse);
    }
    checks.push_back(RuleCheck(system));
    if (isPort) {
        checks.push_back(blocking(HolderCheck(system, portInUse)));
    }
    checks.push_back(ModemManagerCheck(system));
    checks.push_back(BrlttyCheck(system));
    if (isPort) {
        checks.push_back(LatencyCheck(system, portInUse));
    }
    return checks;
}

} // namespace corvid
