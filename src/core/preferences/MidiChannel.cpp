/*
 * Maps a MIDI channel menu caption to the channel byte and sends it to the pedal as one command.
 * The lookup is a separate function so callers can check or format a caption without a link, and
 * SendMidiChannel builds on it.
 */
#include "preferences/MidiChannel.h"

#include "link/HexMessage.h"
#include "link/PedalCommands.h"

#include <algorithm>

namespace corvid {

// The caption's index in midiChannelCaptions is the byte, so "OMNI" at index 0 gives "00" and "10"
// at index 10 gives "0A".
std::optional<std::string> MidiChannelByteText(const std::string& caption) {
    const auto item = std::find(midiChannelCaptions.begin(), midiChannelCaptions.end(), caption);
    // Matching is exact text, so " 10" or "omni" is not an item.
    if (item == midiChannelCaptions.end()) {
        return std::nullopt;
    }
    // OMNI is channel byte 0, and channel n is byte n.
    return HexField(static_cast<std::uint32_t>(item - midiChannelCaptions.begin()), 2);
}

bool MidiChannel::SendMidiChannel(const std::string& caption) {
    const std::optional<std::string> channel = MidiChannelByteText(caption);
    // An unknown caption sends nothing and logs nothing.
    if (!channel) {
        return false;
    }
    log_.PlainLine("Midi channel: " + caption);
    // The message text is the command's own hex followed by the two channel digits.
    const std::string text = CommandHex(command::MidiChannel) + *channel;
    log_.PrintToConsole(text);
    return link_.SendCommand(command::MidiChannel, text);
}

} // namespace corvid
