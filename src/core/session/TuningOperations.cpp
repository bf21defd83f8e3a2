/*
 * Forwards the tuning, note cut and MIDI channel operations to the modules. Choices the pedal
 * cannot take are refused before any job starts. Sends run as jobs and record in the state what
 * the pedal took, then keep the MIDI channel and note cut through KeepSentSettings.
 */
#include "session/TuningOperations.h"

#include "session/SessionModules.h"

namespace corvid {

bool TuningOperations::CutNoteBoxEnabled(bool ticked) const {
    return m_->noteCut.NoteBoxEnabled(ticked);
}

void TuningOperations::ChooseTuning(int tuning) {
    m_->fx.TuningChosen(tuning);
}

void TuningOperations::TickCutNote(bool ticked) {
    m_->noteCut.NoteTicked(ticked);
}

Result<> TuningOperations::SetTuning() {
    // The window only warns when it is chosen; what the pedal lacks is never sent as if set.
    if (!FXsettings::TuningImplemented(m_->state.selectedTuning)) {
        // Refused before a job starts, so nothing reaches the pedal.
        return m_->Refuse(FXsettings::kTuningNotImplemented);
    }
    return m_->RunJob([this] { return m_->SendHeldTuning(); });
}

Result<> TuningOperations::SetTuning(int tuning) {
    if (!FXsettings::TuningImplemented(tuning)) {
        return m_->Refuse(FXsettings::kTuningNotImplemented);
    }
    return m_->RunJob([this, tuning] {
        // The choice is made inside the job, so a refusal because the link is busy leaves the held
        // tuning unchanged.
        m_->fx.TuningChosen(tuning);
        return m_->SendHeldTuning();
    });
}

Result<std::size_t> TuningOperations::UploadTuningData() {
    SessionModules& m = *m_;
    return m_->RunJobFor<std::size_t>([&m]() -> std::optional<std::size_t> {
        if (!m.tunings.UploadTuningData()) {
            return std::nullopt;
        }
        // The count reported is half the size of tuningData, so 64 entries give 32.
        return m.tunings.tuningData.size() / 2;
    });
}

Result<> TuningOperations::SaveNoteCut(const NoteCutChoice& chosen) {
    SessionModules& m = *m_;
    return m_->RunJob([&] {
        if (!m.noteCut.SaveNoteCut(chosen)) {
            return false;
        }
        // The lower chosen note first, then the higher; none left as FF.
        std::array<std::uint8_t, 2> notes{0xFF, 0xFF};
        std::size_t next = 0;
        // Codes are scanned upward and at most two are kept. Ticks at 5 and 9 give {5, 9}, a
        // single tick at 7 gives {7, FF}, and with more ticks only the lowest two are kept.
        for (std::size_t code = 0; code < chosen.size() && next < notes.size(); ++code) {
            if (chosen[code]) {
                notes[next++] = static_cast<std::uint8_t>(code);
            }
        }
        m.state.noteCut = notes;
        m.state.noteCutNotes = Origin::Pedal;
        m_->KeepSentSettings();
        return true;
    });
}

Result<> TuningOperations::SetMidiChannel(const std::string& caption) {
    SessionModules& m = *m_;
    // An unknown caption is refused before any job starts.
    const std::optional<std::string> channel = MidiChannelByteText(caption);
    if (!channel) {
        return m_->Refuse("No MIDI channel " + caption);
    }
    return m_->RunJob([&] {
        if (!m.midi.SendMidiChannel(caption)) {
            return false;
        }
        // The channel text is parsed as hexadecimal and stored only after the pedal took it.
        m.state.midiChannel = static_cast<std::uint8_t>(std::stoi(*channel, nullptr, 16));
        m.state.midi = Origin::Pedal;
        m_->KeepSentSettings();
        return true;
    });
}

} // namespace corvid
