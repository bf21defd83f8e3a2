/*
 * Registers the bundled Liberation faces from the program's resources, each family only when the
 * system lacks it: Sans in regular and bold, Mono in regular.
 */
#include "print/BuiltInFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace corvid {

void AddBuiltInFonts() {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(kBuiltInSans)) {
        QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Regular.ttf");
        QFontDatabase::addApplicationFont(":/fonts/LiberationSans-Bold.ttf");
    }
    if (!families.contains(kBuiltInMono)) {
        QFontDatabase::addApplicationFont(":/fonts/LiberationMono-Regular.ttf");
    }
}

} // namespace corvid
