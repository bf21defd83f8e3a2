#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvid {

// The Windows registry, read only, a key named from its hive
// ("HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\FTDIBUS"). Windows only.
std::vector<std::string> ReadRegistryKeys(const std::string& key);
// A key's values as text: strings as they are, numbers in decimal, lists joined by commas.
std::map<std::string, std::string> ReadRegistryValues(const std::string& key);

} // namespace corvid
