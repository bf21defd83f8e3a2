// Reads the bus-reported device description through SetupAPI (Windows only).
#include "link/BusDescription.h"

// The GUIDs and property keys are defined here, so initguid.h comes right after windows.h.
// clang-format off
#include <windows.h>
#include <initguid.h>
#include <devguid.h>
#include <devpkey.h>
#include <setupapi.h>
// clang-format on

#include <array>
#include <cwchar>

namespace corvid {

namespace {

// Converts UTF-8 to UTF-16 in two calls: the first asks for the length including the terminating
// NUL, the second fills the buffer. A length of 1 (only the NUL) or 0 (failure) yields an empty
// string.
std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), size);
    // Drops the terminating NUL that the conversion wrote into the string's own characters.
    wide.resize(static_cast<std::size_t>(size - 1));
    return wide;
}

// The reverse of Wide, with the same two-call sizing and the same treatment of empty or failing
// input.
std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size - 1));
    return utf8;
}

// The port's name ("COM3") as the Ports class keeps it in the device's registry key.
std::wstring PortNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    // Opens the device's hardware key read-only; a device without one yields an empty name and
    // never matches.
    const HKEY key =
        SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) {
        return {};
    }
    // One character more than offered, so the value always ends in a NUL.
    std::array<wchar_t, 257> name{};
    // The byte size offered covers 256 characters, so the last array element stays zero.
    DWORD size = static_cast<DWORD>((name.size() - 1) * sizeof(wchar_t));
    DWORD type = 0;
    const LONG status = RegQueryValueExW(key, L"PortName", nullptr, &type,
                                         reinterpret_cast<BYTE*>(name.data()), &size);
    RegCloseKey(key);
    // Only a string value counts; any other type or a failed query gives an empty name.
    return status == ERROR_SUCCESS && type == REG_SZ ? std::wstring(name.data()) : std::wstring();
}

} // namespace

std::string BusReportedDescription(const std::string& portName) {
    const std::wstring wanted = Wide(portName);
    // An empty or unconvertible name returns before any device list is built.
    if (wanted.empty()) {
        return {};
    }
    const HDEVINFO devices =
        SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string description;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // Enumeration ends when SetupDiEnumDeviceInfo fails past the last device.
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device) != FALSE; ++index) {
        // The comparison ignores case, so "com3" finds "COM3".
        if (_wcsicmp(PortNameOf(devices, device).c_str(), wanted.c_str()) != 0) {
            continue;
        }
        std::array<wchar_t, 257> text{};
        DEVPROPTYPE type = 0;
        // A description longer than 256 characters does not fit, and the result stays empty.
        if (SetupDiGetDevicePropertyW(devices, &device, &DEVPKEY_Device_BusReportedDeviceDesc,
                                      &type, reinterpret_cast<BYTE*>(text.data()),
                                      static_cast<DWORD>((text.size() - 1) * sizeof(wchar_t)),
                                      nullptr, 0) != FALSE &&
            type == DEVPROP_TYPE_STRING) {
            description = Utf8(text.data());
        }
        // The first matching port ends the search, whether or not it had the property.
        break;
    }
    // The list is destroyed on every path once it was created.
    SetupDiDestroyDeviceInfoList(devices);
    return description;
}

} // namespace corvid
