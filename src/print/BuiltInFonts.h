#pragma once

namespace corvid {

// The faces built into the programs: Liberation Sans (Arial's metric twin) and Liberation Mono.
inline constexpr const char* kBuiltInSans = "Liberation Sans";
inline constexpr const char* kBuiltInMono = "Liberation Mono";

// Adds the built-in faces where the system lacks them, so a window or a printed sheet looks the
// same on every machine, one with no fonts at all included. Needs a Gui application.
void AddBuiltInFonts();

} // namespace corvid
