#include "link/WebSerialDriver.h"

#include "base/WebClock.h"
#include "link/Communication.h"

#include <emscripten.h>

#include <string>

namespace {

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off

// The ports this page may use, the granted FT230X bridges; right after a click (the browser
// asks for one) and with none granted yet, the browser's chooser offers the bridges plugged in.
EM_ASYNC_JS(int, corvid_serial_list_js, (int vendor, int product), {
    if (!('serial' in navigator)) {
        return 0;
    }
    const S = Module.corvidSerial = Module.corvidSerial || { ports: [], queue: [], queued: 0 };
    const ours = function(port) {
        const info = port.getInfo();
        return info.usbVendorId === vendor && info.usbProductId === product;
    };
    S.ports = (await navigator.serial.getPorts()).filter(ours);
    const clicked = navigator.userActivation === undefined || navigator.userActivation.isActive;
    if (S.ports.length === 0 && clicked) {
        try {
            S.ports = [await navigator.serial.requestPort({
                filters: [{ usbVendorId: vendor, usbProductId: product }] })];
        } catch (error) {
            // The user closed the chooser, or no bridge is plugged in.
        }
    }
    return S.ports.length;
});

// Opens the port with the line's settings and reads it in the background: bytes go to the
// queue, and a read that fails (the port unplugged or closed) marks the link lost; either wakes
// the clock's wait. Returns false when the port would not open.
EM_ASYNC_JS(bool, corvid_serial_open_js, (int index, int baud, int bits, int stops, int parity), {
    const S = Module.corvidSerial;
    const port = S.ports[index];
    if (port === undefined) {
        return false;
    }
    const wake = function() {
        if (Module.corvidWake !== undefined) {
            Module.corvidWake();
        }
    };
    try {
        await port.open({ baudRate: baud, dataBits: bits, stopBits: stops,
                          parity: ['none', 'odd', 'even'][parity], bufferSize: 4096 });
    } catch (error) {
        console.warn('corvid: the port would not open: ' + error);
        return false;
    }
    S.port = port;
    S.lost = false;
    S.queue = [];
    S.queued = 0;
    S.writer = port.writable.getWriter();
    S.reader = port.readable.getReader();
    const reader = S.reader;
    S.reading = (async function() {
        try {
            for (;;) {
                const { value, done } = await reader.read();
                if (done) {
                    break;
                }
                S.queue.push(value);
                S.queued += value.length;
                wake();
            }
        } catch (error) {
            if (S.reader === reader) {
                S.lost = true;
                wake();
            }
        }
    })();
    if (!S.watching) {
        S.watching = true;
        navigator.serial.addEventListener('disconnect', function(event) {
            if (event.target === S.port) {
                S.lost = true;
                wake();
            }
        });
    }
    return true;
});

EM_ASYNC_JS(void, corvid_serial_close_js, (), {
    const S = Module.corvidSerial;
    if (S === undefined || S.port === undefined) {
        return;
    }
    const port = S.port;
    const reader = S.reader;
    S.port = undefined;
    S.reader = undefined;
    try {
        await reader.cancel();
        reader.releaseLock();
        await S.reading;
        S.writer.releaseLock();
        await port.close();
    } catch (error) {
        // A port that is gone is closed already.
    }
});

// The queued bytes; -1 once the link is lost.
EM_JS(int, corvid_serial_queued_js, (), {
    const S = Module.corvidSerial;
    return S.lost ? -1 : S.queued;
});

EM_JS(int, corvid_serial_read_js, (unsigned char* buffer, int size), {
    const S = Module.corvidSerial;
    let done = 0;
    while (done < size && S.queue.length > 0) {
        const chunk = S.queue[0];
        const take = Math.min(size - done, chunk.length);
        HEAPU8.set(chunk.subarray(0, take), buffer + done);
        done += take;
        if (take === chunk.length) {
            S.queue.shift();
        } else {
            S.queue[0] = chunk.subarray(take);
        }
    }
    S.queued -= done;
    return done;
});

EM_JS(void, corvid_serial_purge_js, (), {
    const S = Module.corvidSerial;
    S.queue = [];
    S.queued = 0;
});

// Hands the bytes to the port's writer, which sends them in order; a write that fails marks
// the link lost.
EM_JS(bool, corvid_serial_write_js, (const unsigned char* buffer, int size), {
    const S = Module.corvidSerial;
    if (S.lost || S.writer === undefined) {
        return false;
    }
    S.writer.write(HEAPU8.slice(buffer, buffer + size)).catch(function() {
        S.lost = true;
        if (Module.corvidWake !== undefined) {
            Module.corvidWake();
        }
    });
    return true;
});

// clang-format on

} // namespace

namespace corvid {

FtStatus WebSerialDriver::ListDeviceCount(std::uint32_t& count) {
    // Asked from a timer while the page waits already: the ports listed last.
    if (ProgramSuspended()) {
        count = count_;
        return ft::OK;
    }
    count_ = static_cast<std::uint32_t>(corvid_serial_list_js(kFtdiVendorId, kBridgeProductId));
    count = count_;
    return ft::OK;
}

// The browser tells a port's USB identifiers only, not the bridge's serial number: each granted
// port is named by its place in the listing.
FtStatus WebSerialDriver::ListDeviceByIndex(std::uint32_t index, std::uint32_t flags,
                                            FtListText& text) {
    if (index >= count_) {
        return ft::DEVICE_NOT_FOUND;
    }
    FillListText(text, (flags & ft::OPEN_BY_DESCRIPTION) != 0
                           ? Communication::kBridgeDescription
                           : "WEBSERIAL" + std::to_string(index + 1));
    return ft::OK;
}

FtStatus WebSerialDriver::OpenEx(const char* serialNumber, std::uint32_t, FtHandle& handle) {
    const std::string name = serialNumber;
    const std::string prefix = "WEBSERIAL";
    std::uint32_t index = 0;
    for (; index < count_; ++index) {
        if (name == prefix + std::to_string(index + 1)) {
            break;
        }
    }
    if (index == count_) {
        return ft::DEVICE_NOT_FOUND;
    }
    if (open_ != 0 || ProgramSuspended()) {
        return ft::DEVICE_NOT_OPENED;
    }
    opened_ = wanted_;
    if (!corvid_serial_open_js(static_cast<int>(index), static_cast<int>(opened_.baudRate),
                               opened_.wordLength, opened_.stopBits == 0 ? 1 : 2, opened_.parity)) {
        return ft::DEVICE_NOT_OPENED;
    }
    open_ = index + 1;
    handle = open_;
    return ft::OK;
}

FtStatus WebSerialDriver::Close(FtHandle handle) {
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    corvid_serial_close_js();
    open_ = 0;
    return ft::OK;
}

FtStatus WebSerialDriver::Apply() {
    if (wanted_ == opened_) {
        return ft::OK;
    }
    if (ProgramSuspended()) {
        return ft::IO_ERROR;
    }
    const auto reopen = [this](const Line& line) {
        corvid_serial_close_js();
        return corvid_serial_open_js(static_cast<int>(open_ - 1), static_cast<int>(line.baudRate),
                                     line.wordLength, line.stopBits == 0 ? 1 : 2, line.parity);
    };
    if (reopen(wanted_)) {
        opened_ = wanted_;
        return ft::OK;
    }
    // A port that refuses the setting keeps what it had and stays usable, as on the desktop.
    const Line refused = wanted_;
    wanted_ = opened_;
    if (reopen(opened_)) {
        return refused.baudRate != opened_.baudRate ? ft::INVALID_BAUD_RATE : ft::INVALID_PARAMETER;
    }
    open_ = 0;
    return ft::IO_ERROR;
}

FtStatus WebSerialDriver::SetBaudRate(FtHandle handle, std::uint32_t baudRate) {
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    if (baudRate == 0) {
        return ft::INVALID_BAUD_RATE;
    }
    wanted_.baudRate = baudRate;
    return Apply();
}

// The D2XX encodings: 7 or 8 data bits; stop bits 0 = one, 2 = two; parity 0 none, 1 odd,
// 2 even (a browser has no mark or space parity).
FtStatus WebSerialDriver::SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength,
                                                 std::uint8_t stopBits, std::uint8_t parity) {
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    if ((wordLength != 7 && wordLength != 8) || (stopBits != 0 && stopBits != 2) || parity > 2) {
        return ft::INVALID_PARAMETER;
    }
    wanted_.wordLength = wordLength;
    wanted_.stopBits = stopBits;
    wanted_.parity = parity;
    return Apply();
}

FtStatus WebSerialDriver::Purge(FtHandle handle, std::uint32_t mask) {
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    if ((mask & ft::PURGE_RX) != 0) {
        corvid_serial_purge_js();
    }
    return ft::OK;
}

FtStatus WebSerialDriver::GetQueueStatus(FtHandle handle, std::uint32_t& rxBytes) {
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    const int queued = corvid_serial_queued_js();
    if (queued < 0) {
        return ft::IO_ERROR;
    }
    rxBytes = static_cast<std::uint32_t>(queued);
    return ft::OK;
}

FtStatus WebSerialDriver::Read(FtHandle handle, std::uint8_t* buffer, std::uint32_t toRead,
                               std::uint32_t& bytesRead) {
    bytesRead = 0;
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    if (corvid_serial_queued_js() < 0) {
        return ft::IO_ERROR;
    }
    bytesRead = static_cast<std::uint32_t>(corvid_serial_read_js(buffer, static_cast<int>(toRead)));
    return ft::OK;
}

FtStatus WebSerialDriver::Write(FtHandle handle, const std::uint8_t* buffer, std::uint32_t toWrite,
                                std::uint32_t& bytesWritten) {
    bytesWritten = 0;
    if (handle == 0 || handle != open_) {
        return ft::INVALID_HANDLE;
    }
    if (!corvid_serial_write_js(buffer, static_cast<int>(toWrite))) {
        return ft::IO_ERROR;
    }
    bytesWritten = toWrite;
    return ft::OK;
}

} // namespace corvid
