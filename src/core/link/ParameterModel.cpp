/*
 * Holds the editor's parameter values and addresses, and converts them between the pedal's raw
 * 32-bit values, dial angles and the texts the windows show and accept. ParameterSet splits the
 * slots of parameterTable into standard and assignable entries and finds a slot's entry by its
 * index, and LoadParameterAddresses fills the addresses from a hex line. The dial functions map
 * angles to positions, positions to levels from 0 to 1023, and levels back to angles; a stored
 * level is shifted left by 13. Formatting and parsing share ValueInRange, and parsing returns an
 * empty string on success or the reason otherwise.
 */
#include "link/ParameterModel.h"

#include "base/Text.h"
#include "link/HexMessage.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace corvid {

namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

ParameterSet::ParameterSet() {
    // Slots are appended in table order, and the lookups find slot s in standard at s or in
    // assignable at s minus standardParameterCount. That holds only if the table lists every
    // standard parameter before the first assignable one.
    for (std::size_t i = 0; i < parameterCount; ++i) {
        const ParameterInfo& info = parameterTable[i];
        if (info.assignable) {
            assignable.emplace_back(info.name, 0xFFFF, false);
        } else {
            standard.emplace_back(info.name, 0, 1);
        }
    }
    // Values a control can set, so that what is saved before anything was read loads again:
    // Wave off and no pitch shift; the rest start at 0.
    Value(slot::Wave) = waveOffValue;
    // Index 12 of pitchRatioTable is zero semitones, since ValueInControlTerms counts index i as i
    // - 12.
    Value(slot::HarmonicPitch) = pitchRatioTable[12];
}

std::uint32_t& ParameterSet::Value(std::size_t slot) {
    // at() throws std::out_of_range for a slot past the end of either list.
    return slot < standardParameterCount ? standard.at(slot).value
                                         : assignable.at(slot - standardParameterCount).value;
}

std::uint32_t ParameterSet::Value(std::size_t slot) const {
    return const_cast<ParameterSet&>(*this).Value(slot);
}

std::array<std::uint32_t, parameterCount> ParameterSet::Values() const {
    std::array<std::uint32_t, parameterCount> values{};
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        values[slot] = Value(slot);
    }
    return values;
}

std::uint16_t ParameterSet::Address(std::size_t slot) const {
    return slot < standardParameterCount ? standard.at(slot).address
                                         : assignable.at(slot - standardParameterCount).address;
}

void ParameterSet::SetAddress(std::size_t slot, std::uint16_t address) {
    if (slot < standardParameterCount) {
        standard.at(slot).address = address;
    } else {
        assignable.at(slot - standardParameterCount).address = address;
    }
}

const std::string& ParameterSet::Name(std::size_t slot) const {
    return slot < standardParameterCount
               ? standard.at(slot).parameter_name
               : assignable.at(slot - standardParameterCount).parameter_name;
}

assignable_parameter* ParameterSet::Assignable(std::size_t slot) {
    // Standard slots have no assignable entry and give nullptr, so callers must check the result
    // before use.
    return slot < standardParameterCount ? nullptr : &assignable.at(slot - standardParameterCount);
}

const assignable_parameter* ParameterSet::Assignable(std::size_t slot) const {
    return const_cast<ParameterSet&>(*this).Assignable(slot);
}

std::vector<std::size_t> AssignableSlots(std::size_t control) {
    std::vector<std::size_t> assignable;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // A control number beyond controlGroups gives an empty list; otherwise the result is the
        // slots in that control's group, in table order.
        if (control < controlGroups.size() &&
            parameterTable[slot].group == controlGroups[control]) {
            assignable.push_back(slot);
        }
    }
    return assignable;
}

std::optional<std::vector<std::uint8_t>> HexFieldToBytes(const std::string& text) {
    // Decodes whole pairs only: empty text gives an empty vector, "12A" gives {0x12}, and any
    // non-hex pair gives nullopt.
    std::vector<std::uint8_t> bytes(text.size() / 2);
    if (HexToBytes(text, bytes.data(), bytes.size()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

bool LoadParameterAddresses(const std::string& line0, ParameterSet& parameters,
                            std::string& error) {
    if (line0.size() < addressTableEnd) {
        error = "the algorithm's address table is incomplete (" + std::to_string(line0.size()) +
                " of " + std::to_string(addressTableEnd) + " characters)";
        return false;
    }
    // Fields in the order of their positions; the three discarded ones are checked as well.
    for (int position = 7; position <= 71; position += 4) {
        // Positions are 1-based character numbers, hence position - 1: the 17 fields start at
        // characters 7, 11, ... 71 and hold four hex digits each.
        const std::string field = line0.substr(static_cast<std::size_t>(position - 1), 4);
        const auto bytes = HexFieldToBytes(field);
        if (!bytes) {
            error = "'" + field + "' at character " + std::to_string(position) +
                    " is not a hexadecimal address";
            return false;
        }
        for (std::size_t slot = 0; slot < parameterCount; ++slot) {
            if (parameterTable[slot].addressField == position) {
                // Each field is a big-endian 16-bit address: "01A0" gives 1 * 256 + 160 = 416.
                // Every slot whose addressField matches takes it, and a later bad field returns
                // false with the earlier slots already updated.
                parameters.SetAddress(slot,
                                      static_cast<std::uint16_t>((*bytes)[0] * 256 + (*bytes)[1]));
            }
        }
    }
    return true;
}

int SnapDialAngle(int angle) {
    // Angles strictly between -135 and -45 snap to the nearer end, with ties going to -135: -100
    // and -90 give -135, and -60 gives -45.
    if (angle > -135 && angle < -45) {
        return angle <= -90 ? -135 : -45;
    }
    return angle;
}

int DialAngleToPosition(int angle) {
    // Positions run from -135 round through ±180 to -45: -135 gives 0, -179, -180 and 180 all give
    // 44, 0 gives 224, and -45 gives 269.
    if (angle == -180) {
        return 44;
    }
    if (angle >= -179 && angle <= -135) {
        return -135 - angle;
    }
    return 224 - angle;
}

int PositionToLevel(int position) {
    // p * 1023 / 269 to the nearest integer; whole positions never fall on a half.
    return (position * 4 * 1023 * 2 + 1076) / (1076 * 2);
}

int PositionToDialAngle(int position) {
    // Inverse of DialAngleToPosition, except that position 44 always gives -179.
    return position <= 44 ? -135 - position : 224 - position;
}

std::uint32_t DialAngleToValue(int angle) {
    // For example, -45 snaps to itself, is position 269 and level 1023, and gives the value 1023
    // << 13 = 8380416.
    return static_cast<std::uint32_t>(PositionToLevel(DialAngleToPosition(SnapDialAngle(angle))))
           << 13;
}

int MapRange(int x, int inLow, int inHigh, int outLow, int outHigh) {
    // Integer division truncates toward zero: MapRange(85, 0, 169, -135, -179) is -135 + (-3740 /
    // 169) = -135 - 22 = -157.
    return outLow + ((x - inLow) * (outHigh - outLow)) / (inHigh - inLow);
}

int LevelToDialAngle(std::uint32_t value, std::uint32_t scale) {
    std::uint32_t level = 0;
    // A step count is rescaled to roughly 0-1023 rather than unshifted: with scale 24, 8192 / 24 =
    // 341, so step 12 gives (341 * 12) >> 3 = 511.
    if (scale == levelScale) {
        level = value >> 13;
    } else {
        level = ((8192u / scale) * value) >> 3;
    }
    const int l = static_cast<int>(level >= 1023 ? 1023 : level);
    // The six bands give angles that fall all the way, wrapping from -179 to 180: level 0 gives
    // -135 and level 1023 gives -45.
    if (l <= 169) {
        return MapRange(l, 0, 169, -135, -179);
    }
    if (l <= 339) {
        return MapRange(l, 170, 339, 180, 135);
    }
    if (l <= 511) {
        return MapRange(l, 340, 511, 136, 90);
    }
    if (l <= 680) {
        return MapRange(l, 512, 680, 89, 45);
    }
    if (l <= 850) {
        return MapRange(l, 681, 850, 44, 0);
    }
    return MapRange(l, 851, 1023, -1, -45);
}

std::vector<std::string> AssignmentEntries(std::size_t control) {
    // Entry 0 is always "Not Assigned", so the slot at index i of AssignableSlots is entry i + 1.
    // QT_TRANSLATE_NOOP only marks the text, which stays in English here.
    std::vector<std::string> entries = {QT_TRANSLATE_NOOP("corvid::Text", "Not Assigned")};
    if (control == remoteControl) {
        entries.insert(entries.end(), {"Bypass", "Preset"});
    } else {
        for (std::size_t slot : AssignableSlots(control)) {
            entries.emplace_back(parameterTable[slot].name);
        }
    }
    return entries;
}

std::string AssignmentEntryText(std::size_t control, int index) {
    const std::vector<std::string> entries = AssignmentEntries(control);
    // A negative or too large index gives an empty string instead of throwing.
    return index >= 0 && static_cast<std::size_t>(index) < entries.size()
               ? entries[static_cast<std::size_t>(index)]
               : std::string();
}

std::string ValueInControlTerms(std::size_t slot, std::uint32_t value) {
    const ParameterInfo& info = parameterTable[slot];
    switch (info.encoding) {
    case Encoding::Level:
    case Encoding::StepCount:
        if (!ValueInRange(slot, value)) {
            return kOutOfRange;
        }
        // A level shows value >> 13 out of 1023 and a step shows the raw value over its scale, as
        // in "level 512/1023" or "step 3/24".
        return info.encoding == Encoding::Level
                   ? "level " + std::to_string(value >> 13) + "/1023"
                   : "step " + std::to_string(value) + "/" + std::to_string(info.scale);
    case Encoding::PitchTable:
        for (std::size_t i = 0; i < pitchRatioTable.size(); ++i) {
            if (pitchRatioTable[i] == value) {
                // Index 12 means no shift: index 15 gives "+3", index 9 gives "-3", and index 12
                // gives "0" without a sign.
                const int semitones = static_cast<int>(i) - 12;
                return (semitones > 0 ? "+" : "") + std::to_string(semitones);
            }
        }
        return kNoPitch;
    case Encoding::WaveSwitch:
        return value == waveOnValue ? "on" : value == waveOffValue ? "off" : kOutOfRange;
    case Encoding::SplitSwitch:
    case Encoding::NoteCutFlag:
        return value == 1 ? "on" : value == 0 ? "off" : kOutOfRange;
    }
    return {};
}

std::string ValueInUnits(std::size_t slot, std::uint32_t value) {
    const ParameterInfo& info = parameterTable.at(slot);
    if (!ValueInRange(slot, value)) {
        return info.encoding == Encoding::PitchTable ? kNoPitch : kOutOfRange;
    }
    switch (info.encoding) {
    case Encoding::Level: {
        // Tenths of a percent of 0-1023, rounded, in whole numbers: no locale's decimal comma.
        const std::uint32_t tenths = ((value >> 13) * 1000 + 511) / 1023;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
    }
    case Encoding::StepCount:
        return "step " + std::to_string(value) + " of " + std::to_string(info.scale);
    case Encoding::PitchTable: {
        // The range check above guarantees a table entry, so pitch is a signed number such as "+3"
        // and takes the plural unless it is one semitone either way.
        const std::string pitch = ValueInControlTerms(slot, value);
        return pitch + (pitch == "+1" || pitch == "-1" ? " semitone" : " semitones");
    }
    case Encoding::WaveSwitch:
    case Encoding::SplitSwitch:
    case Encoding::NoteCutFlag:
        break;
    }
    return ValueInControlTerms(slot, value);
}

namespace {

// A switch's words, marked for the translators.
constexpr const char* kOn = QT_TRANSLATE_NOOP("corvid::Text", "on");
constexpr const char* kOff = QT_TRANSLATE_NOOP("corvid::Text", "off");

// "step 3 of 24" in the language chosen.
std::string StepInWords(const std::string& step, std::uint32_t scale) {
    return corvid::Text::Phrase("step %1 of %2", {step, std::to_string(scale)});
}

// The step a read-out's words name, in English or in the language chosen ("step 3 of 24",
// "Stufe 3 von 24"), case aside.
std::optional<long> StepNamed(const std::string& word, std::uint32_t scale) {
    // A control character stands in for the number in both patterns, so splitting at it gives the
    // text before and after the step. The caller has lowercased word, and the translated pattern
    // is lowercased to match it.
    const std::string mark = "\x01";
    for (const std::string& shown :
         {"step " + mark + " of " + std::to_string(scale), LowerCase(StepInWords(mark, scale))}) {
        const std::size_t at = shown.find(mark);
        const std::string before = shown.substr(0, at);
        const std::string after = shown.substr(at + mark.size());
        // The middle must be non-empty and the scale in the text must equal this parameter's: with
        // scale 24, "step 3 of 24" leaves "3", while "step 3 of 12" matches nothing.
        if (at != std::string::npos && word.size() > before.size() + after.size() &&
            word.starts_with(before) && word.ends_with(after)) {
            return WholeNumber(
                word.substr(before.size(), word.size() - before.size() - after.size()));
        }
    }
    return std::nullopt;
}

} // namespace

std::string ValueInWords(std::size_t slot, std::uint32_t value) {
    const ParameterInfo& info = parameterTable.at(slot);
    if (!ValueInRange(slot, value)) {
        return corvid::Text::Phrase(info.encoding == Encoding::PitchTable ? kNoPitch : kOutOfRange);
    }
    switch (info.encoding) {
    case Encoding::Level:
        return ValueInUnits(slot, value);
    case Encoding::StepCount:
        return StepInWords(std::to_string(value), info.scale);
    case Encoding::PitchTable: {
        const std::string pitch = ValueInControlTerms(slot, value);
        // std::stoi reads the sign, so "+3" and "-3" both give 3 when the plural form is chosen.
        const int steps = std::abs(std::stoi(pitch));
        // English says "semitone" for one; each language has its own plural forms for both.
        return corvid::Text::Fill(steps == 1 ? corvid::Text::tr("%1 semitone", nullptr, steps)
                                             : corvid::Text::tr("%1 semitones", nullptr, steps),
                                  {pitch})
            .toStdString();
    }
    case Encoding::WaveSwitch:
    case Encoding::SplitSwitch:
    case Encoding::NoteCutFlag:
        break;
    }
    // Any control-terms text other than "on" is shown as the off word.
    return corvid::Text::Phrase(ValueInControlTerms(slot, value) == "on" ? kOn : kOff);
}

std::optional<long> WholeNumber(const std::string& text) {
    // Nine characters at most keep std::stol within even a 32-bit long. A sign is allowed, but not
    // on its own, and every other character must be a digit.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    std::size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (at == text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = at; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            return std::nullopt;
        }
    }
    return std::stol(text);
}

namespace {

// "50%" of a level's or a step's range, to the nearest value it takes; false for anything else.
bool ParsePercent(std::size_t slot, const std::string& text, std::uint32_t& value) {
    const ParameterInfo& info = parameterTable[slot];
    // The caller passes text ending in '%', which is cut off here. The number must be at most six
    // characters of digits with one optional inner point, so "50.5" passes while ".5", "5." and
    // "-5" do not.
    const std::string number = text.substr(0, text.size() - 1);
    const bool decimal =
        !number.empty() && number.size() <= 6 && number.front() != '.' && number.back() != '.' &&
        std::count(number.begin(), number.end(), '.') <= 1 &&
        std::all_of(number.begin(), number.end(),
                    [](unsigned char c) { return std::isdigit(c) != 0 || c == '.'; });
    if (!decimal || (info.encoding != Encoding::Level && info.encoding != Encoding::StepCount)) {
        return false;
    }
    // Read whatever the locale (QString reads numbers in C's): a German desktop still types
    // "50.5%".
    const double percent = QString::fromStdString(number).toDouble();
    if (percent > 100.0) {
        return false;
    }
    const std::uint32_t top = info.encoding == Encoding::Level ? 1023 : info.scale;
    // std::lround rounds halves away from zero: 50% of a level is 511.5, which gives 512 and the
    // value 512 << 13, while 50% of a 24-step scale is 12.
    const auto nearest = static_cast<std::uint32_t>(std::lround(percent * top / 100.0));
    value = info.encoding == Encoding::Level ? nearest << 13 : nearest;
    return true;
}

} // namespace

std::string ParseValueText(std::size_t slot, const std::string& text, std::uint32_t& value) {
    const ParameterInfo& info = parameterTable[slot];
    // The prefix matches in either case and needs at least one character after it, so a bare "0x"
    // is parsed as an ordinary value.
    if (text.size() > 2 && LowerCase(text.substr(0, 2)) == "0x") {
        const std::string digits = text.substr(2);
        std::uint8_t bytes[4] = {};
        if (digits.size() > 8 ||
            HexToBytes(std::string(8 - digits.size(), '0') + digits, bytes, 4) != 4) {
            return "a raw value is 0x and at most 8 hexadecimal digits: " + text;
        }
        value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
        return {};
    }
    const std::string word = LowerCase(text);
    const std::optional<long> n = WholeNumber(text);
    const std::string outside = corvid::Text::Phrase(
        "%1 takes %2: %3", {corvid::Text::tr(info.name).toStdString(), RangeText(slot), text});
    // This test comes before the encoding switch, so a percent typed for a pitch or a switch gets
    // the range message when ParsePercent returns false.
    if (text.ends_with('%')) {
        return ParsePercent(slot, text, value) ? std::string() : outside;
    }
    switch (info.encoding) {
    case Encoding::Level:
        // When the number is missing or outside 0-1023, value is set to 0 and the error text is
        // returned.
        value = n && *n >= 0 && *n <= 1023 ? static_cast<std::uint32_t>(*n) << 13 : 0;
        return n && *n >= 0 && *n <= 1023 ? std::string() : outside;
    case Encoding::StepCount: {
        // The read-out's own words are taken back: "step 3 of 24".
        const std::optional<long> step = n ? n : StepNamed(word, info.scale);
        value = step ? static_cast<std::uint32_t>(*step) : 0;
        return step && *step >= 0 && *step <= static_cast<long>(info.scale) ? std::string()
                                                                            : outside;
    }
    case Encoding::PitchTable:
        if (!n || *n < -12 || *n > 12) {
            return outside;
        }
        // Semitones from -12 to +12 index the table from 0 to 24, so "+3" picks index 15.
        value = pitchRatioTable[static_cast<std::size_t>(*n + 12)];
        return {};
    case Encoding::WaveSwitch:
    case Encoding::SplitSwitch:
    case Encoding::NoteCutFlag: {
        // English's words, or the language's as the windows show them.
        const bool on = word == "on" || word == LowerCase(corvid::Text::Phrase(kOn));
        if (!on && word != "off" && word != LowerCase(corvid::Text::Phrase(kOff))) {
            return std::string(info.name) + " is on or off: " + text;
        }
        if (info.encoding == Encoding::WaveSwitch) {
            value = on ? waveOnValue : waveOffValue;
        } else {
            value = on ? 1u : 0u;
        }
        return {};
    }
    }
    // Reached only for an encoding that none of the cases names.
    return outside;
}

// Text is named in full in this file: lupdate loses its namespace here otherwise.
std::string RangeText(std::size_t slot) {
    const ParameterInfo& info = parameterTable.at(slot);
    switch (info.encoding) {
    case Encoding::Level:
        return corvid::Text::Phrase("a level from 0 to 1023");
    case Encoding::StepCount:
        return corvid::Text::Phrase("a step from 0 to %1", {std::to_string(info.scale)});
    case Encoding::PitchTable:
        return corvid::Text::Phrase("a pitch from -12 to +12");
    case Encoding::WaveSwitch:
    case Encoding::SplitSwitch:
    case Encoding::NoteCutFlag:
        break;
    }
    return corvid::Text::Phrase("on or off");
}

std::string OutOfRange(std::size_t slot, std::uint32_t value) {
    // An in-range value gives an empty string, which is what FirstOutOfRange tests for.
    if (ValueInRange(slot, value)) {
        return {};
    }
    // The raw value is shown as eight hex digits, as in "0x0000ABCD", since it may fit none of the
    // slot's readings.
    return corvid::Text::Phrase("%1 takes %2: %3",
                                {corvid::Text::tr(parameterTable.at(slot).name).toStdString(),
                                 RangeText(slot), "0x" + HexField(value, 8)});
}

std::string FirstOutOfRange(const PresetValues& values, const char* field) {
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // Stops at the first bad slot and numbers slots from 1, so slot 0 is reported as 1. An
        // empty result means every slot is in range.
        if (std::string why = OutOfRange(slot, values[slot]); !why.empty()) {
            return corvid::Text::Phrase("%1 %2: %3", {corvid::Text::tr(field).toStdString(),
                                                      std::to_string(slot + 1), why});
        }
    }
    return {};
}

bool ValueInRange(std::size_t slot, std::uint32_t value) {
    const ParameterInfo& info = parameterTable.at(slot);
    switch (info.encoding) {
    case Encoding::Level:
        return value <= levelScale;
    case Encoding::StepCount:
        return value <= info.scale;
    case Encoding::PitchTable:
        return std::find(pitchRatioTable.begin(), pitchRatioTable.end(), value) !=
               pitchRatioTable.end();
    case Encoding::WaveSwitch:
        return value == waveOnValue || value == waveOffValue;
    case Encoding::SplitSwitch:
        return value <= 1;
    case Encoding::NoteCutFlag:
        // A note cut on Control III carries the tuning it was made for, shifted by 8.
        return value <= 1 ||
               ((value & 0xFFu) == 0 && value >> 8 >= 1 && value >> 8 <= lastTuningNumber);
    }
    return false;
}

} // namespace corvid
