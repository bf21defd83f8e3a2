/*
 * Converts pedal state to and from backup JSON, compares two states line by line, and drives Back
 * Up and Restore over the link. PedalBackups::ReadPedal is the single way the pedal is read here,
 * and it feeds BackupText, BackUp and both reads of a restore. Restore runs a fixed order of
 * steps: check the values' ranges, read the pedal, confirm an algorithm mismatch, send the live
 * values, store, send assignments, footswitch and tuning, then read again and compare with
 * BackupDifferences. ParseBackup accepts exactly the shape BackupJson writes, so the two must
 * change together.
 */
#include "presets/Backup.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "link/PedalCommands.h"
#include "link/PedalMessages.h"
#include "parameters/FXsettings.h"
#include "preferences/DataFolder.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <functional>

namespace corvid {

// Serial number and saved time are left empty; ReadPedal and BackupText fill them afterwards.
PedalBackup BackupFromDeviceInfo(const DeviceInfo& info) {
    return PedalBackup{.serialNumber = {}, .saved = {}, .device = info};
}

namespace {

// Modes 0 to 3 are described by what a short and a long press do; any higher mode is shown by its
// number.
std::string FootswitchText(std::uint8_t mode) {
    if (mode > 3) {
        return "mode " + std::to_string(mode);
    }
    const auto press = [](bool bypass) { return bypass ? "Bypass" : "Change Preset"; };
    // No comma: the line around it separates before from now with one.
    return std::string("short press ") + press(ShortPressBypasses(mode)) + " / long press " +
           press(LongPressBypasses(mode));
}

// An unassigned control shows no address. The remote control's word is a code, not an address. For
// other controls the word is looked up among that control's assignable slots.
std::string ControlText(std::size_t control, bool assigned, std::uint16_t word,
                        const ParameterSet& addresses) {
    if (!assigned) {
        return "Not Assigned";
    }
    if (control == remoteControl) {
        return word == remoteBypassCode   ? "Bypass"
               : word == remotePresetCode ? "Preset"
                                          : "code " + HexField(word, 4);
    }
    for (const std::size_t slot : AssignableSlots(control)) {
        // The first assignable slot whose address in `addresses` equals the word names it. With no
        // match, the raw address is shown in four hex digits.
        if (addresses.Address(slot) == word) {
            return parameterTable[slot].name;
        }
    }
    return "DSP address " + HexField(word, 4);
}

} // namespace

std::vector<std::string> BackupDifferences(const PedalBackup& a, const PedalBackup& b,
                                           const std::string& aName, const std::string& bName,
                                           const ParameterSet* inTerms) {
    std::vector<std::string> lines;
    // Each call adds one line only when the two numbers differ. Without inTerms the numbers are
    // printed in `digits` hex digits; with it, through `terms`.
    const auto differ = [&](const std::string& what, std::uint32_t first, std::uint32_t second,
                            int digits, const std::function<std::string(std::uint32_t)>& terms) {
        if (first != second) {
            const auto said = [&](std::uint32_t value) {
                // `terms` is called only when inTerms is set, which is why the control lambda
                // below can dereference inTerms.
                return inTerms != nullptr ? terms(value) : HexField(value, digits);
            };
            lines.push_back(what + ": " + aName + " " + said(first) + ", " + bName + " " +
                            said(second));
        }
    };
    differ("Footswitch mode", a.device.footswitchMode, b.device.footswitchMode, 2,
           [](std::uint32_t mode) { return FootswitchText(static_cast<std::uint8_t>(mode)); });
    differ("Tuning", a.device.tuning, b.device.tuning, 2, [](std::uint32_t tuning) {
        return tuning < FXsettings::tuningCount ? std::string(FXsettings::tuningNames[tuning])
                                                : "tuning " + std::to_string(tuning);
    });
    for (std::size_t k = 0; k < controlCount; ++k) {
        const std::string name =
            inTerms != nullptr ? std::string(controlNames[k]) : "Control " + std::to_string(k + 1);
        // The flag goes in bit 16 above the 16-bit word, so a change of either one shows as a
        // difference. Assigned with word 0123 packs to 10123, which is why five hex digits are
        // used.
        differ(name, (a.device.controlFlags[k] ? 0x10000u : 0u) | a.device.controlWords[k],
               (b.device.controlFlags[k] ? 0x10000u : 0u) | b.device.controlWords[k], 5,
               [&](std::uint32_t word) {
                   // The packed value is split back: bit 16 gives the flag, the low 16 bits give
                   // the address or code.
                   return ControlText(k, (word & 0x10000u) != 0,
                                      static_cast<std::uint16_t>(word & 0xFFFFu), *inTerms);
               });
    }
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // Every slot is compared, including the ones a restore keeps only in the editor's state.
        differ(parameterTable[slot].name, a.device.values[slot], b.device.values[slot], 8,
               [slot](std::uint32_t value) { return ValueInUnits(slot, value); });
    }
    return lines;
}

// Controls are written in control order with their flag and a four-digit hex word. Parameters are
// written in table order with their name and an eight-digit hex value. ParseBackup checks count,
// order and names against the same tables.
std::string BackupJson(const PedalBackup& b) {
    QJsonArray controls;
    for (std::size_t k = 0; k < controlCount; ++k) {
        controls.append(QJsonObject{
            {"assigned", b.device.controlFlags[k]},
            {"address", QString::fromStdString(HexField(b.device.controlWords[k], 4))}});
    }
    QJsonArray values;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        values.append(
            QJsonObject{{"name", parameterTable[slot].name},
                        {"value", QString::fromStdString(HexField(b.device.values[slot], 8))}});
    }
    const QJsonObject root{{"format", QString::fromStdString(PedalBackup::kFormat)},
                           {"formatVersion", PedalBackup::kFormatVersion},
                           {"serialNumber", QString::fromStdString(b.serialNumber)},
                           {"saved", QString::fromStdString(b.saved)},
                           {"firmwareVersion", b.device.firmwareVersion},
                           {"algorithmVersion", b.device.algorithmVersion},
                           {"effectNumber", b.device.effectNumber},
                           {"footswitchMode", b.device.footswitchMode},
                           {"controls", controls},
                           {"tuning", b.device.tuning},
                           {"parameters", values}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

namespace {

// Reads an integer in [low, high]. A fraction such as 2.5 fails because its int conversion differs
// from the double. The reason says "missing" only when the key is absent.
std::optional<int> Whole(const QJsonObject& o, const char* key, int low, int high,
                         std::string& reason) {
    const QJsonValue v = o.value(key);
    if (!v.isDouble() || v.toDouble() != static_cast<double>(v.toInt()) || v.toInt() < low ||
        v.toInt() > high) {
        reason = std::string(key) + (v.isUndefined()
                                         ? " is missing"
                                         : " must be a whole number from " + std::to_string(low) +
                                               " to " + std::to_string(high));
        return std::nullopt;
    }
    return v.toInt();
}

std::optional<std::uint32_t> HexValue(const QJsonValue& v, int digits) {
    const QString text = v.toString();
    bool ok = false;
    // A value that is not a string gives empty text, which fails the conversion. The digit count
    // must match exactly, so "00FF" passes as four digits and "FF" does not.
    const std::uint32_t value = text.toUInt(&ok, 16);
    if (!v.isString() || text.size() != digits || !ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<PedalBackup> ParseBackup(const std::string& text, std::string& reason) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // An unparsable text reports Qt's parse error; valid JSON that is not an object, such as an
    // array, has its own reason.
    if (doc.isNull() || !doc.isObject()) {
        reason = "not a backup: " +
                 (doc.isNull() ? error.errorString().toStdString() : std::string("no JSON object"));
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    if (o.value("format").toString().toStdString() != PedalBackup::kFormat) {
        reason = "not a Corvid MK3 backup";
        return std::nullopt;
    }
    // A missing or non-numeric formatVersion reads as -1 and is reported as that version.
    if (o.value("formatVersion").toInt(-1) != PedalBackup::kFormatVersion) {
        reason = "format version " + std::to_string(o.value("formatVersion").toInt(-1)) +
                 " is not known to this editor (it reads version " +
                 std::to_string(PedalBackup::kFormatVersion) + ")";
        return std::nullopt;
    }
    PedalBackup b;
    // Serial number and saved time are taken as given. A missing one becomes empty text and is not
    // a failure.
    b.serialNumber = o.value("serialNumber").toString().toStdString();
    b.saved = o.value("saved").toString().toStdString();
    // Each field is read only when the one before succeeded, so `reason` keeps the first failure
    // and later reads cannot overwrite it.
    const auto firmware = Whole(o, "firmwareVersion", 0, 255, reason);
    const auto algorithm = firmware ? Whole(o, "algorithmVersion", 0, 65535, reason) : std::nullopt;
    const auto effect = algorithm ? Whole(o, "effectNumber", 0, 255, reason) : std::nullopt;
    const auto footswitch = effect ? Whole(o, "footswitchMode", 0, 3, reason) : std::nullopt;
    const auto tuning =
        footswitch ? Whole(o, "tuning", 0, FXsettings::tuningCount - 1, reason) : std::nullopt;
    // A null tuning means some earlier field failed or the tuning itself did, and `reason` is
    // already set in both cases.
    if (!tuning) {
        return std::nullopt;
    }
    // The casts cannot lose bits, because each range above fits its field.
    b.device.firmwareVersion = static_cast<std::uint8_t>(*firmware);
    b.device.algorithmVersion = static_cast<std::uint16_t>(*algorithm);
    b.device.effectNumber = static_cast<std::uint8_t>(*effect);
    b.device.footswitchMode = static_cast<std::uint8_t>(*footswitch);
    b.device.tuning = static_cast<std::uint8_t>(*tuning);
    const QJsonArray controls = o.value("controls").toArray();
    // Controls are matched by position, so the array must have exactly controlCount entries.
    if (controls.size() != static_cast<qsizetype>(controlCount)) {
        reason = "controls must have " + std::to_string(controlCount) + " entries";
        return std::nullopt;
    }
    for (std::size_t k = 0; k < controlCount; ++k) {
        const QJsonObject c = controls[static_cast<qsizetype>(k)].toObject();
        const std::optional<std::uint32_t> address = HexValue(c.value("address"), 4);
        // A missing or non-boolean "assigned" fails even though toBool would have given false.
        if (!c.value("assigned").isBool() || !address) {
            reason = "control " + std::to_string(k + 1) +
                     " needs \"assigned\" (true or false) and \"address\" (4 hex digits)";
            return std::nullopt;
        }
        b.device.controlFlags[k] = c.value("assigned").toBool();
        b.device.controlWords[k] = static_cast<std::uint16_t>(*address);
    }
    const QJsonArray values = o.value("parameters").toArray();
    if (values.size() != static_cast<qsizetype>(parameterCount)) {
        reason = "parameters must list the " + std::to_string(parameterCount) + " parameters";
        return std::nullopt;
    }
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        const QJsonObject p = values[static_cast<qsizetype>(slot)].toObject();
        const std::optional<std::uint32_t> value = HexValue(p.value("value"), 8);
        // Each entry's name must equal its table slot's name, so a file with parameters reordered
        // or renamed is refused.
        if (p.value("name").toString() != parameterTable[slot].name || !value) {
            reason = "parameter " + std::to_string(slot + 1) + " must be \"" +
                     parameterTable[slot].name + "\" with a value of 8 hex digits";
            return std::nullopt;
        }
        b.device.values[slot] = *value;
    }
    return b;
}

// The serial number goes into the name only when it is non-empty and made solely of letters,
// digits, '-' and '_'; otherwise it is left out entirely. The date is pasted in as given.
std::string DefaultBackupName(const std::string& serialNumber, const std::string& date) {
    // A port named by its path (/dev/pts/3) has no serial number: the date alone names it.
    const bool serial = !serialNumber.empty() &&
                        std::all_of(serialNumber.begin(), serialNumber.end(), [](unsigned char c) {
                            return std::isalnum(c) != 0 || c == '-' || c == '_';
                        });
    return "corvid-backup-" + (serial ? serialNumber + "-" : std::string()) + date + ".json";
}

std::filesystem::path UnusedBackupPath(const std::filesystem::path& folder,
                                       const std::string& serialNumber, const std::string& date) {
    const std::string name = DefaultBackupName(serialNumber, date);
    // Strips the ".json" that DefaultBackupName always ends with, leaving the stem for numbered
    // names.
    const std::string stem = name.substr(0, name.size() - std::string(".json").size());
    std::filesystem::path path = folder / name;
    std::error_code error;
    // Counting starts at 2, so the first alternative is "<stem>-2.json". If the existence check
    // itself fails, exists returns false and the current path is used.
    for (int n = 2; std::filesystem::exists(path, error); ++n) {
        path = folder / (stem + "-" + std::to_string(n) + ".json");
    }
    return path;
}

std::optional<PedalBackup> PedalBackups::ReadPedal() {
    // Relies on a successful ReadPedalState having filled fx_.state.deviceInfo, which is
    // dereferenced next.
    if (!fx_.ReadPedalState()) {
        return std::nullopt;
    }
    PedalBackup backup = BackupFromDeviceInfo(*fx_.state.deviceInfo);
    // The serial number comes from the link, not from the device-information reply.
    backup.serialNumber = link_.deviceSerialNumber;
    return backup;
}

std::optional<std::string> PedalBackups::BackupText() {
    std::optional<PedalBackup> backup = ReadPedal();
    if (!backup) {
        return std::nullopt;
    }
    // Only the written text gets a UTC time stamp; ReadPedal leaves `saved` empty, and that
    // matters when restore compares reads.
    backup->saved = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    return BackupJson(*backup);
}

bool PedalBackups::BackUp(const std::filesystem::path& file) {
    const std::optional<std::string> text = BackupText();
    // A failed read returns false without a message here.
    if (!text) {
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(file, *text, error)) {
        dialogs_.ShowMessage(Text::Phrase("Error saving file: %1", {error}), MessageKind::Error);
        return false;
    }
    log_.PrintToConsole("backup written: " + file.string());
    return true;
}

bool PedalBackups::Restore(const std::filesystem::path& file) {
    // An open failure and a parse failure lead to the same error message, each with its own
    // reason.
    QFile in(QString::fromStdU16String(file.u16string()));
    std::string reason;
    std::optional<PedalBackup> backup;
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString().toStdString();
    } else {
        // At most 1 MiB is read; a longer file is cut, then fails to parse.
        backup = ParseBackup(in.read(1 << 20).toStdString(), reason);
    }
    if (!backup) {
        // Cleared so that a failed load never leaves the differences of an earlier restore.
        differences.clear();
        dialogs_.ShowMessage(Text::Phrase("Error loading file: %1", {reason}), MessageKind::Error);
        return false;
    }
    return Restore(*backup, file.string());
}

bool PedalBackups::Restore(const PedalBackup& backup, const std::string& name) {
    differences.clear();
    // Checked before the pedal is even read: nothing of a backup that cannot go back is sent.
    if (const std::string outside = FirstOutOfRange(backup.device.values, Text::N("parameter"));
        !outside.empty()) {
        dialogs_.ShowMessage(Text::Phrase("Error loading file: %1", {outside}), MessageKind::Error);
        return false;
    }
    // Two reads, a write for each value with an address, store, assign, footswitch, tuning.
    const std::size_t total =
        6 + static_cast<std::size_t>(
                std::count_if(parameterTable.begin(), parameterTable.end(),
                              [](const ParameterInfo& info) { return info.addressField != 0; }));
    std::size_t done = 0;
    // progress is optional and is called with the count done so far and the total.
    const auto step = [&] {
        if (progress) {
            progress(++done, total);
        }
    };
    const std::optional<PedalBackup> now = ReadPedal();
    if (!now) {
        return false;
    }
    step();
    // Matching algorithm versions go straight on. A mismatch needs the user's confirmation, and
    // nothing has been sent before it.
    if (now->device.algorithmVersion != backup.device.algorithmVersion &&
        !dialogs_.Confirm(
            {QuestionKind::Risk,
             Text::Phrase(
                 "The backup was made with algorithm version %1; the pedal has %2. Restore anyway?",
                 {HexField(static_cast<std::uint32_t>(backup.device.algorithmVersion), 4),
                  HexField(static_cast<std::uint32_t>(now->device.algorithmVersion), 4)})})) {
        return false;
    }
    if (beforeOverwrite) {
        // Tells the listener whether the pedal held anything other than the backup before it is
        // overwritten.
        beforeOverwrite(!BackupDifferences(*now, backup, "pedal", "backup").empty());
    }
    // The live values, then the five stored ones, the assignments, the footswitch and the tuning.
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // Slots without an address field are not sent one by one. They are set in the editor's
        // state for StoreParameters to carry.
        if (parameterTable[slot].addressField == 0) {
            fx_.state.parameters.Value(slot) = backup.device.values[slot];
        } else if (!fx_.SendParameterValue(slot, backup.device.values[slot])) {
            return false;
        } else {
            step();
        }
    }
    // Storing purges what has not left yet: let the writes go first.
    clock_.Sleep(FXsettings::kStorePauseMs);
    // Storing comes after every live value, so the stored set includes them.
    if (!fx_.StoreParameters()) {
        return false;
    }
    step();
    const std::string assign =
        AssignMessage(backup.device.controlFlags, backup.device.controlWords);
    log_.PrintToConsole("assign message: " + assign);
    if (!link_.SendCommand(command::Assignments, assign)) {
        return false;
    }
    step();
    clock_.Sleep(FXsettings::kAssignPauseMs);
    const std::string footswitch = FootswitchMessage(backup.device.footswitchMode);
    log_.PrintToConsole("footswitch behaviour message: " + footswitch);
    if (!link_.SendCommand(command::Footswitch, footswitch)) {
        return false;
    }
    step();
    // The tuning message purges what has not left yet: let the footswitch message go first.
    clock_.Sleep(FXsettings::kAssignPauseMs);
    if (!tunings_.SetTuning(backup.device.tuning)) {
        return false;
    }
    step();
    // The second read is compared with the backup in raw terms. Both sides come from device
    // information, and BackupDifferences does not compare `saved`, so the timestamp never counts
    // as a difference.
    const std::optional<PedalBackup> after = ReadPedal();
    if (!after) {
        return false;
    }
    step();
    differences = BackupDifferences(*after, backup, "pedal", "backup");
    for (const std::string& line : differences) {
        log_.PrintToConsole("after restore: " + line);
    }
    if (!differences.empty()) {
        // Lines are joined with CRLF in the message, and each is also logged above.
        dialogs_.ShowMessage(
            Text::Phrase("The pedal differs from the backup after the restore:") + "\r\n" +
                [&] {
                    std::string all;
                    for (const std::string& line : differences) {
                        all += line + "\r\n";
                    }
                    return all;
                }(),
            MessageKind::Error);
        return false;
    }
    log_.PrintToConsole("pedal restored from " + name);
    return true;
}

} // namespace corvid
