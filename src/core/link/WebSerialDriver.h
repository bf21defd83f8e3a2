#pragma once

#include "link/FtdiDriver.h"

#include <cstdint>

namespace corvid {

// The pedal's bridge as the browser lends it through Web Serial: the ports the user has granted
// this page (the first listing after a click asks for one, filtered to the FT230X), opened at
// the line's speed and framing, read by the page in the background into a queue.
class WebSerialDriver : public FtdiDriver {
public:
    static constexpr std::uint16_t kFtdiVendorId = 0x0403;
    static constexpr std::uint16_t kBridgeProductId = 0x6015;

    FtStatus ListDeviceCount(std::uint32_t& count) override;
    FtStatus ListDeviceByIndex(std::uint32_t index, std::uint32_t flags, FtListText& text) override;
    FtStatus OpenEx(const char* serialNumber, std::uint32_t flags, FtHandle& handle) override;
    FtStatus Close(FtHandle handle) override;
    FtStatus SetBaudRate(FtHandle handle, std::uint32_t baudRate) override;
    FtStatus SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                    std::uint8_t parity) override;
    FtStatus Purge(FtHandle handle, std::uint32_t mask) override;
    FtStatus GetQueueStatus(FtHandle handle, std::uint32_t& rxBytes) override;
    FtStatus Read(FtHandle handle, std::uint8_t* buffer, std::uint32_t toRead,
                  std::uint32_t& bytesRead) override;
    FtStatus Write(FtHandle handle, const std::uint8_t* buffer, std::uint32_t toWrite,
                   std::uint32_t& bytesWritten) override;

private:
    // Opens the port again with the settings asked for, when they differ from its own.
    FtStatus Apply();

    std::uint32_t count_ = 0;
    // The open port's index in the listing plus one; 0 while none is open.
    FtHandle open_ = 0;
    // What the port is asked to run at, and what it was opened with.
    struct Line {
        std::uint32_t baudRate = 115200;
        std::uint8_t wordLength = 8;
        std::uint8_t stopBits = 0;
        std::uint8_t parity = 0;
        bool operator==(const Line&) const = default;
    };
    Line wanted_;
    Line opened_;
};

} // namespace corvid
