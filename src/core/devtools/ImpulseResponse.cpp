/*
 * Reads a WAV impulse response and splices its samples into an algorithm's program text as 32-bit
 * hex words. ParseWav walks the RIFF chunks to find the format and the sample data. LoadFile logs
 * the header, takes as many samples as the effect chosen by name needs, and ConvertIRSamples turns
 * each little-endian sample into a sign-extended word, most significant byte first.
 * SpliceImpulseResponse then replaces the part of the image text between keptBefore and resumeAt
 * with those words, and the result is kept in irAlgorithmText.
 */
#include "devtools/ImpulseResponse.h"

#include "base/Text.h"
#include "link/HexMessage.h"

#include <QFile>

namespace corvid {

namespace {

// Reads four bytes from `at` as an unsigned little-endian number; the caller makes sure all four
// are there.
std::uint32_t Le32(const std::string& b, std::size_t at) {
    return std::uint32_t{static_cast<std::uint8_t>(b[at])} |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 8 |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(b[at + 3])} << 24;
}

std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) |
                                      static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::string Hex(const std::string& bytes) {
    return BytesToHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

std::optional<WavFile> ParseWav(const std::string& bytes, std::string& reason) {
    // The size test comes first, so the comparisons at offsets 0 and 8 only run on input holding
    // the 12 header bytes.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        reason = "it does not begin with RIFF and WAVE";
        return std::nullopt;
    }
    WavFile wav;
    wav.riffSize = Le32(bytes, 4);
    bool format = false;
    bool data = false;
    std::size_t at = 12;
    // Chunks other than fmt and data are skipped, and the loop ends as soon as both are found, so
    // anything after the data chunk is never read.
    while (!(format && data)) {
        if (at + 8 > bytes.size()) {
            reason = format ? "there is no \"data\" chunk" : "there is no \"fmt \" chunk";
            return std::nullopt;
        }
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Le32(bytes, at + 4);
        // Compared against the length left after the header, which the check above keeps at 8 or
        // more, so a huge size cannot wrap the sum around.
        if (size > bytes.size() - at - 8) {
            reason = "the \"" + id + "\" chunk's size (" + std::to_string(size) +
                     ") runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            // Only the first 16 bytes of the format are read; a longer format chunk is accepted
            // and its extra bytes skipped with the chunk.
            if (size < 16) {
                reason = "the \"fmt \" chunk is " + std::to_string(size) + " bytes, not 16";
                return std::nullopt;
            }
            wav.formatSize = size;
            wav.audioFormat = Le16(bytes, at + 8);
            wav.channels = Le16(bytes, at + 10);
            wav.sampleRate = Le32(bytes, at + 12);
            wav.byteRate = Le32(bytes, at + 16);
            wav.blockAlign = Le16(bytes, at + 20);
            wav.bitsPerSample = Le16(bytes, at + 22);
            format = true;
        } else if (id == "data") {
            if (!format) {
                reason = "the \"data\" chunk comes before the \"fmt \" chunk";
                return std::nullopt;
            }
            wav.dataSize = size;
            wav.dataOffset = at + 8;
            data = true;
        }
        // Chunks are padded to an even length.
        at += 8 + size + (size % 2);
    }
    return wav;
}

const IrAlgorithm* FindIrAlgorithm(const std::string& effectName) {
    for (const IrAlgorithm& algorithm : irAlgorithms) {
        if (effectName == algorithm.name) {
            return &algorithm;
        }
    }
    return nullptr;
}

std::string ConvertIRSamples(const std::string& digits, int bitsPerSample, std::size_t samples,
                             Log& log) {
    // A 24-bit sample is 6 hex digits and a 32-bit one 8; any other width makes the width 0 and
    // converts nothing.
    const std::size_t width = bitsPerSample == 24 ? 6 : bitsPerSample == 32 ? 8 : 0;
    std::string words;
    // Stops at `samples` or at the last whole sample the digits hold, whichever comes first.
    for (std::size_t i = 0; width > 0 && i < samples && (i + 1) * width <= digits.size(); ++i) {
        const std::string sample = digits.substr(i * width, width);
        // Least significant byte first; the top byte's sign fills the word's first byte.
        const std::string top = sample.substr(width - 2, 2);
        const std::string prefix = std::stoi(top, nullptr, 16) >= 0x80 ? "FF" : "00";
        // For 24-bit digits A1B2C3 the top byte C3 is at least 0x80, so the word is FFC3B2A1; for
        // 32-bit 00A1B2C3 the same word comes out and the lowest byte 00 is dropped.
        std::string word = prefix + top + sample.substr(width - 4, 2) + sample.substr(width - 6, 2);
        log.PrintToConsole(word);
        words += word;
    }
    return words;
}

std::string SpliceImpulseResponse(const std::string& imageText, const std::string& words,
                                  const IrAlgorithm& algorithm) {
    // Keeps the first keptBefore characters and resumes at the 1-based position resumeAt:
    // keptBefore 10 and resumeAt 51 replace characters 10 to 49, counted from 0.
    const std::string head = imageText.substr(0, std::min(algorithm.keptBefore, imageText.size()));
    const std::string tail = algorithm.resumeAt - 1 < imageText.size()
                                 ? imageText.substr(algorithm.resumeAt - 1)
                                 : std::string();
    return head + words + tail;
}

bool ImpulseResponseLoader::LoadImpulseResponse(const std::string& selectedEffectName) {
    const std::filesystem::path path =
        dialogs_.OpenFileName({"Open", "Wave Files (*.wav)", "wav", {}});
    if (path.empty()) {
        return false;
    }
    return LoadFile(path, selectedEffectName);
}

bool ImpulseResponseLoader::LoadFile(const std::filesystem::path& path,
                                     const std::string& selectedEffectName) {
    log_.PrintToConsole(path.string());
    log_.PrintToConsole(path.filename().string());
    QFile file(QString::fromStdU16String(path.u16string()));
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs_.ShowMessage(
            Text::Phrase("Cannot read %1: %2", {path.string(), file.errorString().toStdString()}),
            MessageKind::Error);
        return false;
    }
    const std::string bytes = file.readAll().toStdString();
    log_.PrintToConsole(std::to_string(bytes.size()));
    std::string reason;
    const std::optional<WavFile> wav = ParseWav(bytes, reason);
    if (!wav) {
        dialogs_.ShowMessage(Text::Phrase("Not a valid WAV file: %1", {reason}),
                             MessageKind::Error);
        return false;
    }
    log_.PrintToConsole(Hex(bytes));
    log_.PrintToConsole("ID: " + bytes.substr(0, 4));
    log_.PrintToConsole("chunk size: " + std::to_string(wav->riffSize));
    // As read: the first chunk after the RIFF header, whichever it is.
    log_.PrintToConsole("Subchunk ID: " + bytes.substr(12, 4));
    log_.PrintToConsole("Subchink size: " + std::to_string(wav->formatSize));
    log_.PrintToConsole("Audio format: " + std::to_string(wav->audioFormat));
    log_.PrintToConsole("Num_of_channels: " + std::to_string(wav->channels));
    log_.PrintToConsole("Sample_Rate: " + std::to_string(wav->sampleRate));
    log_.PrintToConsole("Byte_Rate: " + std::to_string(wav->byteRate));
    log_.PrintToConsole("Block align: " + std::to_string(wav->blockAlign));
    log_.PrintToConsole("Bits_per_sample: " + std::to_string(wav->bitsPerSample));
    log_.PrintToConsole("subchunk2size: " + std::to_string(wav->dataSize));
    // The data chunk as hex, two digits a byte; ParseWav already checked that its bounds lie
    // inside the file.
    const std::string samples = Hex(bytes.substr(wav->dataOffset, wav->dataSize));
    log_.PrintToConsole("Audio data: " + samples);

    const IrAlgorithm* algorithm = FindIrAlgorithm(selectedEffectName);
    const int bits = wav->bitsPerSample;
    // The sample count is dataSize over bytes per sample, whatever the channel count: 3000 bytes
    // of 24-bit data give 1000 samples.
    if (algorithm != nullptr && (bits == 24 || bits == 32) &&
        wav->dataSize / static_cast<std::uint32_t>(bits / 8) < algorithm->samples) {
        // A short response would leave part of the algorithm's space holding the image's code.
        dialogs_.ShowMessage(
            Text::Phrase("Too few samples: the file has %1, %2 takes %3",
                         {std::to_string(wav->dataSize / static_cast<std::uint32_t>(bits / 8)),
                          algorithm->name, std::to_string(algorithm->samples)}),
            MessageKind::Error);
        return false;
    }
    irData.clear();
    if (algorithm != nullptr && (bits == 24 || bits == 32)) {
        // Takes this algorithm's share of hex digits for the sample width from the start of the
        // data.
        irData = samples.substr(0, bits == 24 ? algorithm->digits24 : algorithm->digits32);
    }
    log_.PrintToConsole("irdata: " + irData);
    // With no matching algorithm the count is 0, so irData ends empty, as it does for any width
    // other than 24 or 32.
    irData = ConvertIRSamples(irData, bits, algorithm != nullptr ? algorithm->samples : 0, log_);
    log_.PrintToConsole("irdata swapped endianess: " + irData);
    // With no effect chosen the load ends after the logging; no image is read and nothing is
    // spliced.
    if (selectedEffectName.empty()) {
        return true;
    }
    const std::optional<std::string> image = imageText_(selectedEffectName);
    if (!image) {
        // No message is shown here when the image cannot be had; the load only reports false.
        return false;
    }
    // An effect with no entry in irAlgorithms clears the spliced text instead of keeping an
    // earlier one.
    irAlgorithmText =
        algorithm != nullptr ? SpliceImpulseResponse(*image, irData, *algorithm) : std::string();
    log_.PrintToConsole(irAlgorithmText);
    dialogs_.ShowMessage(Text::Phrase("Selected file data:\r\nName: %1\r\nSize: %2\r\nSample rate: "
                                      "%3\r\nBits per sample: %4",
                                      {path.filename().string(), std::to_string(bytes.size()),
                                       std::to_string(wav->sampleRate), std::to_string(bits)}),
                         MessageKind::Information);
    return true;
}

} // namespace corvid
