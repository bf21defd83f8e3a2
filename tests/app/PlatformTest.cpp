#include "app/StudioWindow.h"
#include "app/TformMain.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace corvid::testing {
namespace {

// Both layouts connect to the emulated pedal, read it and disconnect on the platform the windows
// run on: offscreen here, Wayland under a headless compositor in scripts/wayland. The platform
// asked for is the one used, with no fallback to another.
TEST(Platform, BothLayoutsConnectReadAndDisconnect) {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    EXPECT_TRUE(asked.startsWith(QGuiApplication::platformName().toUtf8()))
        << asked.toStdString() << " asked, " << QGuiApplication::platformName().toStdString()
        << " used";
    TestEditor t([](TestEditor& e) { e.layout = Layout::Studio; });
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    ASSERT_TRUE(studio.isVisible());
    EXPECT_EQ(studio.stateText->text(), "Connected");
    EXPECT_TRUE(t.core().state().deviceInfo);
    studio.connectButton->click();
    EXPECT_FALSE(t.driver.open);
    EXPECT_EQ(studio.connectButton->accessibleName(), "Connect");

    t.editor->menuLayoutClassic->trigger();
    TformMain& main = t.main();
    ASSERT_TRUE(main.isVisible());
    main.menuConnect->trigger();
    ASSERT_TRUE(t.driver.open);
    t.pedal().ClearRecords();
    main.btnRequest->click();
    EXPECT_EQ(t.pedal().ReceivedBytes(), (std::vector<std::uint8_t>{0x02, 0x00}));
    main.menuDisconnect->trigger();
    EXPECT_FALSE(t.driver.open);
}

} // namespace
} // namespace corvid::testing
