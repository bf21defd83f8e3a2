/*
 * Wraps each driver call on the one device in a status check that turns failures into an error
 * dialog, and tracks whether the open device has vanished. Listing calls fill ftDeviceCount or
 * ftDeviceString, and a successful open by serial number sets deviceOpen and clears deviceGone.
 * Port, purge, queue, read and write calls go through CheckedIo. Its first I/O or device-not-found
 * error on an open device sets deviceGone, after which the guarded calls return without reaching
 * the driver until the next successful open.
 */
#include "link/D2XXUnit.h"

#include <algorithm>
#include <cstring>

namespace corvid {

std::string D2XXUnit::StatusText(FtStatus status) {
    // Texts are indexed by status minus one, so status 1 (INVALID_HANDLE) is the first entry and
    // 17 (OTHER_ERROR) the last; 0 and anything above 17 give an empty string.
    static constexpr std::array<const char*, 17> texts = {
        " - Invalid handle...",
        " - Device not found...",
        " - Device not opened...",
        " - General IO error...",
        " - Insufficient resources...",
        " - Invalid parameter...",
        " - Invalid baud rate...",
        " Device not opened for erase...",
        " Device not opened for write...",
        " - Failed to write...",
        " - EEPROM read failed...",
        " - EEPROM write failed...",
        " - EEPROM erase failed...",
        " - EEPROM not present...",
        " - EEPROM not programmed...",
        " - Invalid arguments...",
        " - Other error ...",
    };
    if (status == 0 || status > texts.size()) {
        return {};
    }
    return texts[status - 1];
}

void D2XXUnit::ReportFTError(const std::string& operation, FtStatus status) {
    // Success returns without a dialog, so every status can be passed through here; a failure
    // shows the operation followed by its text, as in "FT_Purge RX - General IO error...".
    if (status == ft::OK || quiet) {
        return;
    }
    // Statuses without a text of their own show an empty box, as the driver's texts end at 17.
    dialogs_.ShowMessage(status > 17 ? std::string() : operation + StatusText(status),
                         MessageKind::Error);
}

FtStatus D2XXUnit::Checked(const char* operation, FtStatus status) {
    ReportFTError(operation, status);
    return status;
}

FtStatus D2XXUnit::CheckedIo(const char* operation, FtStatus status) {
    // Only the first such error while a device is open counts as a loss, because the deviceGone
    // guards stop the later calls before they reach the driver. With no device open, the same
    // error is reported as an ordinary failure.
    if (deviceOpen && !deviceGone && (status == ft::IO_ERROR || status == ft::DEVICE_NOT_FOUND)) {
        deviceGone = true;
        // One loss, one message: whoever handles it says what happened, with the failing call.
        if (onDeviceGone) {
            onDeviceGone(quiet ? std::string() : operation + StatusText(status));
        } else {
            ReportFTError(operation, status);
        }
        return status;
    }
    return Checked(operation, status);
}

FtStatus D2XXUnit::GetFTDeviceCount() {
    std::uint32_t count = 0;
    const FtStatus status = driver_.ListDeviceCount(count);
    // The count is stored only on success; a failed listing leaves ftDeviceCount at its previous
    // value.
    if (status == ft::OK) {
        ftDeviceCount = count;
    }
    return Checked("GetFTDeviceCount", status);
}

FtStatus D2XXUnit::ListDeviceString(std::uint32_t index, std::uint32_t flags,
                                    const char* operation) {
    FtListText text{};
    const FtStatus status = driver_.ListDeviceByIndex(index, ft::LIST_BY_INDEX | flags, text);
    if (status == ft::OK) {
        // strnlen bounds the length by the 64-byte buffer, so a listing without a terminator still
        // gives at most 64 characters; on failure ftDeviceString keeps its earlier text.
        ftDeviceString.assign(text.data(), strnlen(text.data(), text.size()));
    }
    return Checked(operation, status);
}

FtStatus D2XXUnit::GetFTDeviceSerialNo(std::uint32_t index) {
    return ListDeviceString(index, ft::OPEN_BY_SERIAL_NUMBER, "GetFTDeviceSerialNo");
}

FtStatus D2XXUnit::GetFTDeviceDescription(std::uint32_t index) {
    return ListDeviceString(index, ft::OPEN_BY_DESCRIPTION, "GetFTDeviceDescription");
}

FtStatus D2XXUnit::Open_USB_Device_By_Serial_Number(const std::string& serialNumber) {
    ftSerialNumberBuffer[0] = '\0';
    // Serial numbers longer than 49 characters are cut to 49, leaving room in the 50-byte buffer
    // for the terminating NUL.
    const std::size_t length = std::min(serialNumber.size(), kMaxSerialLength);
    std::memcpy(ftSerialNumberBuffer.data(), serialNumber.data(), length);
    ftSerialNumberBuffer[length] = '\0';
    const FtStatus status =
        Checked("Open_USB_Device_By_Serial_Number",
                driver_.OpenEx(ftSerialNumberBuffer.data(), ft::OPEN_BY_SERIAL_NUMBER, ftHandle));
    if (status == ft::OK) {
        deviceOpen = true;
        deviceGone = false;
    }
    return status;
}

FtStatus D2XXUnit::CloseFTDevice() {
    const FtStatus status = Checked("FT_Close", driver_.Close(ftHandle));
    if (status == ft::OK) {
        deviceOpen = false;
    }
    return status;
}

FtStatus D2XXUnit::SetFTBaudRate() {
    // Each device call starts with this guard, so a vanished device is not addressed through its
    // old handle; the caller gets IO_ERROR and no new dialog.
    if (deviceGone) {
        return ft::IO_ERROR;
    }
    return CheckedIo("FT_SetBaudRate", driver_.SetBaudRate(ftHandle, ftBaudRate));
}

FtStatus D2XXUnit::SetFTDataCharacteristics() {
    if (deviceGone) {
        return ft::IO_ERROR;
    }
    return CheckedIo("FT_SetDataCharacteristics",
                     driver_.SetDataCharacteristics(ftHandle, ftWordLength, ftStopBits, ftParity));
}

FtStatus D2XXUnit::PurgeFTReceive() {
    if (deviceGone) {
        return ft::IO_ERROR;
    }
    return CheckedIo("FT_Purge RX", driver_.Purge(ftHandle, ft::PURGE_RX));
}

FtStatus D2XXUnit::PurgeFTTransmit() {
    if (deviceGone) {
        return ft::IO_ERROR;
    }
    return CheckedIo("FT_Purge TX", driver_.Purge(ftHandle, ft::PURGE_TX));
}

FtStatus D2XXUnit::GetFTQueueStatus() {
    if (deviceGone) {
        return ft::IO_ERROR;
    }
    std::uint32_t queued = 0;
    const FtStatus status = driver_.GetQueueStatus(ftHandle, queued);
    if (status == ft::OK) {
        ftQueueBytes = queued;
    }
    return CheckedIo("FT_GetQueueStatus", status);
}

void D2XXUnit::DiscardQueuedBytes() {
    if (deviceGone) {
        return;
    }
    std::uint32_t queued = 0;
    // Purges only when bytes are waiting and ignores both statuses, so no dialog appears even
    // while the link is failing.
    if (driver_.GetQueueStatus(ftHandle, queued) == ft::OK && queued > 0) {
        driver_.Purge(ftHandle, ft::PURGE_RX);
    }
}

std::uint32_t D2XXUnit::ReadFTDevice(FtStatus* status) {
    if (deviceGone) {
        if (status != nullptr) {
            *status = ft::IO_ERROR;
        }
        return 0;
    }
    // Ask only for what is already queued, so the read returns at once.
    std::uint32_t queued = 0;
    driver_.GetQueueStatus(ftHandle, queued);
    // The request is capped at the buffer size: with 70000 bytes queued, 65536 are asked for and
    // the rest stay for the next read.
    const auto toRead = static_cast<std::uint32_t>(std::min<std::size_t>(queued, kBufferSize));
    std::uint32_t bytesRead = 0;
    const FtStatus read =
        CheckedIo("FT_Read", driver_.Read(ftHandle, ftReceiveBuffer.data(), toRead, bytesRead));
    if (status != nullptr) {
        *status = read;
    }
    // Clamping to the requested count keeps the result within the bytes this read could have
    // filled.
    return std::min<std::uint32_t>(bytesRead, toRead);
}

std::uint32_t D2XXUnit::WriteFTDevice(std::size_t n) {
    if (deviceGone) {
        return 0;
    }
    // n is capped at the buffer size; the write's status is only reported, so the caller learns of
    // a failure through the written count alone.
    const auto count = static_cast<std::uint32_t>(std::min(n, kBufferSize));
    std::uint32_t written = 0;
    CheckedIo("FT_Write", driver_.Write(ftHandle, ftTransmitBuffer.data(), count, written));
    return written;
}

} // namespace corvid
