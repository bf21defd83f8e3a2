/*
 * Runs the screenshot tool as a separate process in its compare mode and checks its exit code, its
 * summary on standard output and its per-picture lines on standard error. Compare starts the tool,
 * waits for it and returns all three. The test builds two identical runs of two pictures and then
 * changes the second run step by step, each step on top of the last: one altered pixel, then a
 * removed picture. It ends with a comparison against an empty folder.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvid::testing {
namespace {

struct Compared {
    int exitCode = -1;
    QString out;
    QString err;
};

Compared Compare(const QString& first, const QString& second) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool load and compare images with no display, as on a
    // headless test machine.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    tool.start(CORVID_SCREENSHOTS, {"--compare", first, second});
    tool.waitForFinished(30000);
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}

// Two runs of the gallery are compared pixel for pixel: the same pictures pass; one pixel
// that moved, a picture missing from the other run, or nothing at all to compare fails, and
// the window is named.
TEST(Screenshots, TwoRunsAreComparedPixelForPixel) {
    QTemporaryDir first;
    QTemporaryDir second;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    for (const QTemporaryDir* run : {&first, &second}) {
        ASSERT_TRUE(QDir(run->path()).mkpath("look-1"));
        ASSERT_TRUE(picture.save(run->filePath("look-1/main.png")));
        ASSERT_TRUE(picture.save(run->filePath("look-1/history.png")));
    }
    Compared same = Compare(first.path(), second.path());
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_EQ(same.out, "2 pictures compared, 0 differ\n");

    // Only the second run's main.png is rewritten, so exactly one of the two pictures differs, and
    // by a single pixel.
    picture.setPixelColor(3, 2, Qt::white);
    ASSERT_TRUE(picture.save(second.filePath("look-1/main.png")));
    Compared moved = Compare(first.path(), second.path());
    EXPECT_EQ(moved.exitCode, 1);
    EXPECT_TRUE(moved.err.contains("look-1/main.png: 1 pixels differ\n"))
        << moved.err.toStdString();
    EXPECT_EQ(moved.out, "2 pictures compared, 1 differ\n");

    ASSERT_TRUE(QFile::remove(second.filePath("look-1/history.png")));
    EXPECT_TRUE(Compare(first.path(), second.path())
                    .err.contains("look-1/history.png: not the same size in both runs"));
    QTemporaryDir empty;
    EXPECT_EQ(Compare(empty.path(), second.path()).exitCode, 1);
}

} // namespace
} // namespace corvid::testing
