/*
 * Builds the pedal's message texts from the command table: each starts with the command code as
 * two hex digits, and a DSP write appends address and value.
 */
#include "link/PedalCommands.h"

#include "link/HexMessage.h"

namespace corvid {

std::string CommandHex(const PedalCommand& command) {
    return HexField(command.code, 2);
}

std::string CommandWithZero(const PedalCommand& command) {
    return CommandHex(command) + "00";
}

std::string DspWriteFields(std::uint16_t address, std::uint32_t value) {
    return HexField(address, 4) + HexField(value, 8);
}

// Address 0x0010 and value 0x00800000 give "01" "0010" "00800000": 14 digits, DspWrite's 7 bytes.
std::string DspWriteMessage(std::uint16_t address, std::uint32_t value) {
    return CommandHex(command::DspWrite) + DspWriteFields(address, value);
}

} // namespace corvid
