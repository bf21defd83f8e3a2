/*
 * Shows a path under the home folder from "~", comparing both in forward slashes.
 */
#include "widgets/HomePath.h"

#include <QDir>

namespace corvid {

QString FromHome(const QString& path, const QString& home) {
    const QString plain = QDir::fromNativeSeparators(path);
    QString prefix = QDir::fromNativeSeparators(home);
    while (prefix.endsWith('/')) {
        prefix.chop(1);
    }
    // An empty home, or a mere name prefix such as "/home/ann2" for "/home/ann", keeps the path
    // whole.
    if (prefix.isEmpty() || !(plain == prefix || plain.startsWith(prefix + '/'))) {
        return QDir::toNativeSeparators(path);
    }
    return "~" + QDir::toNativeSeparators(plain.mid(prefix.size()));
}

QString FromHome(const QString& path) {
    return FromHome(path, QDir::homePath());
}

} // namespace corvid
