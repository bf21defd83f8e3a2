// Reads the registry through QSettings' native format (Windows only).
#include "link/Registry.h"

#include <QSettings>
#include <QStringList>

namespace corvid {

// The key path goes whole to QSettings' native format, and its child groups are the subkeys one
// level below it.
std::vector<std::string> ReadRegistryKeys(const std::string& key) {
    const QSettings registry(QString::fromStdString(key), QSettings::NativeFormat);
    std::vector<std::string> keys;
    for (const QString& name : registry.childGroups()) {
        keys.push_back(name.toStdString());
    }
    return keys;
}

std::map<std::string, std::string> ReadRegistryValues(const std::string& key) {
    const QSettings registry(QString::fromStdString(key), QSettings::NativeFormat);
    std::map<std::string, std::string> values;
    for (const QString& name : registry.childKeys()) {
        const QVariant value = registry.value(name);
        // Multi-string values arrive as a QStringList and are joined with commas, so
        // {"COM3","COM4"} becomes "COM3,COM4". Every other type takes QVariant's text conversion,
        // which gives numbers in decimal.
        values[name.toStdString()] = value.typeId() == QMetaType::QStringList
                                         ? value.toStringList().join(',').toStdString()
                                         : value.toString().toStdString();
    }
    return values;
}

} // namespace corvid
