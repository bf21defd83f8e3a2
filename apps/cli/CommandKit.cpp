#include "CommandKit.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "parameters/FXsettings.h"
#include "preferences/DataFolder.h"
#include "presets/Backup.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace corvid::cli {

// "Input Level", "input-level" and "input_level" name the same parameter.
std::string Folded(const std::string& text) {
    std::string folded = Lower(text);
    std::replace(folded.begin(), folded.end(), '-', ' ');
    std::replace(folded.begin(), folded.end(), '_', ' ');
    return folded;
}

// The name a shell offers for a name with spaces ("input-level").
std::string Dashed(const std::string& name) {
    std::string dashed = Lower(name);
    std::replace(dashed.begin(), dashed.end(), ' ', '-');
    return dashed;
}

std::optional<std::size_t> FindParameter(const std::string& text) {
    if (const std::optional<long> n = WholeNumber(text);
        n && *n >= 0 && *n < static_cast<long>(parameterCount)) {
        return static_cast<std::size_t>(*n);
    }
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        if (Folded(parameterTable[slot].name) == Folded(text)) {
            return slot;
        }
    }
    return std::nullopt;
}

// The controls by number, Roman numeral or "remote".
const std::map<std::string, std::size_t>& ControlWords() {
    static const std::map<std::string, std::size_t> names = {
        {"1", 0},   {"2", 1},  {"3", 2},
        {"4", 3},   {"i", 0},  {"ii", 1},
        {"iii", 2}, {"iv", 3}, {"remote", remoteControl}};
    return names;
}

const std::map<std::string, int>& TuningShortNames() {
    static const std::map<std::string, int> names = {
        {"none", 0}, {"standard", 1}, {"drop-d", 2}, {"dadgad", 3}, {"ebabdbgbbbeb", 4}};
    return names;
}

// A tuning by number, by the name the parameter window shows, or by a short name.
std::optional<int> ParseTuning(const std::string& text) {
    std::optional<int> tuning;
    if (const std::optional<long> n = WholeNumber(text);
        n && *n >= 0 && *n < FXsettings::tuningCount) {
        tuning = static_cast<int>(*n);
    }
    for (int i = 0; i < FXsettings::tuningCount; ++i) {
        if (Folded(FXsettings::tuningNames[static_cast<std::size_t>(i)]) == Folded(text)) {
            tuning = i;
        }
    }
    for (const auto& [name, number] : TuningShortNames()) {
        tuning = Folded(name) == Folded(text) ? std::optional(number) : tuning;
    }
    return tuning;
}

// "-" names standard input or output, as other tools take it.
bool IsStdio(const std::string& file) {
    return file == "-";
}

// A file's bytes, or standard input's for "-"; nullopt with the reason.
std::optional<std::string> ReadInput(const std::string& file, qint64 limit, std::string& error) {
    QFile in;
    const bool opened = IsStdio(file) ? in.open(stdin, QIODevice::ReadOnly)
                                      : (in.setFileName(QString::fromStdString(file)),
                                         in.open(QIODevice::ReadOnly));
    if (!opened) {
        error = in.errorString().toStdString();
        return std::nullopt;
    }
    return in.read(limit).toStdString();
}

// Writes the bytes to the file (atomically) or, for "-", to standard output.
bool WriteOutput(const std::string& file, const std::string& bytes, std::string& error) {
    if (IsStdio(file)) {
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    return WriteFileAtomically(file, bytes, error);
}

// A file the user named is replaced only when asked to: on a terminal the user says so,
// elsewhere --force does (a usage error without). Standard output, a new file, a device or a pipe
// need nothing.
std::optional<Outcome> MayReplace(Context& context, const std::string& file, bool force) {
    std::error_code error;
    if (force || file.empty() || IsStdio(file) || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    if (!context.OnTerminal()) {
        return Failed(Text::Phrase("%1 exists: add --force to replace it", {file}), kUsage);
    }
    return context.Ask(Text::Phrase("Replace %1?", {file})) ? std::nullopt
                                                            : std::optional(Failed());
}

// The option that says a file may be replaced.
void ForceFlag(CLI::App& sub, bool& force) {
    sub.add_flag("-f,--force", force, Text::N("replace the file if it exists"));
}

std::string Quoted(const std::string& text) {
    std::string quoted;
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QJsonObject ValueJson(std::size_t slot, std::uint32_t value) {
    return QJsonObject{{"value", Q(HexField(value, 8))},
                       {"terms", Q(ValueInControlTerms(slot, value))},
                       {"units", Q(ValueInUnits(slot, value))}};
}

// One parameter as every --json output names it.
QJsonObject ParameterJson(std::size_t slot, std::uint32_t value) {
    QJsonObject json = ValueJson(slot, value);
    json["slot"] = static_cast<int>(slot);
    json["name"] = parameterTable[slot].name;
    return json;
}

// The controls as the pedal reported them: the backup's fields, and the list's entry.
QJsonArray ControlsJson(const PedalState& state) {
    QJsonArray controls;
    for (std::size_t k = 0; k < controlCount; ++k) {
        const int entry = state.assignment[k];
        QJsonObject control{{"control", controlNames[k]},
                            {"assigned", state.ControlAssigned(k)},
                            {"parameter", entry == 0
                                              ? QJsonValue(QJsonValue::Null)
                                              : QJsonValue(Q(AssignmentEntryText(k, entry)))}};
        if (state.deviceInfo) {
            control["address"] = Q(HexField(state.deviceInfo->controlWords[k], 4));
        }
        controls.append(control);
    }
    return controls;
}

const char* PressWord(bool bypass) {
    return bypass ? "bypass" : "preset";
}

QJsonObject FootswitchJson(std::uint8_t mode) {
    return QJsonObject{{"footswitchMode", mode},
                       {"shortPress", PressWord(ShortPressBypasses(mode))},
                       {"longPress", PressWord(LongPressBypasses(mode))}};
}

QJsonArray Strings(const std::vector<std::string>& lines) {
    QJsonArray array;
    for (const std::string& line : lines) {
        array.append(Q(line));
    }
    return array;
}

// The parameters by slot with what each takes, for set --help.
std::string ParameterList() {
    std::string text = "Parameters, by slot:\n";
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        const std::string number = std::to_string(slot);
        text += "  " + std::string(3 - number.size(), ' ') + number + "  " +
                parameterTable[slot].name + "\n";
    }
    text.pop_back();
    return text;
}

std::vector<std::string> ParameterWords() {
    std::vector<std::string> words;
    for (const ParameterInfo& info : parameterTable) {
        words.push_back(Dashed(info.name));
    }
    return words;
}

// A backup checked before the pedal is opened: a bad file sends nothing. The addresses come
// from the first algorithm.
std::optional<Outcome> ReadBackup(Context& context, FileArguments& args) {
    std::string reason;
    const std::optional<std::string> bytes = ReadInput(args.file, 1 << 20, reason);
    std::optional<PedalBackup> backup = bytes ? ParseBackup(*bytes, reason) : std::nullopt;
    if (backup) {
        reason = FirstOutOfRange(backup->device.values, Text::N("parameter"));
        backup = reason.empty() ? backup : std::nullopt;
    }
    if (!backup) {
        return Failed(Text::Phrase("Error loading file %1: %2", {args.file, reason}));
    }
    args.backup = std::move(*backup);
    Session& session = context.session();
    if (session.parameters().Algorithms().empty()) {
        return Failed();
    }
    session.parameters().SelectAlgorithm(session.parameters().Algorithms().front());
    return std::nullopt;
}

Outcome Restore(Context& context, FileArguments& args) {
    const bool restored = context.session()
                              .backups()
                              .Restore(args.backup, args.file,
                                       [&context](std::size_t done, std::size_t total) {
                                           context.ShowSteps(done, total);
                                       })
                              .done;
    context.EndProgress();
    if (!restored) {
        return Failed();
    }
    return Done(QJsonObject{{"file", Q(args.file)}}, "Pedal restored from " + args.file + "\n");
}

// Today's date as the sheet's header shows it.
std::string Today() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

std::function<void(Grammar&, CLI::App&, TuningArguments&)>
TuningWord(bool required, const char* text, std::vector<std::string> offered) {
    return [required, text, offered](Grammar& g, CLI::App& sub, TuningArguments& a) {
        g.Word(sub, "TUNING", a.text, text, required, {offered});
    };
}

} // namespace corvid::cli
