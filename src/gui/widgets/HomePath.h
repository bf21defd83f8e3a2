#pragma once

#include <QString>

namespace corvid {

// A path as a window shows it, in the platform's separators: under the home folder from "~"
// ("~/Documents/KALVO/…"), any other path whole.
QString FromHome(const QString& path, const QString& home);
QString FromHome(const QString& path);

} // namespace corvid
