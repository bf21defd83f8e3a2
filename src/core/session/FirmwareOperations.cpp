/*
 * Passes the front end's firmware requests to the firmware and bootloader modules in
 * SessionModules. Choosing and checking an image never touch the pedal. Flashing runs inside
 * RunJobFor, first settling the image and read-back choice, then asking consent and recording
 * history. Its FlashReport is read from the firmware module's fields after UpgradeFirmware
 * returns.
 */
#include "session/FirmwareOperations.h"

#include "base/Text.h"
#include "session/SessionModules.h"

namespace corvid {

void FirmwareOperations::ChooseFirmwareImage(const std::string& image) {
    m_->firmware.FirmwareSelect(image);
}

Result<std::uint32_t> FirmwareOperations::CheckFirmwareImage(const FlashRequest& request) const {
    // ReadImage takes the named image or the file and fills `reason` on failure; only the byte
    // count is returned, narrowed to 32 bits.
    std::string reason;
    const std::optional<QByteArray> image =
        FirmwareUpgrade::ReadImage(request.image, request.file, reason);
    if (!image) {
        return Result<std::uint32_t>::Refused(reason);
    }
    return Result<std::uint32_t>::Done(static_cast<std::uint32_t>(image->size()));
}

Result<FlashReport> FirmwareOperations::FlashFirmware(const FlashRequest& request) {
    SessionModules& m = *m_;
    return m_->RunJobFor<FlashReport>([&]() -> std::optional<FlashReport> {
        // An explicit version picks that image and version. Otherwise a named image is selected
        // only if it differs from the current one, and an empty name keeps the current image.
        if (request.version) {
            m.firmware.ChooseImage(request.image, *request.version);
        } else if (!request.image.empty() && request.image != m.firmware.firmwareResourceName) {
            m.firmware.FirmwareSelect(request.image);
        }
        using ReadBack = FlashRequest::ReadBack;
        // Always verifies, Default verifies only on the Fast bootloader path, and any other choice
        // turns verification off.
        m.firmware.verifyAfterWrite =
            request.readBack == ReadBack::Always ||
            (request.readBack == ReadBack::Default && m.bootloader.path == BootloaderPath::Fast);
        // The pedal's settings are kept first; when nothing was read from this pedal since the
        // editor started, that is said and asked.
        if ((!m.state.deviceInfo || m.state.deviceInfoSerialNumber != m.state.serialNumber) &&
            !m.dialogs.Confirm(
                {QuestionKind::Risk, Text::Phrase(FirmwareUpgrade::kSettingsNotKept.c_str())})) {
            return std::nullopt;
        }
        // History is recorded only after consent and before anything is written to the pedal.
        m_->RecordHistory("Firmware Upgrade", true);
        if (!m.firmware.UpgradeFirmware(request.file)) {
            return std::nullopt;
        }
        // A running version that is unknown is reported as 0.
        return FlashReport{.path = PathText(m.bootloader.path),
                           .bytes = m.firmware.firmwareSize,
                           .blocks = m.firmware.chunkCount,
                           .firmwareVersion = m.firmware.firmwareVersion,
                           .verified = m.firmware.verifyAfterWrite,
                           .runningVersion = m.firmware.runningVersion.value_or(0)};
    });
}

} // namespace corvid
