#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the fifteen parameters, the algorithm, assignments and
// footswitch, undo and redo.
class ParameterOperations {
public:
    explicit ParameterOperations(SessionModules& modules) : m_(&modules) {}

    // The algorithms the program carries ("octave"), as the list shows them.
    const std::vector<std::string>& Algorithms() const;
    const std::string& SelectedAlgorithm() const;
    // The edits that can be taken back or done again.
    const EditHistory& Edits() const;
    // Whether the parameter window's "Enable All Parameters" is on.
    bool AllParametersEnabled() const;
    // turn that comes while another job runs is kept and sent when that job ends (the latest
    // value wins).
    // Chooses an algorithm of the list by name and reads its parameter addresses.
    Result<> SelectAlgorithm(const std::string& name);
    // A dial of a level slot turned to `angle`: the angle the dial must show (snapped out of the
    // dead zone); refused while the parameter is assigned.
    Result<int> TurnDial(std::size_t slot, int angle);
    // The pitch list's entry `index`.
    Result<> ChoosePitch(int index);
    // A note-cut box ticked or cleared: what the box must show.
    Result<bool> TickNoteCut(std::size_t slot, bool ticked);
    // Entry `index` of a control's list (not sent: Assign sends it). Refused, with the list back
    // at "Not Assigned", when it needs a tuning first.
    Result<> ChooseAssignment(std::size_t control, int index);
    // The footswitch choice for the next Set Footswitch Mode.
    void ChooseFootswitch(bool shortPressBypass, bool longPressBypass);
    // "Enable All Parameters" toggled: whether it is on now.
    bool ToggleAllParameters();
    // starts while another job runs. The core refuses what the pedal cannot take.
    Result<> ReadPedalState();
    // Uploads the named algorithm (selected first when it is not the selected one). The pedal's
    // answer.
    Result<std::string> UploadAlgorithm(const std::string& name);
    Result<> Store();
    // Uploads the assignments held (the window's lists).
    Result<> Assign();
    // Puts entry `index` of its list on `control`, checked as the list checks it, and uploads.
    Result<> AssignControl(std::size_t control, int index);
    Result<> SetFootswitch(bool shortPressBypass, bool longPressBypass);
    // A value written as a control would write it: refused for a parameter without a DSP
    // address, one assigned to a control, a value outside its control's range, a note cut
    // without a tuning.
    Result<> SetParameter(std::size_t slot, std::uint32_t value);
    // The pedal's fifteen values, read without taking them: the editor's stay as they are.
    Result<PresetValues> PeekPedalValues();
    // The last edit taken back, or done again (Edits() names them).
    Result<> Undo();
    Result<> Redo();

private:
    SessionModules* m_;
};

} // namespace corvid
