/*
 * Tests drive the editor's firmware upgrade against the emulated pedal while it runs its
 * bootloader, then check the flash contents, the bytes the pedal received, the dialog messages,
 * the log lines and the state of the windows. The fixture puts the pedal in its bootloader and
 * turns on upgrade mode before Connect, so every fixture test starts already synchronised. A full
 * run chooses an image, clicks Upgrade and ends with Go and a version request. Other tests cut
 * images into blocks, refuse an image that is too large or unnamed, inject a refusal at each step,
 * and fail a synchronisation with no bootloader present.
 */
#include "firmware/Bootloader.h"
#include "firmware/FirmwareUpgrade.h"
#include "firmware/TformFirmwareUpgrade.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// Reads the image from the Qt resource. A failed open is reported, but the test goes on with an
// empty vector, so the later size checks fail instead of the test crashing.
Bytes ShippedImage() {
    QFile file(":/firmware/FIRMWARE_5");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// Matches a whole line exactly, so a line that only contains the text does not count.
bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The expected values equal an XOR of bytes: 08^00^00^00 = 0x08 and 08^01^FC^00 = 0xF5 for the
// addresses. For data, the second argument (the length minus one) is folded in: 1^2^3^0x02 = 0x02,
// and 5^0x07 = 0x02.
TEST(Bootloader, ChecksumsFollowTheProtocol) {
    EXPECT_EQ(AddressChecksum(0x08000000), 0x08);
    EXPECT_EQ(AddressChecksum(0x0801FC00), 0xF5);
    EXPECT_EQ(DataChecksum({0x01, 0x02, 0x03}, 0x02), 0x02);
    EXPECT_EQ(DataChecksum({0, 0, 0, 0, 0, 0, 0, 5}, 0x07), 0x02);
}

// The stand-in image is a Cortex-M program linked at the flash base.
TEST(Bootloader, TheShippedImageIsACortexMProgram) {
    // 53840 bytes are 210 full 256-byte blocks plus 80 bytes, the figures the upgrade log reports
    // later.
    const Bytes image = ShippedImage();
    ASSERT_EQ(image.size(), 53840u);
    // Reads a little-endian 32-bit word at a byte offset, as the vector table stores it.
    const auto word = [&](std::size_t at) {
        return std::uint32_t{image[at]} | std::uint32_t{image[at + 1]} << 8 |
               std::uint32_t{image[at + 2]} << 16 | std::uint32_t{image[at + 3]} << 24;
    };
    EXPECT_EQ(word(0) & 0xFFFF0000u, 0x20000000u); // stack in RAM
    const std::uint32_t reset = word(4);
    EXPECT_EQ(reset & 0xFFFF0000u, 0x08000000u);
    EXPECT_EQ(reset & 1u, 1u); // Thumb
    // Clearing the Thumb bit and subtracting the flash base turns the handler's address into an
    // offset into the image.
    const std::size_t code = (reset & ~1u) - 0x08000000u;
    EXPECT_EQ(image[code], 0xFE); // b . : the reset handler loops
    EXPECT_EQ(image[code + 1], 0xE7);
}

// An editor over the emulated pedal in its bootloader, connected in upgrade mode.
struct FirmwareTest : ::testing::Test {
    // The callback runs on the emulated pedal before any connection, so the pedal answers as its
    // bootloader from the start.
    TestEditor t{[](TestEditor& e) { e.pedal().state.inBootloader = true; }};
    TformFirmwareUpgrade& window = *t.editor->formFirmwareUpgrade;
    QTemporaryDir files;

    // Upgrade mode must be on before Connect, so that Connect synchronises with the bootloader
    // instead of the pedal's firmware. The assert stops each test if that did not happen.
    void SetUp() override {
        t.main().menuFirmwareUpgradeMode->trigger();
        t.Connect();
        ASSERT_TRUE(t.core().link().Status().upgradeMode);
    }
    // Index 0 is the first listed image; selecting it is what logs the version and name checked in
    // the first test.
    void Choose() { window.cmbFirmwareChoose->setCurrentIndex(0); }
    // Writes a file of exactly size bytes: the shipped image truncated, or padded with 0x5A past
    // its end, so an image of any size begins with real program bytes.
    fs::path ImageFile(const std::string& name, std::size_t size) {
        const fs::path path = fs::path(files.path().toStdString()) / name;
        Bytes image = ShippedImage();
        image.resize(size, 0x5A);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<long>(size));
        return path;
    }
    // Returns the lines logged from index from onward. from is clamped to the log's size, so a
    // position past the end gives an empty tail.
    Lines LogTailFrom(std::size_t from) {
        const Lines lines = t.LogLines();
        return Lines(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end());
    }
};

TEST_F(FirmwareTest, TheWholeRunWritesTheImageAndStartsIt) {
    EXPECT_EQ(t.dialogs.messages,
              Lines{"Connection to bootloader succeeded, ready for firmware upgrade"});
    EXPECT_TRUE(t.main().menuStartFirmwareUpgrade->isEnabled());
    EXPECT_FALSE(t.main().btnRequest->isEnabled());
    EXPECT_FALSE(t.main().btnUpload->isEnabled());
    t.main().menuStartFirmwareUpgrade->trigger();
    ASSERT_TRUE(window.isVisible());
    // The window opens with no image chosen, index -1.
    EXPECT_EQ(window.cmbFirmwareChoose->currentIndex(), -1);
    Choose();
    EXPECT_EQ(LogTailFrom(t.LogLines().size() - 2), (Lines{"Firmware Version: 5", "Firmware_5"}));

    // The completion message comes once the Go was acknowledged: it is the last thing sent.
    std::size_t bytesAtMessage = 0;
    // Records how many bytes the pedal had received when the completion message appeared, so the
    // bytes sent after it can be counted.
    t.dialogs.onMessage = [&](const std::string& text) {
        if (text == FirmwareUpgrade::kComplete) {
            bytesAtMessage = t.pedal().ReceivedBytes().size();
        }
    };
    // With an older version set here, the 05 reported after the run cannot come from the pedal's
    // earlier state.
    t.pedal().state.firmwareVersion = 4;
    // Only pauses taken during this run are searched for the 2-second wait.
    t.clock.pauses.clear();
    window.btnUpgradeFirmware->click();

    const Bytes image = ShippedImage();
    const Bytes& flash = t.pedal().state.flash;
    EXPECT_TRUE(std::equal(image.begin(), image.end(), flash.begin()));
    // Everything between the end of the image and offset 0x1FC00 (130048 bytes) stays erased as
    // 0xFF.
    EXPECT_TRUE(std::all_of(flash.begin() + static_cast<long>(image.size()),
                            flash.begin() + 0x1FC00, [](std::uint8_t b) { return b == 0xFF; }));
    // The version record is 8 bytes at 0x0801FC00, with the version in its last byte.
    EXPECT_EQ(Bytes(flash.begin() + 0x1FC00, flash.begin() + 0x1FC08),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 5}));
    // Then the restarted pedal is asked what it runs.
    EXPECT_EQ(t.dialogs.messages.end()[-2], FirmwareUpgrade::kComplete);
    EXPECT_EQ(t.dialogs.messages.back(), "Firmware 05 is running");
    const Bytes& sent = t.pedal().ReceivedBytes();
    // Exactly two bytes follow the completion message.
    EXPECT_EQ(bytesAtMessage + 2, sent.size());
    // The last nine bytes are Go (0x21 with its complement 0xDE), then the address 0x08000000 with
    // its checksum 0x08, then 02 00, the request that asks the restarted pedal for its version.
    EXPECT_EQ(Bytes(sent.end() - 9, sent.end()),
              (Bytes{0x21, 0xDE, 0x08, 0x00, 0x00, 0x00, 0x08, 0x02, 0x00}));
    // 2 s before the message; the bar shows every block written.
    EXPECT_NE(std::find(t.clock.pauses.begin(), t.clock.pauses.end(), 2000), t.clock.pauses.end());
    // 211 blocks are the 210 full blocks plus the 80-byte tail.
    EXPECT_EQ(window.ProgressBar1->maximum(), 211);
    EXPECT_EQ(window.ProgressBar1->value(), 211);
    // On the fast path every block is read back before Go.
    EXPECT_EQ(window.ProgressBar1->text(), "checked 211 of 211");
    EXPECT_TRUE(Contains(t.LogLines(), "verified: 211 blocks"));
    EXPECT_FALSE(window.isVisible());
    // Another image may be flashed without restarting the editor.
    EXPECT_TRUE(window.btnUpgradeFirmware->isEnabled());
    // After a completed run the editor leaves upgrade mode and enables the pedal commands again.
    EXPECT_FALSE(t.main().menuFirmwareUpgradeMode->isChecked());
    EXPECT_FALSE(t.modules().communication.firmwareUpgradeMode);
    ASSERT_TRUE(t.main().btnRequest->isEnabled());
    EXPECT_TRUE(t.main().btnUpload->isEnabled());

    const Lines log = t.LogLines();
    EXPECT_TRUE(Contains(log, "Firmware num of bytes: 53840"));
    // 53840 / 256 gives 210 full chunks, with 53840 - 210*256 = 80 bytes left. That last block is
    // number 210, at 0x08000000 + 210*256 = 0x0800D200, and its length byte is 0x4F = 80 - 1.
    EXPECT_TRUE(Contains(log, "num of chunks: 210"));
    EXPECT_TRUE(Contains(log, "num of bytes last chunk: 80"));
    EXPECT_TRUE(Contains(log, "chunk 210 size: 80"));
    EXPECT_TRUE(Contains(log, "Address: 0800D200"));
    EXPECT_TRUE(Contains(log, "N_byte: 4F"));
    EXPECT_TRUE(Contains(log, "Address: 0801FC00"));
    // The version record's address has the checksum 0xF5 traced in the first test.
    EXPECT_TRUE(Contains(log, "address checksum: F5"));

    // The new firmware runs and reports its version.
    t.main().btnRequest->click();
    EXPECT_EQ(t.main().lblFirmwareVersion->text(), "Firmware Version: 05");
}

TEST_F(FirmwareTest, ImagesAreCutIntoBlocksAndTooLargeOnesRefused) {
    struct Case {
        std::size_t size;
        int blocks;
        std::string lastChunkLine;
    };
    // 768 = 3*256 logs a last chunk of 0 yet counts three full blocks. 600 = 2*256 + 88. 130048 =
    // 508*256 exactly fills the flash below the version record.
    const std::vector<Case> cases = {
        {768, 3, "num of bytes last chunk: 0"},
        {600, 3, "num of bytes last chunk: 88"},
        {130048, 508, "num of bytes last chunk: 0"},
    };
    FirmwareUpgrade& firmware = t.modules().firmware;
    for (const Case& c : cases) {
        ASSERT_TRUE(firmware.LoadFirmwareImage(ImageFile("image_5.bin", c.size))) << c.size;
        const std::size_t from = t.LogLines().size();
        firmware.SplitFirmwareImage();
        EXPECT_EQ(firmware.chunkCount, c.blocks) << c.size;
        EXPECT_TRUE(Contains(LogTailFrom(from), c.lastChunkLine)) << c.size;
        // The last block holds the remainder, or 256 bytes when the size is a multiple of 256.
        EXPECT_EQ(firmware.chunkData.back().size(), c.size % 256 == 0 ? 256 : c.size % 256);
    }
    // Block 1 starts at image offset 256.
    EXPECT_EQ(firmware.chunkData[1].front(), ShippedImage()[256]);

    t.pedal().ClearRecords();
    firmware.FirmwareSelect("huge_5");
    // 130049 is one byte over the limit, so the image is refused with a message before any byte
    // reaches the pedal, and the button stays usable.
    EXPECT_FALSE(firmware.UpgradeFirmware(ImageFile("huge_5.bin", 130049)));
    EXPECT_EQ(t.dialogs.messages.back(),
              "Firmware image too large: 130049 bytes, the flash holds 130048 below the version "
              "record");
    EXPECT_TRUE(t.pedal().ReceivedBytes().empty());
    EXPECT_TRUE(window.btnUpgradeFirmware->isEnabled());
}

TEST_F(FirmwareTest, ANameWithoutAVersionDigitKeepsTheVersion) {
    FirmwareUpgrade& firmware = t.modules().firmware;
    firmware.FirmwareSelect("Firmware_5");
    // The text after the underscore is not a number, so a message is shown. The name still
    // changes, but the version keeps the 5 from the previous choice.
    firmware.FirmwareSelect("Firmware_X");
    EXPECT_EQ(t.dialogs.messages.back(), "'X' is not a valid integer value");
    EXPECT_EQ(firmware.firmwareResourceName, "Firmware_X");
    EXPECT_EQ(firmware.firmwareVersion, 5);
    // Without a chosen image the run stops before sending anything.
    t.pedal().ClearRecords();
    // The name matches no resource, so the run stops with a message and sends nothing.
    window.btnUpgradeFirmware->click();
    EXPECT_EQ(t.dialogs.messages.back(), "Resource Firmware_X not found");
    EXPECT_TRUE(t.pedal().ReceivedBytes().empty());
}

// A refused step ends the run there; reconnecting (a second synchronisation) and running again
// completes it.
TEST_F(FirmwareTest, ARefusedStepStopsTheRunAndASecondRunCompletes) {
    struct Case {
        std::function<void(EmulatedPedal::State&)> fault;
        std::string message;
    };
    // nackAtWrite counts writes from 0. Writes 0 to 210 are the image blocks, each at 0x08000000 +
    // n*256 (block 7 is at 0x08000700), and write 211 is the version record.
    const std::vector<Case> cases = {
        {[](auto& s) { s.nackErase = true; }, "global erase: NACK"},
        {[](auto& s) { s.nackAtWrite = 0; }, "block 0 of 211 at 0x08000000: NACK"},
        {[](auto& s) { s.nackAtWrite = 7; }, "block 7 of 211 at 0x08000700: NACK"},
        {[](auto& s) { s.nackAtWrite = 210; }, "block 210 of 211 at 0x0800D200: NACK"},
        {[](auto& s) { s.nackAtWrite = 211; }, "version record at 0x0801FC00: NACK"},
        {[](auto& s) { s.silentBootloader = true; }, "Get ID: no reply"},
        // The block's own reply (the 6th, after Get ID's and the erase's) is neither ACK nor NACK.
        {[](auto& s) { s.wrongReplyAt = 5; }, "block 0 of 211 at 0x08000000: 42"},
    };
    // The window is opened and the image chosen once; every run below reuses them.
    t.main().menuStartFirmwareUpgrade->trigger();
    Choose();
    for (const Case& c : cases) {
        // Every refusal is met on the fast path (8E1, a step's bytes in one write).
        EXPECT_EQ(t.modules().bootloader.path, BootloaderPath::Fast) << c.message;
        EmulatedPedal::State& pedal = t.pedal().state;
        c.fault(pedal);
        t.pedal().ClearRecords();
        window.btnUpgradeFirmware->click();
        EXPECT_TRUE(Contains(t.dialogs.messages, "Firmware upgrade failed: " + c.message));
        // Once the erase has begun, the way back is said too; a first block refused is
        // explained.
        EXPECT_EQ(t.dialogs.messages.back() == FirmwareUpgrade::kUnfinished,
                  c.message != "Get ID: no reply")
            << c.message;
        EXPECT_EQ(Contains(t.dialogs.messages, FirmwareUpgrade::kWriteProtected),
                  c.message == "block 0 of 211 at 0x08000000: NACK")
            << c.message;
        t.dialogs.messages.clear();
        EXPECT_FALSE(Contains(t.dialogs.messages, FirmwareUpgrade::kComplete)) << c.message;
        const Bytes& sent = t.pedal().ReceivedBytes();
        // No Go byte (0x21) appears among the last seven bytes sent. The min keeps the start of
        // the range inside a short record.
        EXPECT_EQ(std::find(sent.end() - std::min<long>(7, static_cast<long>(sent.size())),
                            sent.end(), 0x21),
                  sent.end())
            << c.message; // no Go
        // A failed run leaves upgrade mode on, the window open and the pedal in its bootloader, so
        // the user can try again.
        EXPECT_TRUE(t.modules().communication.firmwareUpgradeMode) << c.message;
        EXPECT_TRUE(window.btnUpgradeFirmware->isEnabled()) << c.message;
        EXPECT_TRUE(window.isVisible()) << c.message;
        EXPECT_TRUE(pedal.inBootloader) << c.message;

        // Setting false and -1 clears every fault before the next case.
        pedal.nackErase = false;
        pedal.nackAtWrite = -1;
        pedal.silentBootloader = false;
        pedal.wrongReplyAt = -1;
        // Disconnect and Connect synchronise again. The bootloader, already synchronised, answers
        // the second 7F 7F with a NACK, which is logged, and the connection still succeeds.
        t.main().menuDisconnect->trigger();
        t.Connect();
        EXPECT_EQ(t.dialogs.messages.back(),
                  "Connection to bootloader succeeded, ready for firmware upgrade")
            << c.message;
    }
    EXPECT_TRUE(Contains(t.LogLines(), "bootloader was already synchronised (NACK to 7F 7F)"));
    // With every fault cleared, this run completes and the pedal leaves its bootloader.
    window.btnUpgradeFirmware->click();
    EXPECT_EQ(t.dialogs.messages.back(), "Firmware 05 is running");
    EXPECT_FALSE(t.pedal().state.inBootloader);
}

// Without the bootloader flag the pedal never answers the synchronisation, although the port
// itself opens.
TEST(FirmwareSync, APedalWithoutItsBootloaderFailsTheSynchronisation) {
    TestEditor t;
    t.main().menuFirmwareUpgradeMode->trigger();
    t.Connect();
    EXPECT_EQ(t.dialogs.messages.back(), "Connection to bootloader failed");
    EXPECT_FALSE(t.main().menuStartFirmwareUpgrade->isEnabled());
    // The open succeeded: the pedal commands are there as after any Connect.
    EXPECT_TRUE(t.main().btnRequest->isEnabled());
    // 0x7F, a second 0x7F after a second of silence, and nothing else.
    EXPECT_EQ(t.pedal().ReceivedBytes(), (Bytes{0x7F, 0x7F}));
}

} // namespace
} // namespace corvid::testing
