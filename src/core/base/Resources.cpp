/*
 * Looks through a folder's files for one whose name matches ignoring letter case, and returns its
 * path, or empty when none matches.
 */
#include "base/Resources.h"

#include <QDirIterator>

namespace corvid {

std::string FindResource(const std::string& folder, const std::string& name) {
    QDirIterator it(QString::fromStdString(folder), QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0) {
            return it.filePath().toStdString();
        }
    }
    return {};
}

} // namespace corvid
