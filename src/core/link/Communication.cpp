/*
 * Drives the FTDI bridge through D2XXUnit. Detection, scans and the once-a-second watch fill the
 * serial number and label that the next ConnectDevice opens, and DeviceLost gathers the loss of an
 * open port into one closing path. Messages go out as hex text converted into the unit's transmit
 * buffer. Replies are awaited with WaitForData, collected by ReadExchange until a ReplyEnd
 * condition holds, then parsed into replyBytes. The Job guard's depth, read through Busy, keeps
 * the watch off the port during a job, and the unit's quiet flag is raised around calls whose
 * failures should not be shown.
 */
#include "link/Communication.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "link/ReplyParser.h"

#include <algorithm>

namespace corvid {

// These values are only stored in the unit; they reach the device when ConnectDevice calls
// SetFTBaudRate and SetFTDataCharacteristics after opening it.
void Communication::SetDefaultPortSettings() {
    unit_.ftBaudRate = 115200;
    unit_.ftWordLength = 8;
    unit_.ftStopBits = 0;
    unit_.ftParity = 0;
}

void Communication::DetectDevice() {
    unit_.GetFTDeviceCount();
    // Recording the count here lets the watch treat only bridges added after this detection as
    // new.
    watchedCount_ = unit_.ftDeviceCount;
    // Each detection lists the bridges present now, each once.
    std::string serials;
    // Each pass overwrites deviceSerialNumber and the label, so the last bridge listed is the one
    // ConnectDevice opens. The serials are joined with no separator, and the bridge's own
    // description is shown as the pedal's name.
    for (std::uint32_t index = 0; index < unit_.ftDeviceCount; ++index) {
        unit_.GetFTDeviceSerialNo(index);
        serials += unit_.ftDeviceString;
        deviceSerialNumber = unit_.ftDeviceString;
        unit_.GetFTDeviceDescription(index);
        ShowDeviceLabel(unit_.ftDeviceString == kBridgeDescription ? kPedalName
                                                                   : unit_.ftDeviceString);
    }
    view_.ShowSerialNumbers(serials);
}

// Only the target and label change; no driver call is made, so nothing is checked until
// ConnectDevice.
void Communication::ChooseDevice(const std::string& serialNumber, const std::string& description) {
    deviceSerialNumber = serialNumber;
    ShowDeviceLabel(description == kBridgeDescription ? kPedalName : description);
}

void Communication::ScanDevices() {
    ShowDeviceLabel("Device Name");
    unit_.GetFTDeviceCount();
    log_.PrintToConsole("FT device count: " + std::to_string(unit_.ftDeviceCount));
    // With no bridges the warning box is shown and the label is set, so the user sees both.
    if (unit_.ftDeviceCount == 0) {
        dialogs_.ShowMessage(Text::Phrase("No device found"), MessageKind::Warning);
        ShowDeviceLabel("No device found");
        return;
    }
    // One information box per bridge; as in DetectDevice, the last bridge listed stays chosen.
    for (std::uint32_t index = 0; index < unit_.ftDeviceCount; ++index) {
        unit_.GetFTDeviceSerialNo(index);
        log_.PrintToConsole("FT_Device_String: " + unit_.ftDeviceString);
        deviceSerialNumber = unit_.ftDeviceString;
        unit_.GetFTDeviceDescription(index);
        ShowDeviceLabel(unit_.ftDeviceString);
        dialogs_.ShowMessage(Text::Phrase("%1 found, click Connect", {unit_.ftDeviceString}),
                             MessageKind::Information);
    }
}

bool Communication::ConnectDevice() {
    log_.PrintToConsole("serial number: " + deviceSerialNumber);
    if (unit_.Open_USB_Device_By_Serial_Number(deviceSerialNumber) != ft::OK) {
        return false;
    }
    // The " connected" suffix added here is what RemoveConnectedFromLabel strips later.
    ShowDeviceLabel(deviceLabel + " connected");
    // The results of the settings calls are not checked: the open alone decides the return value.
    unit_.SetFTBaudRate();
    unit_.SetFTDataCharacteristics();
    log_.PrintToConsole("FT_HANDLE: 0x" + HexField(unit_.ftHandle, 8));
    log_.PlainLine("baud rate = " + std::to_string(unit_.ftBaudRate));
    view_.ShowDeviceOpened();
    return true;
}

// Erases every occurrence of "connected" but keeps the space before it, e.g. "Corvid MK3
// connected" becomes "Corvid MK3 ".
void Communication::RemoveConnectedFromLabel() {
    std::string label = deviceLabel;
    for (std::size_t at = label.find("connected"); at != std::string::npos;
         at = label.find("connected")) {
        label.erase(at, std::string("connected").size());
    }
    ShowDeviceLabel(label);
}

bool Communication::DisconnectDevice() {
    // A failed close leaves the label and the view showing the device as connected.
    if (unit_.CloseFTDevice() != ft::OK) {
        return false;
    }
    RemoveConnectedFromLabel();
    view_.ShowDeviceClosed();
    return true;
}

void Communication::DeviceLost(const std::string& failedCall) {
    if (!failedCall.empty()) {
        log_.PrintToConsole(failedCall);
    }
    // A vanished port closes without complaint; nothing else reaches it until the next open.
    unit_.quiet = true;
    unit_.CloseFTDevice();
    unit_.quiet = false;
    RemoveConnectedFromLabel();
    view_.ShowDeviceClosed();
    // Zeroing the count makes the next watch see any bridge present as new, so a replugged pedal
    // is detected again: 1 > 0.
    watchedCount_ = 0;
    Report(kDisconnected);
}

void Communication::WatchForDevice() {
    // During a job the port belongs to the job; a queue query here could interleave with its
    // exchange.
    if (Busy()) {
        return;
    }
    if (unit_.deviceOpen) {
        // Idle: a look at the queue is how a vanished port shows itself. The user asked for
        // nothing, so only "The pedal was disconnected" is shown, not the query's failure.
        if (!unit_.deviceGone) {
            unit_.quiet = true;
            unit_.GetFTQueueStatus();
            unit_.quiet = false;
        }
        return;
    }
    unit_.quiet = true;
    const bool listed = unit_.GetFTDeviceCount() == ft::OK;
    unit_.quiet = false;
    // A failed count is treated as no bridges, so a later success still counts as growth.
    const std::uint32_t count = listed ? unit_.ftDeviceCount : 0;
    // Only growth triggers detection; an equal or smaller count is just recorded for the next
    // look.
    if (count > watchedCount_) {
        unit_.quiet = true;
        DetectDevice();
        unit_.quiet = false;
        log_.PrintToConsole("device found: " + deviceLabel + " (" + deviceSerialNumber + ")");
    }
    watchedCount_ = count;
}

void Communication::DiscardStaleReply() {
    unit_.DiscardQueuedBytes();
}

void Communication::ShowDeviceLabel(const std::string& text) {
    deviceLabel = text;
    view_.SetDeviceLabel(text);
}

void Communication::Report(const std::string& text) {
    dialogs_.ShowMessage(text, MessageKind::Error);
    log_.PrintToConsole(text);
}

void Communication::StartOperation() {
    // deviceGone is cleared only after the port has been closed; a gone port that is still open
    // keeps failing silently.
    if (unit_.deviceGone && !unit_.deviceOpen) {
        unit_.deviceGone = false;
    }
}

bool Communication::SendHexMessage(const std::string& text, std::size_t n, bool purgeTransmit) {
    // Outside a job, each send is an operation start of its own; inside one, the Job constructor
    // has already made it.
    if (!Busy()) {
        StartOperation();
    }
    // n is capped at the buffer size. Any hex text that yields fewer than n bytes is refused
    // before the transmit queue is purged or anything is written.
    n = std::min(n, D2XXUnit::kBufferSize);
    if (HexToBytes(text, unit_.ftTransmitBuffer.data(), n) != n) {
        // Half a message would leave the pedal waiting for bytes that were never meant for it.
        Report("Not a valid hexadecimal message: " + text);
        return false;
    }
    if (purgeTransmit) {
        unit_.PurgeFTTransmit();
    }
    // A partial write counts as a failure.
    return unit_.WriteFTDevice(n) == n;
}

bool Communication::SendCommand(const PedalCommand& command, const std::string& text) {
    return SendHexMessage(text, command.length, command.purge == Purge::TransmitQueue);
}

bool Communication::WriteToDSP(const std::string& prefix, std::uint16_t address,
                               std::uint32_t value) {
    const std::string text = prefix + DspWriteFields(address, value);
    // One byte per two hex digits, e.g. 24 digits give 12 bytes.
    const std::size_t n = (text.size() / 2) & 0xFF;
    log_.PrintToConsole("write to DSP msg: " + text);
    return SendHexMessage(text, n);
}

bool Communication::SendPreUploadMessage() {
    return SendCommand(command::PreUpload, CommandWithZero(command::PreUpload));
}

bool Communication::WaitForData(int limitMs, bool reportSilence) {
    const std::int64_t start = clock_.NowMs();
    for (;;) {
        // A failed queue query returns at once, and silence is not reported.
        if (unit_.GetFTQueueStatus() != ft::OK) {
            return false;
        }
        if (unit_.ftQueueBytes > 0) {
            return true;
        }
        const std::int64_t waited = clock_.NowMs() - start;
        if (waited >= limitMs) {
            if (reportSilence) {
                Report(kNoReply);
            }
            return false;
        }
        // Waits only the remaining time. If the wait returns early, the loop queries again and
        // recomputes what is left.
        clock_.Wait(static_cast<int>(limitMs - waited));
    }
}

std::vector<std::uint8_t> Communication::ReadExchange(const ReplyEnd& end) {
    std::vector<std::uint8_t> bytes;
    // The counter sees the bytes across read boundaries, so values split between two reads still
    // count once.
    ReplyValueCounter counter;
    const std::int64_t start = clock_.NowMs();
    std::int64_t lastByteAt = start;
    for (;;) {
        // The overall limit is checked before each read, so a steady stream of bytes still ends at
        // limitMs.
        if (end.limitMs > 0 && clock_.NowMs() - start >= end.limitMs) {
            break;
        }
        FtStatus status = ft::OK;
        const std::uint32_t count = unit_.ReadFTDevice(&status);
        if (status != ft::OK) {
            break;
        }
        if (count > 0) {
            const std::uint8_t* first = unit_.ftReceiveBuffer.data();
            bytes.insert(bytes.end(), first, first + count);
            counter.Feed(first, count);
            lastByteAt = clock_.NowMs();
            if (end.progress) {
                end.progress(counter.Count(), end.values);
            }
            // A count of zero disables its condition. Reaching either target ends the exchange
            // without waiting out the idle gap.
            if ((end.values > 0 && counter.Count() >= end.values) ||
                (end.bytes > 0 && bytes.size() >= end.bytes)) {
                break;
            }
            continue;
        }
        const std::int64_t now = clock_.NowMs();
        const std::int64_t idle = now - lastByteAt;
        // Idle time runs from the last byte, or from the start if none came. E.g. with idleMs 100
        // and the last byte 40 ms ago, the wait is 60 ms, or less if limitMs ends sooner.
        if (idle >= end.idleMs) {
            break;
        }
        std::int64_t wait = end.idleMs - idle;
        if (end.limitMs > 0) {
            wait = std::min<std::int64_t>(wait, end.limitMs - (now - start));
        }
        // Waiting at least 1 ms avoids a busy loop when the remaining time rounds to zero.
        clock_.Wait(static_cast<int>(std::max<std::int64_t>(wait, 1)));
    }
    return bytes;
}

bool Communication::ParseReply(const std::vector<std::uint8_t>& bytes) {
    const ParsedReply parsed = ParseReplyBytes(bytes.data(), bytes.size());
    if (parsed.error) {
        dialogs_.ShowMessage(kMalformedReply, MessageKind::Error);
        log_.PrintToConsole(kMalformedReply + " (" + *parsed.error +
                            "): " + BytesToHex(bytes.data(), bytes.size(), " "));
        return false;
    }
    // A reply with no values leaves the previous replyBytes in place, but lastReplyValueCount
    // becomes 0, so callers must go by the count.
    if (!parsed.values.empty()) {
        replyBytes = parsed.values;
    }
    lastReplyValueCount = parsed.values.size();
    log_.PrintToConsole("num of bytes received: " + std::to_string(parsed.values.size()));
    for (std::size_t k = 0; k < parsed.values.size(); ++k) {
        // With the flag set, each line is numbered by memory address instead of by position in the
        // reply.
        const std::size_t index = replyLogWithAddress ? replyLogBaseAddress + k : k;
        log_.PrintToConsole(std::to_string(index) + ":    " + HexField(parsed.values[k], 2));
    }
    return true;
}

bool Communication::ReceiveReply(const ReplyEnd& end, int firstByteLimitMs) {
    lastReplyValueCount = 0;
    // An empty vector, rather than nullopt, records that the request went out and silence
    // followed.
    lastReplyRaw.emplace();
    if (!WaitForData(firstByteLimitMs)) {
        return false;
    }
    // The transmit queue is purged before reading and the receive queue after, so leftover bytes
    // cannot spill into the next exchange.
    unit_.PurgeFTTransmit();
    const std::vector<std::uint8_t> bytes = ReadExchange(end);
    lastReplyRaw = bytes;
    const bool parsed = ParseReply(bytes);
    unit_.PurgeFTReceive();
    return parsed;
}

std::optional<std::uint8_t> Communication::ReceiveByte(int limitMs) {
    // Silence is not reported here: the caller decides what a missing bootloader byte means.
    if (!WaitForData(limitMs, false)) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes = ReadExchange({.bytes = 1, .idleMs = kIdleGapMs});
    log_.PrintToConsole("num of bytes received: " + std::to_string(bytes.size()));
    // Bytes beyond the first are dropped with the purge.
    unit_.PurgeFTReceive();
    if (bytes.empty()) {
        return std::nullopt;
    }
    return bytes.front();
}

bool Communication::RequestDeviceInfo() {
    // Resetting first leaves nullopt when the send fails, telling a message not sent apart from
    // silence.
    lastReplyRaw.reset();
    DiscardStaleReply();
    if (!SendCommand(command::DeviceInfo, CommandWithZero(command::DeviceInfo))) {
        return false;
    }
    clock_.Sleep(kDeviceInfoPauseMs);
    // The idle gap is the long first-byte limit, so a slow pedal pausing mid-reply is not cut
    // short.
    if (!ReceiveReply({.values = kDeviceInfoValues, .idleMs = kFirstByteLimitMs})) {
        return false;
    }
    const std::size_t count = lastReplyValueCount;
    // The versions are recorded as soon as the reply reaches the effect number, even when it is
    // short; the shortfall is still reported below.
    if (count > deviceinfo::EffectNumber) {
        PedalVersions& versions = state_.versions;
        versions.firmware = HexField(replyBytes[deviceinfo::FirmwareVersion], 2);
        view_.SetFirmwareVersionLabel("Firmware Version: " + versions.firmware);
        log_.PrintToConsole("Firmware Version: " + versions.firmware);
        // The two algorithm-version bytes are joined into one four-digit hex text.
        versions.algorithm = HexField(replyBytes[deviceinfo::AlgorithmVersion], 2) +
                             HexField(replyBytes[deviceinfo::AlgorithmVersion + 1], 2);
        log_.PrintToConsole("Algorithm version: " + versions.algorithm);
        versions.effect = HexField(replyBytes[deviceinfo::EffectNumber], 2);
        log_.PrintToConsole("Effect Number: " + versions.effect);
    }
    if (count < kDeviceInfoValues) {
        Report("Incomplete reply from the pedal: " + std::to_string(count) + " of " +
               std::to_string(kDeviceInfoValues) + " values");
        return false;
    }
    return true;
}

// Nothing is shown on failure, only logged. The wait and the read each have limitMs, so the whole
// probe can take about twice that.
std::optional<std::uint8_t> Communication::ProbeFirmwareVersion(int limitMs) {
    DiscardStaleReply();
    if (!SendCommand(command::DeviceInfo, CommandWithZero(command::DeviceInfo)) ||
        !WaitForData(limitMs, false)) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes =
        ReadExchange({.values = kDeviceInfoValues, .idleMs = kIdleGapMs, .limitMs = limitMs});
    unit_.PurgeFTReceive();
    const ParsedReply parsed = ParseReplyBytes(bytes.data(), bytes.size());
    // Only a reply of exactly the expected number of values counts, so a half-restarted pedal's
    // partial answer is rejected.
    if (parsed.error || parsed.values.size() != kDeviceInfoValues) {
        log_.PrintToConsole("no whole device information yet (" +
                            std::to_string(parsed.values.size()) + " values)");
        return std::nullopt;
    }
    return parsed.values[deviceinfo::FirmwareVersion];
}

} // namespace corvid
