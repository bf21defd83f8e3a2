/*
 * Implements the FTDI driver interface over an in-process EmulatedPedal, keeping the device list,
 * the open flag and the line settings in public fields for tests. Every call first goes through
 * Injected, which counts it and returns any failure set by FailCall. Calls on a handle then go
 * through Opened, which also rejects a lost, closed or wrong handle. Write hands the host's bytes
 * to the pedal with line timing, while Read, GetQueueStatus and Purge take its timed replies.
 * These calls rearm a clock timer for the next reply, so waiters wake in virtual time.
 */
#include "emulator/EmulatedDriver.h"

#include <algorithm>

namespace corvid {

EmulatedDriver::EmulatedDriver(Clock& clock)
    : devices{{kSerialNumber, "FT230X Basic UART"}}, clock_(clock) {}

std::unique_ptr<EmulatedDriver> EmulatedDriver::Offered(Clock& clock, bool inBootloader) {
    auto emulated = std::make_unique<EmulatedDriver>(clock);
    emulated->pedal.keepRecords = false;
    emulated->pedal.state.inBootloader = inBootloader;
    if (inBootloader) {
        // Only a bootloader start is paced. 115200 is also the rate Write assumes while no rate
        // has been set.
        emulated->Pace(115200);
    }
    return emulated;
}

void EmulatedDriver::ScheduleArrival() {
    const std::int64_t now = clock_.NowMs();
    // There is nothing to arm when no queued reply lies in the future.
    const std::optional<std::int64_t> next = pedal.NextArrivalMs(now);
    if (!next) {
        return;
    }
    // A running timer set for the same time is kept, so frequent polling does not keep restarting
    // it.
    if (arrival_ && arrival_->IsActive() && arrivalAt_ == *next) {
        return;
    }
    arrivalAt_ = *next;
    // A new timer each time: the interval is fixed at creation. It is replaced only outside its
    // own callback, which just stops it and passes the news on.
    arrival_ = clock_.CreateTimer(static_cast<int>(*next - now), [this] {
        arrival_->Stop();
        NotifyEvent();
    });
    arrival_->Start();
}

void EmulatedDriver::Unplug() {
    if (!devices.empty()) {
        // Only the front entry, the pedal, is set aside. Plug reinserts it at the front, ahead of
        // any test devices.
        unplugged_.push_back(devices.front());
        devices.erase(devices.begin());
    }
    // A port that is open when the cable is pulled stays lost until Close. The power-off drops
    // pending input, queued replies and bootloader sync.
    lost_ = open;
    pedal.PowerOff();
}

void EmulatedDriver::Plug() {
    devices.insert(devices.begin(), unplugged_.begin(), unplugged_.end());
    unplugged_.clear();
}

FtStatus EmulatedDriver::Injected(Call call) const {
    // calls is mutable so that these const checks can count.
    ++calls[call];
    const auto found = failures_.find(call);
    return found == failures_.end() ? ft::OK : found->second;
}

// An injected failure takes precedence over a lost port, which takes precedence over a closed or
// wrong handle.
FtStatus EmulatedDriver::Opened(FtHandle handle, Call call) const {
    if (const FtStatus status = Injected(call); status != ft::OK) {
        return status;
    }
    if (lost_ && call != Call::Close) {
        return ft::IO_ERROR;
    }
    return open && handle == kHandle ? ft::OK : ft::INVALID_HANDLE;
}

FtStatus EmulatedDriver::ListDeviceCount(std::uint32_t& count) {
    if (const FtStatus status = Injected(Call::ListDeviceCount); status != ft::OK) {
        return status;
    }
    count = static_cast<std::uint32_t>(devices.size());
    return ft::OK;
}

FtStatus EmulatedDriver::ListDeviceByIndex(std::uint32_t index, std::uint32_t flags,
                                           FtListText& text) {
    if (const FtStatus status = Injected(Call::ListDeviceByIndex); status != ft::OK) {
        return status;
    }
    // Only listing by index is served; the flags choose between description and serial number.
    if (index >= devices.size() || (flags & ft::LIST_BY_INDEX) == 0) {
        return ft::DEVICE_NOT_FOUND;
    }
    const Device& device = devices[index];
    const std::string& value =
        (flags & ft::OPEN_BY_DESCRIPTION) != 0 ? device.description : device.serialNumber;
    FillListText(text, value);
    return ft::OK;
}

FtStatus EmulatedDriver::OpenEx(const char* serialNumber, std::uint32_t flags, FtHandle& handle) {
    if (const FtStatus status = Injected(Call::OpenEx); status != ft::OK) {
        return status;
    }
    // Only the front device opens, by its exact serial number, and only once: a second OpenEx
    // while the port is open is reported as not found.
    if (flags != ft::OPEN_BY_SERIAL_NUMBER || devices.empty() ||
        devices.front().serialNumber != serialNumber || open) {
        return ft::DEVICE_NOT_FOUND;
    }
    open = true;
    openedSerialNumber = serialNumber;
    handle = kHandle;
    return ft::OK;
}

FtStatus EmulatedDriver::Close(FtHandle handle) {
    const FtStatus status = Opened(handle, Call::Close);
    if (status == ft::OK) {
        open = false;
        lost_ = false;
    }
    return status;
}

FtStatus EmulatedDriver::SetBaudRate(FtHandle handle, std::uint32_t rate) {
    const FtStatus status = Opened(handle, Call::SetBaudRate);
    if (status == ft::OK) {
        baudRate = rate;
    }
    return status;
}

FtStatus EmulatedDriver::SetDataCharacteristics(FtHandle handle, std::uint8_t bits,
                                                std::uint8_t stops, std::uint8_t parityMode) {
    const FtStatus status = Opened(handle, Call::SetDataCharacteristics);
    if (status == ft::OK) {
        wordLength = bits;
        stopBits = stops;
        parity = parityMode;
        // Host parity is passed to the pedal, where it lengthens paced reply bytes and turns off
        // the strict framing check in Receive.
        pedal.state.hostParity = parityMode != 0;
    }
    return status;
}

FtStatus EmulatedDriver::Purge(FtHandle handle, std::uint32_t mask) {
    const FtStatus status = Opened(handle, Call::Purge);
    // Only replies that are already due are dropped; ones still in flight arrive later. Transmit
    // purges are only counted, since Write hands its bytes to the pedal at once.
    if (status == ft::OK && (mask & ft::PURGE_RX) != 0) {
        pedal.DiscardArrived(clock_.NowMs());
    }
    if (status == ft::OK && (mask & ft::PURGE_TX) != 0) {
        ++transmitPurges;
    }
    ScheduleArrival();
    return status;
}

FtStatus EmulatedDriver::GetQueueStatus(FtHandle handle, std::uint32_t& rxBytes) {
    const FtStatus status = Opened(handle, Call::GetQueueStatus);
    if (status == ft::OK) {
        rxBytes = static_cast<std::uint32_t>(pedal.Available(clock_.NowMs()));
    }
    ScheduleArrival();
    return status;
}

FtStatus EmulatedDriver::Read(FtHandle handle, std::uint8_t* buffer, std::uint32_t toRead,
                              std::uint32_t& bytesRead) {
    const FtStatus status = Opened(handle, Call::Read);
    // bytesRead is zeroed first, so a failed read reports nothing read.
    bytesRead = 0;
    if (status == ft::OK) {
        bytesRead = static_cast<std::uint32_t>(pedal.Take(buffer, toRead, clock_.NowMs()));
    }
    ScheduleArrival();
    return status;
}

FtStatus EmulatedDriver::Write(FtHandle handle, const std::uint8_t* buffer, std::uint32_t toWrite,
                               std::uint32_t& bytesWritten) {
    const FtStatus status = Opened(handle, Call::Write);
    bytesWritten = 0;
    if (status == ft::OK) {
        // The bytes of one write leave back to back; a byte written later leaves when the line
        // is free. One that starts less than a bit after the previous ended has no gap.
        const double baud = baudRate > 0 ? baudRate : 115200.0;
        const double bitUs = 1e6 / baud;
        // At 115200 bit/s a bit lasts 8.68 µs and a byte 86.8 µs, or 95.5 µs with parity.
        const double byteUs = bitUs * (parity != 0 ? 11 : 10);
        const auto nowUs = static_cast<double>(clock_.NowUs());
        // Outside the bootloader, the whole write reaches the pedal at the current millisecond,
        // and only the gap flags carry its timing.
        const bool paced = paceBaud_ > 0 && pedal.state.inBootloader;
        std::vector<bool> gapless(toWrite);
        for (std::uint32_t i = 0; i < toWrite; ++i) {
            // lineFreeUs_ carries over between writes, so a write issued while earlier bytes are
            // still on the line queues behind them. At 115200 bit/s, a byte starting 5 µs after
            // the line frees counts as gapless; one starting 10 µs after does not.
            const double start = std::max(nowUs, lineFreeUs_);
            gapless[i] = lineUsed_ && start < lineFreeUs_ + bitUs;
            lineFreeUs_ = start + byteUs;
            lineUsed_ = true;
            if (paced) {
                // Each byte reaches the pedal once the line has carried it.
                pedal.Receive(buffer + i, 1, static_cast<std::int64_t>(lineFreeUs_ / 1000.0),
                              {gapless[i]});
            }
        }
        if (!paced) {
            pedal.Receive(buffer, toWrite, clock_.NowMs(), gapless);
        }
        writeSizes.push_back(toWrite);
        bytesWritten = toWrite;
        ScheduleArrival();
        NotifyEvent();
    }
    return status;
}

} // namespace corvid
