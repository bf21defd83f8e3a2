/*
 * Tests the developer console against the emulated pedal: EEPROM erase, read and raw writes, the
 * filter coefficient calculator with its note picker and plot, and impulse-response conversion,
 * WAV parsing and the Load IR menu. ConsoleTest connects a TestEditor, then clears the pedal's
 * records and the console's log, so Sent and LogLines see only what each test does. Wav builds a
 * WAV file byte by byte and can insert chunks before "fmt "; the parsing tests then change its
 * bytes at fixed offsets.
 */
#include "devtools/CoefficientCalculator.h"
#include "devtools/ImpulseResponse.h"
#include "devtools/TformFilterResponse.h"
#include "link/HexMessage.h"
#include "support/Fixtures.h"
#include "tunings/Tunings.h"
#include "widgets/ResponseView.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// A connected editor with the console's tools in reach.
struct ConsoleTest : ::testing::Test {
    // t must stay declared before console, because members are initialised in declaration order
    // and console is taken from t.
    TestEditor t;
    TformPrint& console = t.console();

    // Connecting comes before the records are cleared, so the traffic of the connection itself
    // never shows up in Sent.
    void SetUp() override {
        t.Connect();
        t.pedal().ClearRecords();
        console.btnClearClick();
    }
    // The pedal's records are not cleared here, so a second call also returns the messages seen by
    // the first.
    std::vector<Bytes> Sent() {
        std::vector<Bytes> sent;
        for (const EmulatedPedal::Message& m : t.pedal().Messages(t.clock.NowMs())) {
            sent.push_back(m.bytes);
        }
        return sent;
    }
    // Erase and read both take their range from these two fields.
    void Range(const char* start, const char* end) {
        console.edtStartAddress->setText(start);
        console.edtEndAddress->setText(end);
    }
};

TEST_F(ConsoleTest, EraseAsksFirstAndSendsTheRange) {
    // The first question is declined and nothing is sent; the second is accepted.
    t.dialogs.answers = {false, true};
    console.btnEraseEeprom->click();
    EXPECT_TRUE(Sent().empty());
    t.pedal().state.eeprom[5] = 0x42;
    console.btnEraseEeprom->click();
    // With the default range, 16383 is 0x3FFF, so the erase goes out as 0B, a 16-bit start of 00
    // 00 and a 16-bit end of 3F FF.
    EXPECT_EQ(t.dialogs.questions, Lines(2, "Erase EEPROM addresses 0 to 16383?"));
    EXPECT_EQ(t.LogLines(), (Lines{"5", "0B00003FFF"}));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0B, 0x00, 0x00, 0x3F, 0xFF}}));
    // Erasing leaves the pedal's byte at 0xFF, whatever it held before.
    EXPECT_EQ(t.pedal().state.eeprom[5], 0xFF);
    EXPECT_EQ(t.clock.pauses.back(), 100);
}

TEST_F(ConsoleTest, ReadLabelsTheLinesByAddressThenByIndexAgain) {
    // Each address a gets the value a - 250, so addresses 256 to 259 hold 06 to 09.
    for (std::size_t a = 256; a <= 259; ++a) {
        t.pedal().state.eeprom[a] = static_cast<std::uint8_t>(a - 250);
    }
    Range("256", "259");
    console.btnReadEEPROM->click();
    // The range 256 to 259 is sent as 01 00 and 01 03.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0C, 0x01, 0x00, 0x01, 0x03}}));
    EXPECT_EQ(t.LogLines(), (Lines{"5", "0C01000103", "num of bytes received: 4", "256:    06",
                                   "257:    07", "258:    08", "259:    09"}));
    EXPECT_EQ(console.lblReadProgress->text(), "4/4");
    // The flag is off again after the read, so the next Request reply is labelled by index from 0;
    // "0:    05" is its first byte.
    EXPECT_FALSE(t.modules().communication.replyLogWithAddress);
    t.main().btnRequest->click();
    const Lines log = t.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "0:    05"), log.end());
}

// Counts the times a label's tooltip is set: the read's progress sets it at every report.
struct ToolTipChanges : QObject {
    // Returning false lets the label still handle every event it gets.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::ToolTipChange ? 1 : 0;
        return false;
    }
    int count = 0;
};

// The whole EEPROM arrives in many pieces; all of it, in order, nothing stale. The count of
// values received is shown as they come, not only at the end.
TEST_F(ConsoleTest, AFullDumpArrivesWhole) {
    ToolTipChanges reports;
    console.lblReadProgress->installEventFilter(&reports);
    for (std::size_t a = 0; a < t.pedal().state.eeprom.size(); ++a) {
        // Each value a*7 + a/256 is cut to one byte; the a/256 term makes every 256-byte block
        // differ, so a block read at the wrong place would not match.
        t.pedal().state.eeprom[a] = static_cast<std::uint8_t>(a * 7 + a / 256);
    }
    // The stale line "99" is queued before the read; a dump equal to the EEPROM shows it was
    // dropped and not taken as data.
    t.pedal().Send({'9', '9', '\r', '\n'}, t.clock.NowMs()); // left over from before
    EXPECT_TRUE(t.modules().eeprom.ReadEeprom("0", "16383"));
    const Bytes& dump = t.modules().eeprom.dump;
    EXPECT_EQ(dump, t.pedal().state.eeprom);
    EXPECT_EQ(t.LogLines().back(), "16383:    " + HexField(dump.back(), 2));
    EXPECT_EQ(console.lblReadProgress->text(), "16384/16384");
    EXPECT_GT(reports.count, 10);
    EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST_F(ConsoleTest, AShortDumpIsReportedWithItsCount) {
    // Each value takes five bytes of the reply, so cutting it after 20 bytes leaves 4 of the ten
    // values in the range 0 to 9.
    t.pedal().InjectFault(EmulatedPedal::Fault::ShortReply, 5 * 4); // four values' bytes
    EXPECT_FALSE(t.modules().eeprom.ReadEeprom("0", "9"));
    EXPECT_EQ(t.dialogs.messages, Lines{"Incomplete EEPROM read: 4 of 10 values"});
}

TEST_F(ConsoleTest, BadRangesAreRefusedAndNothingIsSent) {
    struct Case {
        const char* start;
        const char* end;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"70000", "70001", "Start address must be a whole number from 0 to 65535: 70000"},
        {"0", "65536", "End address must be a whole number from 0 to 65535: 65536"},
        {"-1", "3", "Start address must be a whole number from 0 to 65535: -1"},
        {"x", "3", "Start address must be a whole number from 0 to 65535: x"},
        {"", "3", "Start address must be a whole number from 0 to 65535: "},
        {"300", "200", "Start address 300 is after end address 200"},
    };
    // Each case clicks both erase and read, so its message is shown twice; no question is ever
    // asked and nothing is sent.
    for (const Case& c : cases) {
        Range(c.start, c.end);
        console.btnEraseEeprom->click();
        console.btnReadEEPROM->click();
        EXPECT_EQ(t.dialogs.messages, Lines(2, c.message)) << c.start;
        t.dialogs.messages.clear();
    }
    EXPECT_TRUE(t.dialogs.questions.empty());
    EXPECT_TRUE(Sent().empty());
    // The last accepted values at the edge.
    Range("65535", "65535");
    // 65535 is accepted for both ends and is sent as FF FF twice.
    console.btnEraseEeprom->click();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0B, 0xFF, 0xFF, 0xFF, 0xFF}}));
}

TEST_F(ConsoleTest, TheRawWriteSendsOnlyAWholeMessage) {
    // The message is 01, then the address 0010, then the data 0000FFFF: seven bytes.
    console.edtAddress->setText("0010");
    console.edtData->setText("0000FFFF");
    console.btnSend->click();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x00, 0x10, 0x00, 0x00, 0xFF, 0xFF}}));
    EXPECT_EQ(t.LogLines(), Lines{"0100100000FFFF"});
    // The second pair joins to the same fourteen digits as the accepted message and is still
    // refused, so each field's own length counts, not the total.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"addr", "data"}, {"00100", "000FFFF"}, {"001", "0000FFFF"}, {"0010", "0000FFFG"}};
    t.pedal().ClearRecords();
    for (const auto& [address, data] : bad) {
        console.edtAddress->setText(address);
        console.edtData->setText(data);
        console.btnSend->click();
        const std::string refused =
            "Not a valid hexadecimal message: 01" + std::string(address) + data;
        EXPECT_EQ(t.dialogs.messages.back(), refused);
        // A refused message is both shown in a dialog and written to the log.
        EXPECT_EQ(t.LogLines().back(), refused); // logged like every refused message
    }
    EXPECT_TRUE(Sent().empty());
}

// The calculator's printed lines, exactly.
TEST(Calculator, PrintsTheTableOfTheChosenFilter) {
    RecordingLog log;
    ScriptedDialogs dialogs;
    CoefficientCalculator calculator(log, dialogs);
    // Note 0 is A1 at 55 Hz; with the default Q 11 and gain -6 the table is named A1_6db_cut_Q11,
    // and its 20 bytes are printed four to a line.
    calculator.ChooseNote(0);
    ASSERT_TRUE(calculator.ComputeCoefficients());
    EXPECT_DOUBLE_EQ(calculator.noteFrequency, 55.0);
    EXPECT_EQ(log.lines,
              (Lines{"A1_6db_cut_Q11 : array[0..19] of string =", "('00', '7F', 'F8', '73', ",
                     "'FF', '00', '1F', 'FA', ", "'00', '7F', 'E9', '46', ",
                     "'00', 'FF', 'E0', '06', ", "'FF', '80', '1E', '48');"}));

    // D#2 with the tuning tables' first group: table 1, byte for byte.
    log.lines.clear();
    calculator.ChooseNote(6);
    ASSERT_TRUE(calculator.ComputeCoefficients());
    std::string printed;
    for (std::size_t i = 1; i < log.lines.size(); ++i) {
        for (char c : log.lines[i]) {
            printed += std::isxdigit(static_cast<unsigned char>(c)) != 0 ? std::string(1, c) : "";
        }
    }
    // D#2 is table 1's note: its published row.
    EXPECT_EQ(printed, "007FF552FF002E35007FDFDD00FFD1CBFF802AD0");

    log.lines.clear();
    // Note 12 is A2. SetQ and SetGain each print their own line, so the table's name is the third
    // line here; after SetGain("6") alone it is the second.
    calculator.ChooseNote(12);
    ASSERT_TRUE(calculator.SetQ("1.41"));
    ASSERT_TRUE(calculator.SetGain("0"));
    ASSERT_TRUE(calculator.ComputeCoefficients());
    EXPECT_EQ(log.lines,
              (Lines{"Q: 1.41", "boost: 0",
                     "A2_0db_boost_Q1.41 : array[0..19] of string =", "('00', '80', '00', '00', ",
                     "'FF', '01', '53', 'AD', ", "'00', '7E', 'B3', '15', ",
                     "'00', 'FE', 'AC', '53', ", "'FF', '81', '4C', 'EB');"}));
    log.lines.clear();
    ASSERT_TRUE(calculator.SetGain("6"));
    ASSERT_TRUE(calculator.ComputeCoefficients());
    EXPECT_EQ(log.lines[1], "A2_6db_boost_Q1.41 : array[0..19] of string =");
}

// The note picker counts octaves from C, as musicians do: the last B of an octave and the C
// after it differ by one, at the first octave and the last.
TEST(Calculator, NoteNamesChangeOctaveAtC) {
    // Index 0 is A1, so the third step up, index 3, is the first C, C2; the last of the 48 names,
    // G#5, is at index 47.
    const std::array<std::string, notePickerCount> notes = NotePickerNames();
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {0, "A1"},  {2, "B1"},  {3, "C2"},  {11, "G#2"}, {12, "A2"},
        {14, "B2"}, {15, "C3"}, {38, "B4"}, {39, "C5"},  {notePickerCount - 1, "G#5"},
    };
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(notes.at(index), name) << index;
    }
}

TEST(Calculator, RefusesWhatItCannotCompute) {
    RecordingLog log;
    ScriptedDialogs dialogs;
    CoefficientCalculator calculator(log, dialogs);
    // Text that does not parse is refused by SetQ and filterQ stays 11. "0" and "-2" are accepted
    // by SetQ and refused only by ComputeCoefficients, which then logs nothing.
    EXPECT_FALSE(calculator.SetQ("1.4x"));
    EXPECT_EQ(dialogs.messages.back(), "'1.4x' is not a valid floating point value");
    EXPECT_EQ(calculator.filterQ, 11.0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "Cannot compute the filter: Q must be greater than 0: 0"},
        {"-2", "Cannot compute the filter: Q must be greater than 0: -2"},
    };
    for (const auto& [q, message] : cases) {
        ASSERT_TRUE(calculator.SetQ(q));
        log.lines.clear();
        EXPECT_FALSE(calculator.ComputeCoefficients());
        EXPECT_EQ(dialogs.messages.back(), message);
        EXPECT_TRUE(log.lines.empty());
    }
    ASSERT_TRUE(calculator.SetQ("11"));
    // A gain of 1000 dB gives coefficients too large for 32 bits, so the computation is refused.
    ASSERT_TRUE(calculator.SetGain("1000"));
    log.lines.clear();
    EXPECT_FALSE(calculator.ComputeCoefficients());
    EXPECT_EQ(dialogs.messages.back(),
              "Cannot compute the filter: the filter cannot be held in 32 bits with gain 1000 dB "
              "and Q 11");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ConsoleTest, TheCalculatorFieldsShowWhatIsInEffect) {
    // The fields start at the calculator's defaults: Q 11 and -6 dB.
    EXPECT_EQ(console.edtQ->text(), "11");
    EXPECT_EQ(console.edtBoost->text(), "-6");
    EXPECT_EQ(console.cmbNotePicker->count(), 48);
    EXPECT_EQ(console.cmbNotePicker->itemText(12), "A2");
    EXPECT_EQ(console.cmbNotePicker->itemText(47), "G#5");
    console.btnGetNoteFrequency->click();
    EXPECT_EQ(t.LogLines().front(), "A1_6db_cut_Q11 : array[0..19] of string =");
    // The filter is plotted beside the table, its note marked.
    ASSERT_TRUE(console.formFilterResponse->isVisible());
    const QChart* chart = console.formFilterResponse->chartView->Chart();
    EXPECT_EQ(chart->title(), "A1, Q 11, -6 dB");
    EXPECT_EQ(chart->series().size(), 2);
    EXPECT_EQ(chart->series().back()->name(), "A1");
}

// A canonical mono 24-bit WAV: the RIFF header, "fmt " and "data".
std::string Wav(const std::string& samples, int bits = 24, const std::string& before = "") {
    // Both helpers write the value little-endian, as WAV headers need.
    const auto le32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    const auto le16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    // The fmt chunk holds: size 16, PCM format 1, one channel, 48000 Hz, a byte rate of 48000 * 3
    // = 144000 and a block size of 3 for 24 bits, then the bit depth.
    const std::string fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(48000) +
                            le32(48000 * bits / 8) + le16(static_cast<std::uint16_t>(bits / 8)) +
                            le16(static_cast<std::uint16_t>(bits));
    const std::string data = "data" + le32(static_cast<std::uint32_t>(samples.size())) + samples;
    const std::string body = "WAVE" + before + fmt + data;
    // The RIFF size counts everything after its own field: "WAVE" and all the chunks.
    return "RIFF" + le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(ImpulseResponse, SamplesBecomeSignExtendedWords) {
    RecordingLog log;
    // Each 24-bit little-endian sample becomes a sign-extended 32-bit word, so 00 00 80 becomes
    // FF800000 and FF FF 7F becomes 007FFFFF. For 32-bit input only the top three bytes, 84 33 22,
    // are kept. A 16-bit sample gives nothing, and each word is also logged.
    EXPECT_EQ(ConvertIRSamples("000080FFFF7F", 24, 2, log), "FF800000007FFFFF");
    EXPECT_EQ(ConvertIRSamples("11223384", 32, 1, log), "FF843322");
    EXPECT_EQ(ConvertIRSamples("0000", 16, 1, log), "");
    EXPECT_EQ(log.lines, (Lines{"FF800000", "007FFFFF", "FF843322"}));

    const IrAlgorithm& plain = *FindIrAlgorithm("Plain Hollow Box");
    const std::string image(9000, 'A');
    const std::string words(912 * 8, 'B');
    // 912 words of 8 hex characters make 7296 characters, written from offset 460 up to 7756; the
    // image's size does not change.
    const std::string spliced = SpliceImpulseResponse(image, words, plain);
    EXPECT_EQ(spliced.size(), image.size());
    EXPECT_EQ(spliced.substr(0, 460), image.substr(0, 460));
    EXPECT_EQ(spliced.substr(460, 7296), words); // characters 461-7756
    EXPECT_EQ(spliced.substr(7756), image.substr(7756));
}

TEST(ImpulseResponse, OnlyAWavFileIsRead) {
    std::string reason;
    // Twelve bytes are four 24-bit samples; the data starts at 44, after 12 bytes of RIFF header,
    // 24 of fmt chunk and 8 of data header.
    const std::string good = Wav(std::string(12, '\x01'));
    const std::optional<WavFile> wav = ParseWav(good, reason);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->bitsPerSample, 24);
    EXPECT_EQ(wav->dataOffset, 44u);
    // The 12-byte LIST chunk, 8 of header and 4 of body, moves the data to offset 56.
    const std::string listed =
        Wav(std::string(12, '\x01'), 24, "LIST" + std::string("\x04\0\0\0", 4) + "INFO");
    ASSERT_TRUE(ParseWav(listed, reason));
    EXPECT_EQ(ParseWav(listed, reason)->dataOffset, 56u);

    std::string noFormat = good;
    // Offset 12 holds the "fmt " id; once it is renamed, the data chunk is reached before any
    // format.
    noFormat.replace(12, 4, "junk");
    std::string pastEnd = good;
    // Offset 40 is the low byte of the data chunk's size, so the size becomes 127 where only 12
    // bytes follow.
    pastEnd[40] = '\x7F'; // the data chunk claims more than there is
    // An odd-sized chunk and its pad byte before "fmt ".
    const std::string padded =
        Wav(std::string(12, '\x01'), 24, "junk" + std::string("\x03\0\0\0", 4) + "abc" + '\0');
    // The 3-byte chunk is followed by one pad byte, 12 bytes in all, so the data again starts at
    // 56.
    ASSERT_TRUE(ParseWav(padded, reason)) << reason;
    EXPECT_EQ(ParseWav(padded, reason)->dataOffset, 56u);
    // Sizes 13 to 20 each claim more than the 12 bytes there; even one byte too many is refused.
    for (char more = 1; more <= 8; ++more) {
        std::string claims = good;
        claims[40] = static_cast<char>(12 + more);
        EXPECT_FALSE(ParseWav(claims, reason)) << int{more};
    }
    // Cutting the file at 40 bytes leaves the "data" id without its size.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {good.substr(0, 10), "it does not begin with RIFF and WAVE"},
        {"RIFX" + good.substr(4), "it does not begin with RIFF and WAVE"},
        {good.substr(0, 40), "there is no \"data\" chunk"},
        {pastEnd, "the \"data\" chunk's size (127) runs past the end of the file"},
        {noFormat, "the \"data\" chunk comes before the \"fmt \" chunk"},
    };
    for (const auto& [file, why] : bad) {
        EXPECT_FALSE(ParseWav(file, reason)) << why;
        EXPECT_EQ(reason, why);
    }
}

TEST(ImpulseResponse, LoadIRIsThereOnceTheConsoleWasOpened) {
    TestEditor t;
    EXPECT_FALSE(t.main().menuLoadIR->isVisible());
    // Ctrl+Shift+P opens the console, and only after that is Load IR shown.
    QTest::keyClick(&t.main(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(t.main().menuLoadIR->isVisible());
    EXPECT_TRUE(t.main().menuLoadIR->isEnabled());

    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "box.wav";
    std::string samples;
    // Each 00 00 80 sample converts to FF800000; 912 samples are exactly what Plain Hollow Box
    // takes.
    for (int i = 0; i < 912; ++i) {
        samples += std::string("\x00\x00\x80", 3);
    }
    std::ofstream(file, std::ios::binary)
        << Wav(samples, 24, "LIST" + std::string("\x04\0\0\0", 4) + "INFO");
    t.modules().algorithms.selectedEffectName = "Plain Hollow Box";
    t.dialogs.fileNames.push_back(file);
    t.main().menuLoadIR->trigger();
    EXPECT_EQ(t.dialogs.fileDialogs.back().filter, "Wave Files (*.wav)");
    const Lines log = t.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Subchunk ID: LIST"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Sample_Rate: 48000"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Bits_per_sample: 24"), log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "FF800000"), 912);
    // The known algorithm's image is not carried: the splice ends there, shown.
    EXPECT_EQ(t.dialogs.messages.back(), "Resource Plain_Hollow_Box not found");

    // A broken file changes nothing.
    const std::string before = t.modules().impulseResponse.irData;
    // A file holding only "RIFF" fails parsing, and irData stays as it was.
    std::ofstream(file, std::ios::binary) << "RIFF";
    t.dialogs.fileNames.push_back(file);
    t.main().menuLoadIR->trigger();
    EXPECT_EQ(t.dialogs.messages.back(),
              "Not a valid WAV file: it does not begin with RIFF and WAVE");
    EXPECT_EQ(t.modules().impulseResponse.irData, before);

    // Too few samples for the algorithm's space: refused, nothing spliced.
    std::ofstream(file, std::ios::binary) << Wav(samples.substr(0, 300 * 3));
    // 300 samples are fewer than the 912 needed, so nothing is spliced and irAlgorithmText stays
    // empty.
    t.dialogs.fileNames.push_back(file);
    t.main().menuLoadIR->trigger();
    EXPECT_EQ(t.dialogs.messages.back(),
              "Too few samples: the file has 300, Plain Hollow Box takes 912");
    EXPECT_EQ(t.modules().impulseResponse.irData, before);
    EXPECT_TRUE(t.modules().impulseResponse.irAlgorithmText.empty());
}

TEST(ImpulseResponse, TheEditorsOwnAlgorithmConvertsNothing) {
    TestEditor t;
    QListWidget* list = t.main().lstEffects;
    // Emitting itemClicked runs the list's click handler, which is how the selection takes effect.
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "ir.wav";
    // 30 bytes are ten 24-bit samples; with the 44-byte header the file's size is 74.
    std::ofstream(file, std::ios::binary) << Wav(std::string(30, '\x10'));
    ASSERT_TRUE(t.modules().impulseResponse.LoadFile(file, "Corvid MK3 0008"));
    const Lines log = t.LogLines();
    // The editor's own algorithm converts no samples, so both irdata lines are logged empty.
    EXPECT_NE(std::find(log.begin(), log.end(), "irdata: "), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "irdata swapped endianess: "), log.end());
    EXPECT_EQ(t.dialogs.messages.back(),
              "Selected file data:\r\nName: ir.wav\r\nSize: 74\r\nSample rate: 48000\r\nBits per "
              "sample: 24");
}

} // namespace
} // namespace corvid::testing
