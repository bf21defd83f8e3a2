#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the firmware upgrade through the bootloader.
class FirmwareOperations {
public:
    explicit FirmwareOperations(SessionModules& modules) : m_(&modules) {}

    // The upgrade window's image list: its name, and the version from the name's last digit.
    void ChooseFirmwareImage(const std::string& image);
    // Checks a firmware image without touching the pedal: its size, or the reason it is refused.
    Result<std::uint32_t> CheckFirmwareImage(const FlashRequest& request) const;
    Result<FlashReport> FlashFirmware(const FlashRequest& request);

private:
    SessionModules* m_;
};

} // namespace corvid
