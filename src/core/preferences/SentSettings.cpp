/*
 * Keeps, for each pedal serial number, the MIDI channel and note cut this editor last sent, in one
 * JSON object keyed by serial number. ReadAll turns the file into that object, or an empty one
 * when it cannot be opened or parsed. Read picks out one pedal's entry and keeps only fields of
 * the expected shape. Write reads the object again, replaces that pedal's entry and writes the
 * whole file back atomically, so entries for other pedals stay as they were.
 */
#include "preferences/SentSettings.h"

#include "preferences/DataFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvid {

namespace {

// An empty object stands for a missing, unreadable or unparsable file, and callers treat it as
// holding nothing.
QJsonObject ReadAll(const std::filesystem::path& file) {
    QFile in(QString::fromStdU16String(file.u16string()));
    if (!in.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A few pedals' worth: anything much longer is not ours.
    return QJsonDocument::fromJson(in.read(1 << 16)).object();
}

} // namespace

SentSettings SentSettingsFile::Read(const std::string& serialNumber) const {
    // A serial number with no entry gives an empty object, so both fields stay nullopt.
    const QJsonObject pedal = ReadAll(file_).value(QString::fromStdString(serialNumber)).toObject();
    SentSettings sent;
    const QJsonValue channel = pedal.value("midiChannel");
    // Only channels 0 (every channel) to 16 are taken. Anything else, or a non-number, leaves
    // midiChannel unset.
    if (channel.isDouble() && channel.toInt(-1) >= 0 && channel.toInt(-1) <= 16) {
        sent.midiChannel = static_cast<std::uint8_t>(channel.toInt());
    }
    const QJsonArray notes = pedal.value("noteCut").toArray();
    // The note cut needs exactly two numbers. Each is masked to its low byte, so 256 reads back as
    // 0.
    if (notes.size() == 2 && notes[0].isDouble() && notes[1].isDouble()) {
        sent.noteCut = {static_cast<std::uint8_t>(notes[0].toInt() & 0xFF),
                        static_cast<std::uint8_t>(notes[1].toInt() & 0xFF)};
    }
    return sent;
}

bool SentSettingsFile::Write(const std::string& serialNumber, const SentSettings& sent,
                             std::string& error) const {
    QJsonObject all = ReadAll(file_);
    // The pedal's entry is rebuilt from `sent` alone, so a field that is nullopt is dropped from
    // the file rather than kept from before.
    QJsonObject pedal;
    if (sent.midiChannel) {
        pedal["midiChannel"] = *sent.midiChannel;
    }
    if (sent.noteCut) {
        pedal["noteCut"] = QJsonArray{(*sent.noteCut)[0], (*sent.noteCut)[1]};
    }
    all[QString::fromStdString(serialNumber)] = pedal;
    // The error text is filled by WriteFileAtomically when the write fails.
    return WriteFileAtomically(file_, QJsonDocument(all).toJson().toStdString(), error);
}

} // namespace corvid
