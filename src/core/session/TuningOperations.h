#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the tuning, the note filters, note cut and the MIDI
// channel.
class TuningOperations {
public:
    explicit TuningOperations(SessionModules& modules) : m_(&modules) {}

    // Whether the note-cut window's box can be used, given whether it is ticked.
    bool CutNoteBoxEnabled(bool ticked) const;
    // The tuning list's choice (not sent: Set Tuning sends it).
    void ChooseTuning(int tuning);
    // A box of the note-cut window ticked or cleared.
    void TickCutNote(bool ticked);
    // Sends the tuning held (chosen in the parameter window or read from the pedal).
    Result<> SetTuning();
    // Chooses a tuning, as the tuning list does, and sends it; refused when the pedal does not
    // have it built in.
    Result<> SetTuning(int tuning);
    // The bytes of tuning data sent.
    Result<std::size_t> UploadTuningData();
    Result<> SaveNoteCut(const std::array<bool, noteCutNoteCount>& chosen);
    // A channel as the MIDI menu names it ("Omni", "1" ... "16").
    Result<> SetMidiChannel(const std::string& caption);

private:
    SessionModules* m_;
};

} // namespace corvid
