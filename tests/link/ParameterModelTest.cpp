/*
 * Tests the parameter model's pure functions. Addresses are loaded from the first line of the
 * shipped algorithm text, and broken tables are refused. Dial angles convert to levels and
 * positions and back. Raw values are checked against each control's range and shown in control
 * terms and in units. A typed percent or step text is parsed to the nearest value. Cases are
 * tables checked one by one, and the last test sweeps every level through display and parse.
 */
#include "link/ParameterModel.h"
#include "algorithms/AlgorithmLibrary.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvid::testing {
namespace {

// Returns the first line of the shipped algorithm resource, which holds the address table parsed
// below.
std::string ShippedLine0() {
    ScriptedDialogs dialogs;
    AlgorithmLibrary library(dialogs);
    library.LoadResourceLines("CORVID_MK3_0008");
    return library.resourceLines.at(0);
}

TEST(ParameterModel, AddressesComeFromTheAlgorithmText) {
    ParameterSet parameters;
    // Before any table is loaded, slots have different defaults: 0xFFFF for InputLevel and 0 for
    // Dry.
    EXPECT_EQ(parameters.Address(slot::InputLevel), 0xFFFF);
    EXPECT_EQ(parameters.Address(slot::Dry), 0);
    std::string error;
    ASSERT_TRUE(LoadParameterAddresses(ShippedLine0(), parameters, error)) << error;
    const std::vector<std::pair<std::size_t, std::uint16_t>> expected = {
        {slot::Dry, 0x000B},          {slot::SubMix, 0x00E8},
        {slot::Minus1Oct, 0x0077},    {slot::Minus2Oct, 0x0073},
        {slot::Wave, 0x0003},         {slot::LowPass, 0x00CC},
        {slot::HighPass, 0x00DE},     {slot::FirstHarmonic, 0x00A0},
        {slot::Split, 0x00E9},        {slot::Range, 0},
        {slot::InputLevel, 0x000A},   {slot::HarmonicPitch, 0x006E},
        {slot::WaveClip, 0x00E7},     {slot::DominantNoteCut, 0x001B},
        {slot::HighNotesCut, 0x000C},
    };
    for (const auto& [s, address] : expected) {
        EXPECT_EQ(parameters.Address(s), address) << parameters.Name(s);
    }
}

TEST(ParameterModel, BadAddressTablesAreRefused) {
    ParameterSet parameters;
    std::string error;
    // A line one character short loads nothing, so Dry keeps its default of 0.
    EXPECT_FALSE(LoadParameterAddresses(ShippedLine0().substr(0, 73), parameters, error));
    EXPECT_EQ(error, "the algorithm's address table is incomplete (73 of 74 characters)");
    EXPECT_EQ(parameters.Address(slot::Dry), 0);

    std::string line = ShippedLine0();
    // Offset 58 is character 59 when counted from 1, as the message counts.
    line.replace(58, 4, "00G1"); // the field of "1st Harmonic Pitch"
    EXPECT_FALSE(LoadParameterAddresses(line, parameters, error));
    EXPECT_EQ(error, "'00G1' at character 59 is not a hexadecimal address");
    // A refused table still leaves InputLevel with its loaded address, while HarmonicPitch is left
    // at 0xFFFF.
    EXPECT_EQ(parameters.Address(slot::InputLevel), 0x000A);
    EXPECT_EQ(parameters.Address(slot::HarmonicPitch), 0xFFFF);
    EXPECT_FALSE(HexFieldToBytes("0x12"));
    // "0x12" is refused because x is not a hex digit. In "0aFf1" the odd last digit is dropped.
    EXPECT_EQ(*HexFieldToBytes("0aFf1"), (std::vector<std::uint8_t>{0x0A, 0xFF}));
}

TEST(ParameterModel, DialAnglesEncodeAsLevels) {
    // Angles run from -135 (level 0) down through ±180 to -45 (level 1023, that is 1023<<13 =
    // 0x7FE000). Each value is a level shifted left by 13; for example 0x8000 >> 13 = 4 at -136.
    // Angles between -135 and -45 snap to an end: -100 and -90 go to -135, and -89 goes to -45.
    const std::vector<std::pair<int, std::uint32_t>> cases = {
        {-135, 0x00000000}, {-136, 0x00008000}, {-179, 0x0014E000}, {180, 0x0014E000},
        {-180, 0x0014E000}, {90, 0x003FC000},   {0, 0x006A8000},    {-45, 0x007FE000},
        {-100, 0x00000000}, {-90, 0x00000000},  {-89, 0x007FE000},  {-1, 0x006B0000},
    };
    for (const auto& [angle, value] : cases) {
        EXPECT_EQ(DialAngleToValue(angle), value) << angle;
    }
    EXPECT_EQ(SnapDialAngle(-100), -135);
    EXPECT_EQ(SnapDialAngle(-89), -45);
    EXPECT_EQ(SnapDialAngle(-136), -136);
    // A position counts degrees down from -135. Position 45 lies on ±180, which gives the same
    // value as -179, so it alone does not round-trip.
    for (int p = 0; p <= 269; ++p) {
        if (p != 45) {
            EXPECT_EQ(DialAngleToPosition(PositionToDialAngle(p)), p) << p;
        }
    }
}

TEST(ParameterModel, ValuesShowAsDialAngles) {
    struct Case {
        std::uint32_t value;
        std::uint32_t scale;
        int angle;
    };
    // Showing a value inverts that mapping, so 0x14E000 gives back -178, not -179. Values beyond
    // the scale, such as 0x800000 or 25 of 24, show as -45. Step 12 of 24 lands halfway, at 90.
    const std::vector<Case> cases = {
        {0x0014E000, levelScale, -178},
        {0x003FC000, levelScale, 91},
        {0x006A8000, levelScale, -1},
        {0, levelScale, -135},
        {0x007FE000, levelScale, -45},
        {0x00800000, levelScale, -45},
        {0x00400000, levelScale, 89},
        {0, 24, -135},
        {4, 24, 180},
        {12, 24, 90},
        {24, 24, -45},
        {25, 24, -45},
        {8, 16, 89},
        {16, 16, -45},
        {11, 22, 90},
        {22, 22, -45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelToDialAngle(c.value, c.scale), c.angle) << c.value << "/" << c.scale;
    }
    // The halfway value -1.5 comes out as -1.
    EXPECT_EQ(MapRange(5, 0, 10, 0, -3), -1);
}

// What may reach the pedal, at the edges: the last value each control can set and the first it
// cannot, and how a value past them is shown.
TEST(ParameterModel, ValuesAreInRangeUpToTheirControlsLimitsAndNoFurther) {
    struct Case {
        std::size_t slot;
        std::uint32_t value;
        std::string terms; // kOutOfRange: refused
        std::string units; // empty: as `terms`
    };
    // Dry's level is the value >> 13, and its percent is level / 1023 to one decimal: 512 gives
    // 50.0% and 1 gives 0.1%. 0x800000 (1024<<13) is accepted, but 0x800001, with low bits set, is
    // refused. LowPass takes steps 0 to 24, HighPass 0 to 16 and Range 0 to 22.
    const std::vector<Case> cases = {
        {slot::Dry, 0, "level 0/1023", "0.0%"},
        {slot::Dry, 1u << 13, "level 1/1023", "0.1%"},
        {slot::Dry, 512u << 13, "level 512/1023", "50.0%"},
        {slot::Dry, 0x007FE000, "level 1023/1023", "100.0%"},
        {slot::Dry, 0x00800000, "level 1024/1023", "100.1%"}, // full scale, as a pedal may say
        {slot::Dry, 0x00800001, kOutOfRange, ""},
        {slot::Dry, 0xFFFFFFFF, kOutOfRange, ""},
        {slot::LowPass, 24, "step 24/24", "step 24 of 24"},
        {slot::LowPass, 25, kOutOfRange, ""},
        {slot::HighPass, 16, "step 16/16", "step 16 of 16"},
        {slot::HighPass, 17, kOutOfRange, ""},
        {slot::Range, 22, "step 22/22", "step 22 of 22"},
        {slot::Range, 23, kOutOfRange, ""},
        {slot::Wave, waveOffValue, "off", ""},
        {slot::Wave, 0x00500000, kOutOfRange, ""},
        {slot::Split, 1, "on", ""},
        {slot::Split, 2, kOutOfRange, ""},
        {slot::HarmonicPitch, pitchRatioTable[24], "+12", "+12 semitones"},
        {slot::HarmonicPitch, pitchRatioTable[11], "-1", "-1 semitone"},
        {slot::HarmonicPitch, pitchRatioTable[12], "0", "0 semitones"},
        {slot::HarmonicPitch, 0x00800001, kNoPitch, ""},
        // A note cut on Control III carries its tuning (1-4) shifted by 8.
        {slot::DominantNoteCut, 0x00000400, "off", ""},
        {slot::DominantNoteCut, 0x00000500, kOutOfRange, ""},
        {slot::DominantNoteCut, 0x00000101, kOutOfRange, ""},
    };
    for (const Case& c : cases) {
        // A pitch with no matching table entry counts as refused, like a value out of range.
        const bool refused = c.terms == kOutOfRange || c.terms == kNoPitch;
        EXPECT_EQ(ValueInRange(c.slot, c.value), !refused) << c.slot << " " << c.value;
        EXPECT_EQ(OutOfRange(c.slot, c.value).empty(), !refused) << c.slot << " " << c.value;
        // Cases that show "off" are checked only for range, not for their text.
        if (c.terms != "off") {
            EXPECT_EQ(ValueInControlTerms(c.slot, c.value), c.terms) << c.slot << " " << c.value;
            EXPECT_EQ(ValueInUnits(c.slot, c.value), c.units.empty() ? c.terms : c.units)
                << c.slot << " " << c.value;
        }
    }
    EXPECT_EQ(OutOfRange(slot::Dry, 0xFFFFFFFF), "Dry takes a level from 0 to 1023: 0xFFFFFFFF");
    PresetValues values = InRangeValues(0);
    EXPECT_EQ(FirstOutOfRange(values, "line"), "");
    values[slot::HighPass] = 17;
    // Two slots are bad, but only High Pass is reported, with 17 shown as 0x00000011.
    values[slot::Range] = 99;
    EXPECT_EQ(FirstOutOfRange(values, "line"),
              "line 7: High Pass takes a step from 0 to 16: 0x00000011");
}

// A share of a level's or a step's range, to the nearest value the control sets.
TEST(ParameterModel, APercentOfTheRangeIsTheNearestValue) {
    struct Case {
        std::size_t slot;
        std::string text;
        std::optional<std::uint32_t> value; // nullopt: refused
    };
    // 50% of 1023 is 511.5, which gives 512. 12.5% gives 127.875, so 128. 33% of 16 steps gives
    // 5.28, so 5. 100.1% is refused when typed, even though level 1024 is shown that way.
    const std::vector<Case> cases = {
        {slot::Dry, "0%", 0},
        {slot::Dry, "50%", 512u << 13},
        {slot::Dry, "100%", 1023u << 13},
        {slot::Dry, "100.0%", 1023u << 13},
        {slot::Dry, "100.1%", std::nullopt},
        {slot::Dry, "12.5%", 128u << 13},
        {slot::LowPass, "50%", 12},
        {slot::HighPass, "33%", 5},
        {slot::Dry, "%", std::nullopt},
        {slot::Dry, "-5%", std::nullopt},
        {slot::Dry, ".5%", std::nullopt},
        {slot::Dry, "5.%", std::nullopt},
        {slot::Dry, "1.2.3%", std::nullopt},
        {slot::HarmonicPitch, "50%", std::nullopt},
        // A step read-out's own words are taken back.
        {slot::LowPass, "step 24 of 24", 24},
        {slot::LowPass, "Step 0 of 24", 0},
        {slot::LowPass, "step 25 of 24", std::nullopt},
        {slot::HighPass, "step 3 of 24", std::nullopt},
        {slot::Wave, "50%", std::nullopt},
    };
    for (const Case& c : cases) {
        std::uint32_t value = 0xDEADBEEF;
        // An empty return means accepted; otherwise it is the refusal text, built from the slot's
        // name and its range text.
        const std::string refused = ParseValueText(c.slot, c.text, value);
        EXPECT_EQ(refused.empty(), c.value.has_value()) << c.text << ": " << refused;
        if (c.value) {
            EXPECT_EQ(value, *c.value) << c.text;
        } else {
            EXPECT_EQ(refused, std::string(parameterTable[c.slot].name) + " takes " +
                                   RangeText(c.slot) + ": " + c.text);
        }
    }
    // What a read-out shows, typed back unchanged, is the level it showed or its neighbour.
    for (std::uint32_t level = 0; level <= 1023; ++level) {
        std::uint32_t value = 0;
        ASSERT_EQ(ParseValueText(slot::Dry, ValueInUnits(slot::Dry, level << 13), value), "");
        // 0.1% of 1023 is about 1.02 levels, so a read-out rounded to one decimal can parse back
        // one level away.
        EXPECT_LE(std::abs(static_cast<int>(value >> 13) - static_cast<int>(level)), 1) << level;
    }
}

} // namespace
} // namespace corvid::testing
