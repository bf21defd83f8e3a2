#include "app/Application.h"

#include "print/BuiltInFonts.h"
#include "widgets/Accessibility.h"
#include "widgets/TypeScale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace corvid {

namespace {

// The windows' sizes and positions were designed for Arial. Liberation Sans has Arial's
// metrics, so where Arial is missing it takes its place and every caption keeps its room. The
// faces are built in and asked for by name, so what a window looks like does not depend on the
// fonts a machine happens to have (a text in another script still falls back to the system's).
void UseDesignFonts() {
    AddBuiltInFonts();
    if (!QFontDatabase::families().contains("Arial")) {
        QFont::insertSubstitution("Arial", kBuiltInSans);
    }
    // One family and the body size in every window, the charts and the effect pages included.
    QApplication::setFont(type::Body());
}

} // namespace

void SetUpApplication() {
    QApplication::setApplicationName("corvid-editor");
    QApplication::setQuitOnLastWindowClosed(false);
    UseDesignFonts();
    InstallAccessibility();
}

} // namespace corvid
