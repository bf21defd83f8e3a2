/*
 * Drives the pedal's serial ROM bootloader from the host: synchronising, Get ID, erase, block
 * writes, a version record, memory reads and Go. ChoosePath picks the fast 8E1 path, which writes
 * each command whole, or the compatible 8N1 path, which paces every byte and pauses before
 * replies. Each command sends an opcode pair, waits for ACK, sends an address with its XOR
 * checksum, waits for ACK, then sends a payload. Any failure is recorded in refusal with the step
 * and the reply, through Acknowledged or NotSent. Restarted puts the port back to 8N1 and the
 * compatible path.
 */
#include "firmware/Bootloader.h"

#include "base/Text.h"
#include "link/HexMessage.h"

#include <algorithm>
#include <utility>

namespace corvid {

using namespace bootloader;

// XOR of the four address bytes, keeping the low 8 bits; 0x08000000 gives 0x08.
std::uint8_t AddressChecksum(std::uint32_t address) {
    return static_cast<std::uint8_t>((address >> 24) ^ (address >> 16) ^ (address >> 8) ^ address);
}

// Starts from the count N (bytes minus one) and XORs bytes 0..N, so the count and all N+1 data
// bytes are covered. It stops early at the end of a shorter block. Count 1 with {0x12, 0x34} gives
// 0x01^0x12^0x34 = 0x27.
std::uint8_t DataChecksum(const std::vector<std::uint8_t>& block, std::uint8_t count) {
    std::uint8_t checksum = count;
    for (std::size_t i = 0; i <= count && i < block.size(); ++i) {
        checksum ^= block[i];
    }
    return checksum;
}

bool Bootloader::WriteByte(std::uint8_t byte) {
    unit_.ftTransmitBuffer[0] = byte;
    // True only when the device reports exactly one byte written.
    return unit_.WriteFTDevice(1) == 1;
}

// A timeout gives a default-constructed reply. Any byte other than Ack or Nack is kept as Other,
// together with its value.
BootloaderReply BootloaderReply::Of(std::optional<std::uint8_t> received) {
    if (!received) {
        return {};
    }
    const Kind kind = *received == Ack ? Kind::Ack : *received == Nack ? Kind::Nack : Kind::Other;
    return {kind, *received};
}

// Only NACK and no reply are put into words; ACK and any other byte show as their hex value.
std::string BootloaderReply::Describe() const {
    switch (kind) {
    case Kind::Nack:
        return "NACK";
    case Kind::NoReply:
        return "no reply";
    case Kind::Ack:
    case Kind::Other:
        break;
    }
    return HexField(byte, 2);
}

std::string PathText(BootloaderPath path) {
    return path == BootloaderPath::Fast ? "fast (8E1)" : "compatible (8N1, paced)";
}

bool Bootloader::WriteBytesPaced(const std::vector<std::uint8_t>& bytes) {
    // The fast path hands the whole command to the device in one write, with no pauses.
    if (path == BootloaderPath::Fast) {
        std::copy(bytes.begin(), bytes.end(), unit_.ftTransmitBuffer.begin());
        return unit_.WriteFTDevice(bytes.size()) == bytes.size();
    }
    // Byte i leaves at i pauses from the first, so pauses that overrun do not add up.
    const std::int64_t start = clock_.NowUs();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!WriteByte(bytes[i])) {
            return false;
        }
        const std::int64_t now = clock_.NowUs();
        // Deadlines count from start, so byte i's pause ends at start + (i+1)·BytePauseMs, and an
        // overrun shortens the next pause. MinByteGapUs still keeps every gap at least that long.
        const std::int64_t due = start + static_cast<std::int64_t>(i + 1) * BytePauseMs * 1000;
        clock_.SleepUs(std::max(due - now, MinByteGapUs));
    }
    return true;
}

void Bootloader::ReplyPause(int ms) {
    // Only the paced path waits before reading; the fast path relies on the read's own wait.
    if (path == BootloaderPath::Compatible) {
        clock_.Sleep(ms);
    }
}

void Bootloader::Restarted() {
    SetParity(NoParity);
    path = BootloaderPath::Compatible;
}

bool Bootloader::SetParity(std::uint8_t parity) {
    // The unit's messages are silenced while the framing changes, and the previous quiet flag is
    // restored whatever the outcome.
    const bool quiet = std::exchange(unit_.quiet, true);
    unit_.ftParity = parity;
    const bool set = unit_.SetFTDataCharacteristics() == ft::OK;
    unit_.quiet = quiet;
    return set;
}

bool Bootloader::GetAnswered() {
    log_.PrintToConsole("SEND GET COMMAND");
    std::copy(Get.begin(), Get.end(), unit_.ftTransmitBuffer.begin());
    if (unit_.WriteFTDevice(Get.size()) != Get.size()) {
        return false;
    }
    // ACK, the count N, the version and N command codes, ACK: all of it, until a pause.
    if (!link_.WaitForData(ProbeLimitMs, false)) {
        log_.PrintToConsole("Get: no reply");
        return false;
    }
    const std::vector<std::uint8_t> answer =
        link_.ReadExchange({.idleMs = ReplyPauseMs, .limitMs = ProbeLimitMs});
    log_.PrintToConsole("Get: " + BytesToHex(answer.data(), answer.size(), " "));
    // The answer must start and end with ACK, and its length must be the count byte plus four; a
    // count of 7 needs 11 bytes.
    return answer.size() >= 4 && answer.front() == Ack && answer.size() == answer[1] + 4u &&
           answer.back() == Ack;
}

BootloaderPath Bootloader::ChoosePath() {
    path = BootloaderPath::Compatible;
    // pacedOnly skips the probe and keeps the compatible path without sending anything.
    if (pacedOnly) {
        log_.PrintToConsole("bootloader path: " + PathText(path) + ", as asked");
        return path;
    }
    // If the port refuses 8E1, it goes back to 8N1 with no sync. If Get gets no full answer, a
    // sync on 8N1 follows; a failed sync shows an error but still returns the compatible path.
    if (!SetParity(EvenParity)) {
        SetParity(NoParity);
        log_.PrintToConsole("the port does not take 8E1");
    } else if (GetAnswered()) {
        path = BootloaderPath::Fast;
    } else {
        // Whatever the bootloader made of it, it is spoken to as before: 8N1, synchronised.
        SetParity(NoParity);
        // Drops any partial Get answer so that the sync reply is read on its own.
        unit_.PurgeFTReceive();
        if (!Synchronise()) {
            dialogs_.ShowMessage(Text::Phrase("Connection to bootloader failed"),
                                 MessageKind::Error);
        }
    }
    log_.PrintToConsole("bootloader path: " + PathText(path));
    return path;
}

bool Bootloader::NotSent(const std::string& step) {
    // Used when the host could not write the bytes at all, as distinct from a reply that refused
    // them.
    refusal = {step, "not sent"};
    log_.PrintToConsole("Refused: " + refusal.step + ": " + refusal.reply);
    return false;
}

BootloaderReply Bootloader::ReadBootloaderReply(int limitMs) {
    const BootloaderReply reply = BootloaderReply::Of(link_.ReceiveByte(limitMs));
    log_.PlainLine("received: " +
                   (reply.kind == BootloaderReply::Kind::NoReply ? "" : HexField(reply.byte, 2)));
    if (reply.kind == BootloaderReply::Kind::Ack) {
        log_.PlainLine("ACK");
    } else if (reply.kind == BootloaderReply::Kind::Nack) {
        log_.PlainLine("NOT ACK");
    }
    return reply;
}

bool Bootloader::Acknowledged(const std::string& step, int limitMs) {
    // Anything but ACK, a timeout included, sets refusal from this step and the reply's
    // description and returns false.
    const BootloaderReply reply = ReadBootloaderReply(limitMs);
    if (reply.kind == BootloaderReply::Kind::Ack) {
        return true;
    }
    refusal = {step, reply.Describe()};
    log_.PrintToConsole("Refused: " + refusal.step + ": " + refusal.reply);
    return false;
}

bool Bootloader::BootloaderSync() {
    path = BootloaderPath::Compatible;
    if (!Synchronise()) {
        dialogs_.ShowMessage(Text::Phrase("Connection to bootloader failed"), MessageKind::Error);
        return false;
    }
    dialogs_.ShowMessage(
        Text::Phrase("Connection to bootloader succeeded, ready for firmware upgrade"),
        MessageKind::Information);
    view_.ShowBootloaderReady();
    return true;
}

bool Bootloader::WaitsInBootloader(const std::optional<std::vector<std::uint8_t>>& requestReply) {
    // An empty reply also passes all_of, so it counts as bootloader-like, as long as the device is
    // open.
    const bool bootloaderLike =
        requestReply && std::all_of(requestReply->begin(), requestReply->end(),
                                    [](std::uint8_t byte) { return byte == Ack || byte == Nack; });
    if (!bootloaderLike || !link_.DeviceOpen()) {
        return false;
    }
    log_.PrintToConsole("no answer as the pedal: does its bootloader listen?");
    // Unsynchronised it ACKs 0x7F. Within a command (the Request's bytes, or an earlier run) a
    // 0x7F is a wrong complement, or a command's first byte that a second 0x7F makes wrong: a
    // NACK says as much as an ACK. A running pedal answers neither.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Sends up to two sync bytes. The first reply of any kind ends the probe, and it is true
        // only for ACK or NACK; two silences return false.
        if (!WriteByte(Sync)) {
            return false;
        }
        const BootloaderReply reply = BootloaderReply::Of(link_.ReceiveByte(ProbeLimitMs));
        log_.PlainLine("received Byte: " + (reply.kind == BootloaderReply::Kind::NoReply
                                                ? ""
                                                : HexField(reply.byte, 2)));
        if (reply.kind != BootloaderReply::Kind::NoReply) {
            return reply.kind == BootloaderReply::Kind::Ack ||
                   reply.kind == BootloaderReply::Kind::Nack;
        }
    }
    return false;
}

bool Bootloader::Synchronise() {
    using Kind = BootloaderReply::Kind;
    const auto logged = [this](const BootloaderReply& reply) {
        log_.PlainLine("received Byte: " +
                       (reply.kind == Kind::NoReply ? "" : HexField(reply.byte, 2)));
        return reply;
    };
    const bool sent = WriteByte(Sync);
    BootloaderReply reply =
        sent ? BootloaderReply::Of(link_.ReceiveByte(SyncRetryMs)) : BootloaderReply{};
    logged(reply);
    // An ACK to the first byte means listening. Any other byte on the first try, or a failed
    // write, returns false without a second try.
    bool listening = reply.kind == Kind::Ack;
    if (sent && reply.kind == Kind::NoReply) {
        // Already synchronised (an earlier run): it took 0x7F as a command's first byte. A second
        // 0x7F is a wrong complement, which it refuses: a refusal means it listens.
        log_.PrintToConsole("no answer to 0x7F: sending it once more");
        reply = WriteByte(Sync) ? logged(BootloaderReply::Of(link_.ReceiveByte(ReplyLimitMs)))
                                : BootloaderReply{};
        // On the second try, both ACK and NACK mean it listens; silence or another byte means it
        // does not.
        listening = reply.kind == Kind::Nack || reply.kind == Kind::Ack;
        if (reply.kind == Kind::Nack) {
            log_.PrintToConsole("bootloader was already synchronised (NACK to 7F 7F)");
        }
    }
    return listening;
}

bool Bootloader::SendAddress(std::uint32_t address) {
    log_.PrintToConsole("SEND ADDRESS + CHECKSUM");
    const std::uint8_t checksum = AddressChecksum(address);
    log_.PrintToConsole("Address: " + HexField(address, 8));
    log_.PrintToConsole("address checksum: " + HexField(checksum, 2));
    // The address goes out high byte first, then its checksum; 0x08000400 is sent as 08 00 04 00
    // 0C.
    return WriteBytesPaced(
        {static_cast<std::uint8_t>(address >> 24), static_cast<std::uint8_t>(address >> 16),
         static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), checksum});
}

bool Bootloader::SendWriteCommand(const std::string& step) {
    log_.PrintToConsole("SEND WRITE COMMAND");
    if (!WriteBytesPaced({WriteMemory[0], WriteMemory[1]})) {
        return NotSent(step + " (write command)");
    }
    ReplyPause(ReplyPauseMs);
    if (!Acknowledged(step + " (write command)")) {
        return false;
    }
    // Writes at currentFlashAddress, so each caller sets that address first.
    if (!SendAddress(currentFlashAddress)) {
        return NotSent(step + " (address)");
    }
    ReplyPause(ReplyPauseMs);
    return Acknowledged(step + " (address)");
}

std::optional<std::uint16_t> Bootloader::GetProductId() {
    log_.PrintToConsole("SEND GET ID COMMAND");
    if (!WriteBytesPaced({GetId.begin(), GetId.end()})) {
        NotSent("Get ID");
        return std::nullopt;
    }
    // ACK, the count (1: two bytes follow), the product ID, ACK: all of it, until a pause.
    const std::vector<std::uint8_t> answer =
        link_.WaitForData(ReplyLimitMs, false)
            ? link_.ReadExchange({.bytes = 5, .idleMs = ReplyPauseMs, .limitMs = ReplyLimitMs})
            : std::vector<std::uint8_t>{};
    log_.PrintToConsole("Get ID: " + BytesToHex(answer.data(), answer.size(), " "));
    // Exactly five bytes are needed: ACK, count 1, the ID high byte first, then ACK. ACK 01 04 10
    // ACK yields 0x0410.
    if (answer.size() != 5 || answer[0] != Ack || answer[1] != 1 || answer[4] != Ack) {
        const BootloaderReply first = BootloaderReply::Of(
            answer.empty() ? std::nullopt : std::optional<std::uint8_t>(answer.front()));
        // When the first byte was an ACK, the refusal shows the whole answer; otherwise it
        // describes the first byte.
        refusal = {"Get ID", first.kind == BootloaderReply::Kind::Ack
                                 ? BytesToHex(answer.data(), answer.size(), " ")
                                 : first.Describe()};
        log_.PrintToConsole("Refused: " + refusal.step + ": " + refusal.reply);
        return std::nullopt;
    }
    return static_cast<std::uint16_t>((answer[2] << 8) | answer[3]);
}

bool Bootloader::SendEraseCommand() {
    log_.PlainLine("Start Erase Command");
    // Here the pause comes before each byte.
    const auto send = [this](const std::array<std::uint8_t, 2>& bytes) {
        // On the paced path, a BytePauseMs sleep comes before each byte instead of after it.
        if (path == BootloaderPath::Fast) {
            return WriteBytesPaced({bytes.begin(), bytes.end()});
        }
        return std::all_of(bytes.begin(), bytes.end(), [this](std::uint8_t byte) {
            clock_.Sleep(BytePauseMs);
            return WriteByte(byte);
        });
    };
    if (!send(EraseMemory)) {
        return NotSent("erase command");
    }
    ReplyPause(ReplyPauseMs);
    if (!Acknowledged("erase command")) {
        return false;
    }
    if (!send(GlobalErase)) {
        return NotSent("global erase");
    }
    ReplyPause(ReplyPauseMs);
    // The answer comes when the whole flash is erased.
    return Acknowledged("global erase", EraseLimitMs);
}

bool Bootloader::WriteFirmwareChunks(const std::vector<std::vector<std::uint8_t>>& chunkData,
                                     const JobProgress& progress) {
    log_.PlainLine("Start Write Command");
    log_.PlainLine("");
    currentFlashAddress = FlashBase;
    for (std::size_t i = 0; i < chunkData.size(); ++i) {
        // Progress is reported before each block as i of n, so it never reaches n of n here.
        progress(i, chunkData.size());
        const std::vector<std::uint8_t>& block = chunkData[i];
        const std::string step = "block " + std::to_string(i) + " of " +
                                 std::to_string(chunkData.size()) + " at 0x" +
                                 HexField(currentFlashAddress, 8);
        if (!SendWriteCommand(step)) {
            return false;
        }
        log_.PrintToConsole("SEND N BYTE + DATA + CHECKSUM");
        // Blocks are expected to hold 1 to 256 bytes, so that the count fits in one byte.
        const auto count = static_cast<std::uint8_t>(block.size() - 1);
        log_.PrintToConsole("N_byte: " + HexField(count, 2));
        log_.PrintToConsole("chunk size: " + std::to_string(count + 1));
        const std::uint8_t checksum = DataChecksum(block, count);
        log_.PrintToConsole("data checksum: " + HexField(checksum, 2));
        // The count, the data and the checksum: at 8N1 a pause after every byte keeps the bytes
        // apart on the wire.
        std::vector<std::uint8_t> bytes;
        bytes.reserve(block.size() + 2);
        bytes.push_back(count);
        bytes.insert(bytes.end(), block.begin(), block.end());
        bytes.push_back(checksum);
        if (!WriteBytesPaced(bytes)) {
            return NotSent(step);
        }
        if (!Acknowledged(step)) {
            // The first block's data refused: the flash takes nothing (write protection).
            refusal.firstBlockRefused = i == 0 && refusal.reply == "NACK";
            return false;
        }
        // The address moves on by the block's length; a 256-byte block advances it by 0x100 for
        // the next write command.
        currentFlashAddress += count + 1u;
        log_.PrintToConsole("");
    }
    return true;
}

bool Bootloader::WriteVersionRecord(int version) {
    currentFlashAddress = VersionRecordAddress;
    const std::string step = "version record at 0x" + HexField(VersionRecordAddress, 8);
    if (!SendWriteCommand(step)) {
        return false;
    }
    // The record is seven zero bytes, then the version's low byte, sent with count 7.
    const std::vector<std::uint8_t> record = {0, 0, 0, 0,
                                              0, 0, 0, static_cast<std::uint8_t>(version)};
    const auto count = static_cast<std::uint8_t>(record.size() - 1);
    // The count byte, the record and its checksum.
    std::vector<std::uint8_t> bytes(record.size() + 2);
    bytes.front() = count;
    std::copy(record.begin(), record.end(), bytes.begin() + 1);
    bytes.back() = DataChecksum(record, count);
    if (!WriteBytesPaced(bytes)) {
        return NotSent(step);
    }
    ReplyPause(ReplyPauseMs);
    return Acknowledged(step);
}

bool Bootloader::SendGoCommand() {
    log_.PrintToConsole("");
    log_.PrintToConsole("SEND GO COMMAND");
    // Go jumps to the start of flash; the address is also reset for any later write.
    currentFlashAddress = FlashBase;
    if (!WriteBytesPaced({Go[0], Go[1]})) {
        return NotSent("Go command");
    }
    // Go gets the longer GoReplyPauseMs before each of its replies on the paced path.
    ReplyPause(GoReplyPauseMs);
    if (!Acknowledged("Go command")) {
        return false;
    }
    if (!SendAddress(currentFlashAddress)) {
        return NotSent("Go address");
    }
    ReplyPause(GoReplyPauseMs);
    return Acknowledged("Go address");
}

std::optional<std::vector<std::uint8_t>> Bootloader::ReadMemory(std::uint32_t address,
                                                                std::size_t size) {
    const std::string step = "read " + std::to_string(size) + " bytes at 0x" + HexField(address, 8);
    if (!WriteBytesPaced({bootloader::ReadMemory[0], bootloader::ReadMemory[1]})) {
        NotSent(step + " (read command)");
        return std::nullopt;
    }
    if (!Acknowledged(step + " (read command)")) {
        return std::nullopt;
    }
    if (!SendAddress(address)) {
        NotSent(step + " (address)");
        return std::nullopt;
    }
    if (!Acknowledged(step + " (address)")) {
        return std::nullopt;
    }
    // The size is expected to be 1 to 256. The count goes out with its bitwise complement, for
    // example 0xFF 0x00 for 256 bytes.
    const auto count = static_cast<std::uint8_t>(size - 1);
    if (!WriteBytesPaced({count, static_cast<std::uint8_t>(~count)})) {
        NotSent(step);
        return std::nullopt;
    }
    // The ACK and the bytes come together: the ACK first.
    if (!link_.WaitForData(ReplyLimitMs, false)) {
        refusal = {step, "no reply"};
        return std::nullopt;
    }
    // Reads the ACK plus size bytes, allowing up to a second of idle time between them.
    std::vector<std::uint8_t> bytes = link_.ReadExchange({.bytes = size + 1, .idleMs = 1000});
    // Clears whatever arrived past the expected length, so the next command reads only its own
    // reply.
    unit_.PurgeFTReceive();
    if (bytes.empty() || bytes.front() != Ack || bytes.size() != size + 1) {
        // The refusal names no reply, a NACK, another first byte in hex, or the short count of
        // data bytes that did arrive.
        refusal = {step, bytes.empty()           ? "no reply"
                         : bytes.front() == Nack ? "NACK"
                         : bytes.front() != Ack  ? HexField(bytes.front(), 2)
                                                 : std::to_string(bytes.size() - 1) + " bytes"};
        return std::nullopt;
    }
    // Strips the leading ACK, leaving exactly size data bytes.
    bytes.erase(bytes.begin());
    return bytes;
}

} // namespace corvid
