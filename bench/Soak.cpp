// soak [N] [--seed S]: N mixed operations (10,000 unless given) through one session against the
// emulated pedal in virtual time, a fault injected before about one in five: silence, a short,
// split, late or garbled reply, a driver that refuses to write, the cable pulled and put back.
// It reports the operations done, refused (nothing sent) and failed by kind, the faults, every
// failure's message, hangs (an operation past its bound) and the resident set size. It fails
// (exit 1) on a hang, a failure that does not say one thing, or growth over 2 MB.
#include "emulator/EmulatedDriver.h"
#include "emulator/VirtualClock.h"
#include "link/PedalState.h"
#include "session/PlainViews.h"
#include "session/Session.h"

#include "Resident.h"
#include "RunArguments.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace corvid;

// Past this much virtual time an operation counts as hung: the longest honest one (a restore
// with every reply late) takes a few seconds.
constexpr std::int64_t kBoundMs = 30000;
// Past this much wall time the run is stopped as hung (virtual time stands still in a loop
// that never waits).
constexpr unsigned kWallBoundSeconds = 60;
constexpr long kGrowthLimitKb = 2048;

// Answers every question Yes, saves and opens the files it is given, and keeps the messages of
// the operation under way.
class Unattended : public Dialogs {
public:
    // What went wrong is counted apart from what was done ("File loaded successfully" comes
    // before a preset's values are sent).
    void ShowMessage(const std::string& text, MessageKind kind) override {
        (kind == MessageKind::Information ? notes : messages).push_back(text);
    }
    bool Confirm(const Question&) override { return true; }
    std::filesystem::path OpenFileName(const FileDialogRequest&) override { return file; }
    std::filesystem::path SaveFileName(const FileDialogRequest&) override { return file; }

    void Forget() {
        messages.clear();
        notes.clear();
    }

    std::vector<std::string> messages;
    std::vector<std::string> notes;
    std::filesystem::path file;
};

class Discard : public Log {
public:
    void PrintToConsole(const std::string&) override {}
    void PlainLine(const std::string&) override {}
};

enum class Op {
    Request,
    LiveWrite,
    Store,
    Assign,
    Footswitch,
    Tuning,
    NoteCut,
    PresetSave,
    PresetLoad,
    BackUp,
    Restore,
    EepromRead,
    Undo,
    Redo,
    Count
};
const std::array<const char*, static_cast<std::size_t>(Op::Count)> kOpNames = {
    "request",     "live write",  "store",  "assign",  "footswitch",  "tuning", "note cut",
    "preset save", "preset load", "backup", "restore", "eeprom read", "undo",   "redo"};

enum class Fault { Silence, Short, Split, Late, Garbage, DriverRefuses, Unplug, Count };
const std::array<const char*, static_cast<std::size_t>(Fault::Count)> kFaultNames = {
    "silence", "short reply", "split reply", "late reply", "garbage", "driver refuses", "unplug"};

struct Tally {
    int done = 0;
    int refused = 0;
    int failed = 0;
    std::int64_t longestMs = 0;
};

// A message as a kind of message: its first line, numbers as "N", so the table groups them.
std::string Shape(const std::string& message) {
    static const QRegularExpression number("0x[0-9A-Fa-f]+|\\b\\d+\\b");
    const QString first = QString::fromStdString(message).section('\n', 0, 0);
    return QString(first).replace(number, "N").toStdString() +
           (first.size() < static_cast<qsizetype>(message.size()) ? " …" : "");
}

volatile std::sig_atomic_t currentOp = -1;
volatile std::sig_atomic_t currentIndex = -1;

void OnAlarm(int) {
    // Only what is safe in a signal handler: the numbers, then out.
    char text[96];
    const int n =
        std::snprintf(text, sizeof text, "hang: operation %d (%s) ran past %u s\n",
                      static_cast<int>(currentIndex),
                      currentOp >= 0 ? kOpNames[static_cast<std::size_t>(currentOp)] : "connect",
                      kWallBoundSeconds);
    if (n > 0) {
        [[maybe_unused]] const ssize_t written = write(2, text, static_cast<std::size_t>(n));
    }
    _exit(3);
}

using Pick = std::function<int(int, int)>;

// Where the preset and the backup operations write.
struct Files {
    std::filesystem::path preset;
    std::filesystem::path backup;
};

// What the run counted.
struct Stats {
    std::map<Op, Tally> tallies;
    std::map<Fault, int> faults;
    std::map<std::string, int> failureMessages;
    int hangs = 0;
    int silentFailures = 0;
    int chattyFailures = 0;
};

// One operation that did not complete.
struct Failure {
    int index;
    Op op;
    std::optional<Fault> fault;
    const Result<>& result;
};

// Runs one operation; the result as the front end would see it.
Result<> RunOp(Op op, Session& session, Unattended& dialogs, const Files& files, const Pick& pick) {
    switch (op) {
    case Op::Request:
        return session.parameters().ReadPedalState();
    case Op::LiveWrite:
        return session.parameters().SetParameter(
            static_cast<std::size_t>(pick(0, static_cast<int>(parameterCount) - 1)),
            static_cast<std::uint32_t>(pick(0, 1100)));
    case Op::Store:
        return session.parameters().Store();
    case Op::Assign:
        return session.parameters().AssignControl(
            static_cast<std::size_t>(pick(0, static_cast<int>(controlCount) - 1)), pick(0, 6));
    case Op::Footswitch:
        return session.parameters().SetFootswitch(pick(0, 1) == 1, pick(0, 1) == 1);
    case Op::Tuning:
        return session.tunings().SetTuning(pick(0, 4));
    case Op::NoteCut: {
        std::array<bool, noteCutNoteCount> notes{};
        notes.at(static_cast<std::size_t>(pick(0, static_cast<int>(noteCutNoteCount) - 1))) = true;
        return session.tunings().SaveNoteCut(notes);
    }
    case Op::PresetSave:
        dialogs.file = files.preset;
        return session.presets().SavePreset();
    case Op::PresetLoad:
        return session.presets().LoadPresetFrom(files.preset);
    case Op::BackUp:
        return session.backups().BackUp(files.backup);
    case Op::Restore:
        return session.backups().Restore(files.backup);
    case Op::EepromRead:
        return Ending(session.tools().ReadEeprom(std::to_string(pick(0, 200)), "255"));
    case Op::Undo:
        return session.parameters().Undo();
    case Op::Redo:
        return session.parameters().Redo();
    case Op::Count:
        break;
    }
    return Result<>::Refused("no such operation");
}

// Puts one fault into the pedal or the driver for the next operation.
void Inject(Fault fault, EmulatedDriver& driver, const Pick& pick) {
    switch (fault) {
    case Fault::Silence:
        driver.pedal.InjectFault(EmulatedPedal::Fault::Silence);
        break;
    case Fault::Short:
        driver.pedal.InjectFault(EmulatedPedal::Fault::ShortReply,
                                 static_cast<std::size_t>(pick(0, 40)));
        break;
    case Fault::Split:
        driver.pedal.InjectFault(EmulatedPedal::Fault::Split, 0, pick(1, 3000));
        break;
    case Fault::Late:
        driver.pedal.InjectFault(EmulatedPedal::Fault::Late, 0, pick(1, 3000));
        break;
    case Fault::Garbage:
        driver.pedal.InjectFault(EmulatedPedal::Fault::Garbage);
        break;
    case Fault::DriverRefuses:
        driver.FailCall(EmulatedDriver::Call::Write, ft::IO_ERROR);
        break;
    case Fault::Unplug:
        driver.Unplug();
        break;
    case Fault::Count:
        break;
    }
}

// An operation that did not complete: said with one message, or with its reason alone.
void Account(const Failure& failure, const std::vector<std::string>& messages, Stats& stats) {
    // The reason is what the command line prints; the windows show the messages.
    const std::string what =
        std::string(kOpNames[static_cast<int>(failure.op)]) + " (" +
        (failure.fault ? kFaultNames[static_cast<int>(*failure.fault)] : "no fault") + ")";
    if (messages.empty() && failure.result.reason.empty()) {
        if (++stats.silentFailures <= 5) {
            std::cout << "not done without a word: operation " << failure.index << ", " << what
                      << "\n";
        }
    } else if (messages.size() > 1) {
        if (++stats.chattyFailures <= 5) {
            std::cout << "not done with " << messages.size() << " messages: operation "
                      << failure.index << ", " << what << ":";
            for (const std::string& message : messages) {
                std::cout << " \"" << message << "\"";
            }
            std::cout << "\n";
        }
    }
    if (messages.empty()) {
        ++stats.failureMessages[std::string(kOpNames[static_cast<int>(failure.op)]) + ": " +
                                failure.result.reason + " (as the reason only)"];
    }
    for (const std::string& message : messages) {
        ++stats.failureMessages[std::string(kOpNames[static_cast<int>(failure.op)]) + ": " +
                                Shape(message)];
    }
}

// The table of what ran, the faults, the messages, and the verdict.
bool Report(const Stats& stats, long start, long end) {
    std::cout << "\n"
              << std::left << std::setw(13) << "operation" << std::right << std::setw(7) << "done"
              << std::setw(9) << "refused" << std::setw(8) << "failed" << std::setw(13)
              << "longest ms"
              << "\n";
    for (const auto& [op, tally] : stats.tallies) {
        std::cout << std::left << std::setw(13) << kOpNames[static_cast<int>(op)] << std::right
                  << std::setw(7) << tally.done << std::setw(9) << tally.refused << std::setw(8)
                  << tally.failed << std::setw(13) << tally.longestMs << "\n";
    }
    std::cout << "\nfaults:";
    for (const auto& [fault, times] : stats.faults) {
        std::cout << " " << kFaultNames[static_cast<int>(fault)] << " " << times << ";";
    }
    std::cout << "\n\nmessages of what did not complete (times, operation: message):\n";
    for (const auto& [message, times] : stats.failureMessages) {
        std::cout << std::setw(6) << times << "  " << message << "\n";
    }
    const long growth = end - start;
    std::cout << "\nhangs: " << stats.hangs
              << "\nnot done without a message: " << stats.silentFailures
              << "\nnot done with more than one message: " << stats.chattyFailures
              << "\nRSS at end: " << end << " kB (growth " << growth << " kB)\n";
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory aside on purpose: growth says nothing about the editor.
    const bool flat = true;
    std::cout << "(memory not judged: built with the address sanitizer)\n";
#else
    const bool flat = growth <= kGrowthLimitKb;
#endif
    return stats.hangs == 0 && stats.silentFailures == 0 && stats.chattyFailures == 0 && flat;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::optional<RunArguments> arguments = ParseRunArguments(argc, argv, 10000);
    if (!arguments) {
        std::cerr << "usage: soak [N] [--seed S]\n";
        return 2;
    }
    const int count = arguments->amount;
    const unsigned seed = arguments->seed;
    std::signal(SIGALRM, OnAlarm);
    alarm(kWallBoundSeconds);

    VirtualClock clock;
    EmulatedDriver driver(clock);
    Unattended dialogs;
    Discard log;
    PlainViews views;
    QTemporaryDir documents;
    Session session(SessionEnvironment{.driver = driver,
                                       .clock = clock,
                                       .dialogs = dialogs,
                                       .log = log,
                                       .documents = documents.path().toStdString()},
                    SessionViews{views, views, views, views, views, views, views, views, views});
    if (!session.Start() ||
        !session.parameters().SelectAlgorithm(session.parameters().Algorithms().front()) ||
        !session.link().Connect()) {
        std::cerr << "soak: the emulated pedal could not be connected\n";
        return 2;
    }

    std::mt19937 random(seed);
    const Pick pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const Files files{documents.filePath("soak preset.txt").toStdString(),
                      documents.filePath("soak backup.json").toStdString()};
    const auto run = [&](Op op) { return RunOp(op, session, dialogs, files, pick); };

    // What the test side keeps (the messages, the writes, the pauses) is not the editor's: it is
    // forgotten after every operation, and the pedal keeps no records at all.
    driver.pedal.keepRecords = false;
    const auto forget = [&] {
        dialogs.Forget();
        driver.writeSizes.clear();
        clock.pauses.clear();
    };
    // Each kind once, without stats.faults, so what is made once is not counted as growth.
    for (int k = 0; k < static_cast<int>(Op::Count); ++k) {
        run(static_cast<Op>(k));
    }
    forget();
    const long start = ResidentKb();
    std::cout << "soak: " << count << " operations, seed " << seed << "\nRSS at start: " << start
              << " kB\n";

    Stats stats;
    for (int n = 1; n <= count; ++n) {
        const auto op = static_cast<Op>(pick(0, static_cast<int>(Op::Count) - 1));
        std::optional<Fault> fault;
        if (pick(0, 4) == 0) {
            fault = static_cast<Fault>(pick(0, static_cast<int>(Fault::Count) - 1));
            ++stats.faults[*fault];
            Inject(*fault, driver, pick);
        }
        currentOp = static_cast<int>(op);
        currentIndex = n;
        alarm(kWallBoundSeconds);
        const std::size_t writesBefore = driver.writeSizes.size();
        const std::int64_t began = clock.NowMs();
        const Result<> result = run(op);
        const std::int64_t tookMs = clock.NowMs() - began;
        Tally& tally = stats.tallies[op];
        tally.longestMs = std::max(tally.longestMs, tookMs);
        if (tookMs > kBoundMs) {
            ++stats.hangs;
            std::cout << "hang: operation " << n << " (" << kOpNames[static_cast<int>(op)]
                      << ") took " << tookMs << " ms\n";
        }
        if (result) {
            ++tally.done;
        } else {
            ++(driver.writeSizes.size() > writesBefore ? tally.failed : tally.refused);
            Account(Failure{n, op, fault, result}, dialogs.messages, stats);
        }
        // The cable goes back in and the user connects again; the driver takes writes again.
        if (fault == Fault::DriverRefuses) {
            driver.ClearFailures();
        }
        if (fault == Fault::Unplug || !session.link().Status().deviceOpen ||
            session.link().Status().deviceGone) {
            driver.Plug();
            session.link().Disconnect();
            dialogs.Forget();
            if (!session.link().Connect()) {
                std::cout << "operation " << n << ": could not connect again: "
                          << (dialogs.messages.empty() ? "" : dialogs.messages.back()) << "\n";
            }
        }
        forget();
        if (n % (count >= 10 ? count / 10 : 1) == 0) {
            std::cout << "after " << n << ": RSS " << ResidentKb() << " kB, virtual time "
                      << clock.NowMs() / 1000 << " s\n";
        }
    }
    alarm(0);
    const long end = ResidentKb();

    const bool passed = Report(stats, start, end);
    std::cout << (passed ? "soak: passed\n" : "soak: FAILED\n");
    return passed ? 0 : 1;
}
