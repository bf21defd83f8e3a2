#include "base/OneInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace corvid::testing {
namespace {

// A later start over the same folder, in a thread of its own as in a process of its own: the
// first, on this thread, answers between events.
bool HandOverFromLaterStart(const QString& folder, const OneInstance::Request& request) {
    std::future<bool> handed = std::async(std::launch::async, [&] {
        const OneInstance later(folder);
        return later.HandOver(request);
    });
    while (handed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return handed.get();
}

// The first start listens; a later one hands over its preset file (any name) or only asks for
// the front, and ends; nobody listening means no hand-over; each folder has its own editor.
TEST(OneInstance, ALaterStartHandsItsRequestToTheFirst) {
    QTemporaryDir folder;
    OneInstance first(folder.path());
    std::vector<OneInstance::Request> taken;
    EXPECT_FALSE(HandOverFromLaterStart(folder.path(), {}));
    ASSERT_TRUE(first.Listen([&taken](const OneInstance::Request& r) { taken.push_back(r); }));

    const std::filesystem::path file = u8"/home/é/Bässe/Growl 2.txt";
    EXPECT_TRUE(HandOverFromLaterStart(folder.path(), {file}));
    EXPECT_TRUE(HandOverFromLaterStart(folder.path(), {}));
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].file, file);
    EXPECT_FALSE(taken[1].file);

    QTemporaryDir other;
    EXPECT_NE(OneInstance(other.path()).Name(), first.Name());
    EXPECT_FALSE(HandOverFromLaterStart(other.path(), {}));
}

#ifndef _WIN32
// An editor that crashed leaves its socket file behind: the next start takes its place.
TEST(OneInstance, ASocketLeftByACrashDoesNotBlockAStart) {
    QTemporaryDir folder;
    OneInstance start(folder.path());
    QFile stale(QDir::temp().filePath(start.Name()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    std::vector<OneInstance::Request> taken;
    ASSERT_TRUE(start.Listen([&taken](const OneInstance::Request& r) { taken.push_back(r); }));
    EXPECT_TRUE(HandOverFromLaterStart(folder.path(), {}));
    EXPECT_EQ(taken.size(), 1u);

    // A folder in the socket's place cannot be replaced: no socket, and a later start finds none.
    QTemporaryDir blocked;
    OneInstance cannot(blocked.path());
    ASSERT_TRUE(QDir::temp().mkpath(cannot.Name() + "/inside"));
    EXPECT_FALSE(cannot.Listen([](const OneInstance::Request&) {}));
    EXPECT_FALSE(HandOverFromLaterStart(blocked.path(), {}));
    QDir(QDir::temp().filePath(cannot.Name())).removeRecursively();
}
#endif

} // namespace
} // namespace corvid::testing
