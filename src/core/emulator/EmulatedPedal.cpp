/*
 * Emulates the pedal's side of the serial link. Host bytes enter through Receive and go to the
 * bootloader state machine while state.inBootloader holds; otherwise they gather in pending_,
 * where Frame cuts them into whole messages by their command's length and Handle applies each
 * message to state. Replies are queued in output_ as chunks stamped with the millisecond they
 * become readable, and Available, Take, DiscardArrived and NextArrivalMs read that queue against
 * the caller's clock. Most entry points call Frame first, so a message waiting for a framing pause
 * completes once time has moved on. With keepRecords set, received bytes, framed messages and
 * unexpected ones are kept for tests.
 */
#include "emulator/EmulatedPedal.h"

#include "link/HexMessage.h"
#include "link/ParameterModel.h"
#include "link/PedalCommands.h"
#include "link/PedalMessages.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace corvid {

namespace {

// Returns the resource's first line with surrounding whitespace trimmed, or an empty string when
// the resource cannot be opened.
std::string ReadResource(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readLine().trimmed().toStdString();
}

} // namespace

EmulatedPedal::EmulatedPedal() {
    // Parameter addresses come from the shipped image until an accepted image upload reloads them
    // in Handle.
    LoadAddresses(ReadResource(kShippedImage));
}

void EmulatedPedal::LoadAddresses(const std::string& imageHex) {
    ParameterSet parameters;
    std::string error;
    LoadParameterAddresses(imageHex, parameters, error);
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // A parameter without an address field has none in the DSP either.
        slotAddress_[slot] = parameterTable[slot].addressField == 0 ? -1 : parameters.Address(slot);
    }
}

void EmulatedPedal::SetParameterAddress(std::size_t slot, std::uint16_t address) {
    slotAddress_.at(slot) = address;
}

// The fault affects only the next normal reply, because Reply exchanges it back to None. count is
// the byte limit of ShortReply and delayMs the lag of Split and Late.
void EmulatedPedal::InjectFault(Fault fault, std::size_t count, int delayMs) {
    fault_ = fault;
    faultCount_ = count;
    faultDelayMs_ = delayMs;
}

// Models a receiver that, given no idle gap, takes the first high-to-low change inside the byte as
// a start bit. For example, 0x7F has bits 0 to 6 high and bit 7 low, so i=7 and the result is 0 |
// (0xFF << 0) = 0xFF. A byte whose bits never fall from 1 to 0, such as 0x00 or 0xFE, yields
// nullopt and is lost.
std::optional<std::uint8_t> EmulatedPedal::Misframed(std::uint8_t byte) {
    // Data bits go least significant first; the start bit before them is low.
    for (int i = 1; i < 8; ++i) {
        const bool before = ((byte >> (i - 1)) & 1) != 0;
        const bool bit = ((byte >> i) & 1) != 0;
        if (before && !bit) {
            // Bit i is taken as the start bit; the bits after it, then idle (high) bits.
            return static_cast<std::uint8_t>((byte >> (i + 1)) | (0xFF << (7 - i)));
        }
    }
    return std::nullopt;
}

void EmulatedPedal::Receive(const std::uint8_t* data, std::size_t size, std::int64_t nowMs,
                            const std::vector<bool>& gapless) {
    // Pending bytes are framed before lastByteMs_ moves, so a tuning select waiting for its pause
    // is completed, or not, by the gap before these bytes.
    Frame(nowMs);
    if (keepRecords) {
        received_.insert(received_.end(), data, data + size);
    }
    // state.inBootloader is checked before each byte, so if Go leaves the bootloader midway, the
    // remaining bytes are framed as messages below.
    for (std::size_t i = 0; state.inBootloader && size > 0; ++i, ++data, --size) {
        // With strict framing and no host parity, a byte sent back to back with the previous one
        // reaches the bootloader as Misframed sees it, or not at all.
        if (state.strictFraming && !state.hostParity && i < gapless.size() && gapless[i]) {
            if (const std::optional<std::uint8_t> seen = Misframed(*data)) {
                BootloaderByte(*seen, nowMs);
            }
            continue;
        }
        BootloaderByte(*data, nowMs);
    }
    // size is zero when the bootloader consumed every byte.
    if (size == 0) {
        return;
    }
    pending_.insert(pending_.end(), data, data + size);
    // lastByteMs_ stamps every message framed from these bytes and is the point from which the
    // framing pause is measured.
    lastByteMs_ = nowMs;
    Frame(nowMs);
}

// Power loss drops unframed input, queued replies and bootloader sync, but leaves state, flash,
// records and any injected fault as they are.
void EmulatedPedal::PowerOff() {
    pending_.clear();
    output_.clear();
    boot_ = Boot::Unsynced;
    bootBytes_.clear();
    expectImage_ = false;
}

std::size_t EmulatedPedal::Available(std::int64_t nowMs) {
    Frame(nowMs);
    std::size_t count = 0;
    // Counting stops at the first chunk not yet due, so a delayed chunk holds back everything
    // queued behind it; Take does the same.
    for (const Chunk& chunk : output_) {
        if (chunk.atMs > nowMs) {
            break;
        }
        count += chunk.bytes.size();
    }
    return count;
}

std::size_t EmulatedPedal::Take(std::uint8_t* out, std::size_t max, std::int64_t nowMs) {
    Frame(nowMs);
    std::size_t taken = 0;
    while (taken < max && !output_.empty() && output_.front().atMs <= nowMs) {
        Chunk& chunk = output_.front();
        // A chunk can be taken in part; its remainder stays at the front.
        const std::size_t n = std::min(max - taken, chunk.bytes.size());
        std::copy_n(chunk.bytes.begin(), n, out + taken);
        chunk.bytes.erase(chunk.bytes.begin(), chunk.bytes.begin() + static_cast<long>(n));
        taken += n;
        if (chunk.bytes.empty()) {
            output_.pop_front();
        }
    }
    return taken;
}

void EmulatedPedal::DiscardArrived(std::int64_t nowMs) {
    Frame(nowMs);
    // Only chunks that are already due are dropped; later replies still arrive after a purge.
    while (!output_.empty() && output_.front().atMs <= nowMs) {
        output_.pop_front();
    }
}

std::optional<std::int64_t> EmulatedPedal::NextArrivalMs(std::int64_t nowMs) const {
    // Every chunk is scanned, not only the first, for the earliest time still in the future.
    std::optional<std::int64_t> next;
    for (const Chunk& chunk : output_) {
        if (chunk.atMs > nowMs && (!next || chunk.atMs < *next)) {
            next = chunk.atMs;
        }
    }
    return next;
}

std::vector<std::vector<std::uint8_t>> EmulatedPedal::Unexpected(std::int64_t nowMs) {
    Frame(nowMs);
    std::vector<std::vector<std::uint8_t>> found = unexpected_;
    // A 0x09 waits for its framing gap; anything else left over never got its whole length.
    if (!pending_.empty() && (pending_.front() != command::TuningSelect.code ||
                              pending_.size() < command::TuningSelect.length)) {
        found.push_back(pending_);
    }
    return found;
}

const std::vector<EmulatedPedal::Message>& EmulatedPedal::Messages(std::int64_t nowMs) {
    Frame(nowMs);
    return messages_;
}

// Frames first through Messages, so only messages recorded while keepRecords was set are searched.
std::vector<std::vector<std::uint8_t>> EmulatedPedal::MessagesWithCommand(std::uint8_t command,
                                                                          std::int64_t nowMs) {
    std::vector<std::vector<std::uint8_t>> found;
    for (const Message& message : Messages(nowMs)) {
        if (message.bytes.front() == command) {
            found.push_back(message.bytes);
        }
    }
    return found;
}

// Only the test records are cleared; pending input and queued replies stay.
void EmulatedPedal::ClearRecords() {
    received_.clear();
    messages_.clear();
    unexpected_.clear();
}

// pending_ must not be empty, and Frame calls this only when it is not. nullopt means waiting for
// more bytes or more time.
std::optional<std::size_t> EmulatedPedal::MessageLength(std::int64_t nowMs) const {
    const std::uint8_t code = pending_.front();
    if (code == command::AlgorithmImage.code) {
        // An algorithm image carries its own length in bytes 1-2.
        if (pending_.size() < 3) {
            return std::nullopt;
        }
        // The length field is taken as the whole message length. Anything under 3 becomes 3, so
        // the header is never cut short and framing always moves on.
        return std::max<std::size_t>(3, MessageWord16(pending_, 1));
    }
    if (code == command::TuningSelect.code) {
        // Tuning selection or note-cut filters: a third byte or a pause tells them apart.
        if (pending_.size() >= command::NoteCut.length) {
            return command::NoteCut.length;
        }
        if (pending_.size() == command::TuningSelect.length &&
            nowMs - lastByteMs_ >= kFramingGapMs) {
            return command::TuningSelect.length;
        }
        return std::nullopt;
    }
    const PedalCommand* known = FindCommand(code);
    // Unknown codes frame as single bytes, which Handle then records as unexpected.
    return known != nullptr ? known->length : 1;
}

// Cuts as many whole messages from the front of pending_ as their lengths allow. Each is stamped
// with the time of the last received byte, not with nowMs.
void EmulatedPedal::Frame(std::int64_t nowMs) {
    while (!pending_.empty()) {
        const std::optional<std::size_t> length = MessageLength(nowMs);
        if (!length || pending_.size() < *length) {
            return;
        }
        std::vector<std::uint8_t> message(pending_.begin(),
                                          pending_.begin() + static_cast<long>(*length));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(*length));
        if (keepRecords) {
            messages_.push_back({message, lastByteMs_});
        }
        Handle(message, lastByteMs_);
    }
}

void EmulatedPedal::Handle(const std::vector<std::uint8_t>& m, std::int64_t atMs) {
    if (FindCommand(m.front()) == nullptr) {
        if (keepRecords) {
            unexpected_.push_back(m);
        }
        return;
    }
    switch (m.front()) {
    case command::AlgorithmImage.code:
        // An image is accepted only right after a pre-upload message; otherwise it is recorded as
        // unexpected and ignored.
        if (!expectImage_) {
            if (keepRecords) {
                unexpected_.push_back(m);
            }
            break;
        }
        state.algorithm = m;
        expectImage_ = false;
        // Addresses are reloaded from the uploaded image, so later DSP writes map to slots by its
        // layout.
        LoadAddresses(BytesToHex(m.data(), m.size()));
        Reply({state.uploadAnswer.begin(), state.uploadAnswer.end()}, atMs);
        break;
    case command::DspWrite.code: {
        const std::uint16_t address = MessageWord16(m, 1);
        const std::uint32_t value = MessageWord32(m, 3);
        // Every slot mapped to the written address takes the value, so slots that share an address
        // change together.
        state.dsp[address] = value;
        for (std::size_t slot = 0; slot < slotAddress_.size(); ++slot) {
            if (slotAddress_[slot] == address) {
                state.values[slot] = value;
            }
        }
        break;
    }
    case command::DeviceInfo.code:
        // A ShortReply fault limits the device info to faultCount_ values. It is cleared before
        // Reply, so the text itself goes out whole and on time.
        if (fault_ == Fault::ShortReply) {
            fault_ = Fault::None;
            Reply(DeviceInfoText(faultCount_), atMs);
        } else {
            Reply(DeviceInfoText(deviceinfo::Values), atMs);
        }
        break;
    case command::StoreSettings.code:
        // The assignable values follow the standard ones in state.values, read as one 32-bit word
        // every four bytes from byte 1.
        for (std::size_t i = 0; i < assignableParameterCount; ++i) {
            state.values[standardParameterCount + i] = MessageWord32(m, 1 + 4 * i);
        }
        break;
    case command::Assignments.code:
        for (std::size_t k = 0; k < controlCount; ++k) {
            // controlCount flag bytes come first, then one 16-bit word per control.
            state.controlFlags[k] = m[1 + k];
            state.controlWords[k] = MessageWord16(m, 1 + controlCount + 2 * k);
        }
        break;
    case command::MidiChannel.code:
        state.midiChannel = m[1];
        break;
    case command::Footswitch.code:
        // The two bytes combine into one mode: 1 and 0 give 2, and 1 and 1 give 3.
        state.footswitchMode = static_cast<std::uint8_t>(2 * m[1] + m[2]);
        break;
    case command::TuningSelect.code:
        if (m.size() == command::TuningSelect.length) {
            state.tuning = m[1];
        } else {
            state.noteCut = {m[1], m[2]};
        }
        break;
    case command::EepromErase.code:
        // The range runs inclusively from the first word to the second and is clipped to the
        // EEPROM size; an end below the start erases nothing.
        for (std::uint32_t a = MessageWord16(m, 1);
             a <= MessageWord16(m, 3) && a < state.eeprom.size(); ++a) {
            state.eeprom[a] = 0xFF;
        }
        break;
    case command::EepromRead.code: {
        std::vector<std::uint8_t> values;
        // Addresses beyond the EEPROM read as 0xFF, and the reply is one decimal line per byte.
        for (std::uint32_t a = MessageWord16(m, 1); a <= MessageWord16(m, 3); ++a) {
            values.push_back(a < state.eeprom.size() ? state.eeprom[a] : 0xFF);
        }
        Reply(DecimalLines(values), atMs);
        break;
    }
    case command::PreUpload.code:
        expectImage_ = true;
        break;
    case command::TuningData.code:
        // The tables take the place of an image after the pre-upload message.
        expectImage_ = false;
        // The tables are stored without the command byte.
        state.tuningData.assign(m.begin() + 1, m.end());
        break;
    default:
        break;
    }
}

// Bootloader replies ignore InjectFault and come kBootReplyLatencyMs after atMs. wrongReplyAt
// counts down one per reply, and the reply sent when it reaches zero gets 0x42 as its first byte;
// 0 means the next reply.
void EmulatedPedal::BootReply(std::vector<std::uint8_t> bytes, std::int64_t atMs) {
    if (state.silentBootloader) {
        return;
    }
    if (state.wrongReplyAt >= 0 && state.wrongReplyAt-- == 0) {
        bytes.front() = 0x42;
    }
    const std::int64_t due = atMs + kBootReplyLatencyMs;
    if (state.paceBaud == 0) {
        output_.push_back({due, std::move(bytes)});
        return;
    }
    // Byte by byte as the line carries them, gathered by the millisecond they arrive in.
    const double byteMs = (state.hostParity ? 11.0 : 10.0) * 1000.0 / state.paceBaud;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto at = due + static_cast<std::int64_t>(static_cast<double>(i + 1) * byteMs);
        // Bytes arriving in the same millisecond join the last chunk.
        if (output_.empty() || output_.back().atMs != at) {
            output_.push_back({at, {}});
        }
        output_.back().bytes.push_back(bytes[i]);
    }
}

void EmulatedPedal::GetReply(std::int64_t nowMs) {
    using GetAnswer = State::GetAnswer;
    // The answer is 0x79, a count equal to the number of listed commands, the version, the
    // commands and a closing 0x79; getAnswer can replace it with a NACK, silence or a cut answer.
    std::vector<std::uint8_t> answer = {0x79, static_cast<std::uint8_t>(kBootloaderCommands.size()),
                                        kBootloaderVersion};
    answer.insert(answer.end(), kBootloaderCommands.begin(), kBootloaderCommands.end());
    answer.push_back(0x79);
    switch (state.getAnswer) {
    case GetAnswer::Proper:
        break;
    case GetAnswer::Nack:
        answer = {0x1F};
        break;
    case GetAnswer::Silent:
        return;
    case GetAnswer::Malformed:
        // The count promises more than comes.
        answer[1] = 0x20;
        answer.resize(6);
        break;
    }
    BootReply(std::move(answer), nowMs);
}

std::vector<std::uint8_t> EmulatedPedal::DeviceInfoText(std::size_t valueCount) const {
    DeviceInfo info{.firmwareVersion = state.firmwareVersion,
                    .algorithmVersion = state.algorithmVersion,
                    .effectNumber = state.effectNumber,
                    .footswitchMode = state.footswitchMode,
                    .tuning = state.tuning,
                    .values = state.values};
    for (std::size_t k = 0; k < controlCount; ++k) {
        info.controlFlags[k] = state.controlFlags[k] != 0;
        info.controlWords[k] = state.controlWords[k];
    }
    std::vector<std::uint8_t> values = EncodeDeviceInfo(info);
    // A ShortReply count of 5 keeps only the first five values.
    values.resize(std::min(values.size(), valueCount));
    return DecimalLines(values);
}

std::vector<std::uint8_t> EmulatedPedal::DecimalLines(const std::vector<std::uint8_t>& values) {
    std::vector<std::uint8_t> text;
    for (std::uint8_t value : values) {
        // For example, 7 and 200 become "7\r\n200\r\n".
        const std::string line = std::to_string(value) + "\r\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    return text;
}

void EmulatedPedal::Reply(std::vector<std::uint8_t> bytes, std::int64_t atMs) {
    const std::int64_t due = atMs + kReplyLatencyMs;
    // The fault is taken and cleared, so it alters this one reply only.
    const Fault fault = std::exchange(fault_, Fault::None);
    switch (fault) {
    case Fault::None: {
        // 10 bits a byte at 115,200 bit/s.
        const auto pieceMs = static_cast<std::int64_t>(kPieceBytes * 10 * 1000 / 115200);
        std::int64_t at = due;
        for (std::size_t from = 0; from < bytes.size(); from += kPieceBytes, at += pieceMs) {
            const auto first = bytes.begin() + static_cast<long>(from);
            const auto last =
                bytes.begin() + static_cast<long>(std::min(from + kPieceBytes, bytes.size()));
            output_.push_back({at, {first, last}});
        }
        break;
    }
    case Fault::Silence:
        break;
    case Fault::ShortReply:
        // Only the first faultCount_ bytes are sent, in one chunk at due.
        bytes.resize(std::min(bytes.size(), faultCount_));
        output_.push_back({due, std::move(bytes)});
        break;
    case Fault::Split: {
        // The first half, rounded down, is sent at due and the rest faultDelayMs_ later; 9 bytes
        // split into 4 and 5.
        const auto half = static_cast<long>(bytes.size() / 2);
        output_.push_back({due, {bytes.begin(), bytes.begin() + half}});
        output_.push_back({due + faultDelayMs_, {bytes.begin() + half, bytes.end()}});
        break;
    }
    case Fault::Garbage:
        // The real reply is dropped, and a fixed text with a non-numeric line and a 0xFF byte is
        // sent in its place.
        output_.push_back({due, {'1', '2', 'x', '\r', '\n', 0xFF, '7', '\r', '\n'}});
        break;
    case Fault::Late:
        // The whole reply is sent as one chunk, faultDelayMs_ late.
        output_.push_back({due + faultDelayMs_, std::move(bytes)});
        break;
    }
}

} // namespace corvid
