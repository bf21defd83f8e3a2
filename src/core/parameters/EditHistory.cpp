/*
 * Keeps two stacks of steps: done_ for undo and undone_ for redo. Record pushes onto done_, or
 * merges into its top step, and empties undone_. Undo and Redo move the top step to the other
 * stack and hand it to the caller, who applies it. When applying fails, PutBackUndo or PutBackRedo
 * moves it back; each pops the other stack's top blindly, so it must follow its matching Undo or
 * Redo with no other call in between.
 */
#include "parameters/EditHistory.h"

#include <utility>

namespace corvid {

// Only the fields an edit can change are copied, so origins and device info never make two
// snapshots differ.
EditableState EditableState::Of(const PedalState& state) {
    EditableState editable;
    editable.values = state.parameters.Values();
    editable.assignment = state.assignment;
    editable.shortPressBypass = state.shortPressBypass;
    editable.longPressBypass = state.longPressBypass;
    editable.selectedTuning = state.selectedTuning;
    return editable;
}

void EditHistory::Record(const std::string& name, const std::string& key,
                         const EditableState& before, const EditableState& after,
                         std::int64_t nowMs) {
    // An edit that changed nothing leaves the redo stack intact.
    if (before == after) {
        return;
    }
    undone_.clear();
    // atMs moves forward on each merge, so a steady drag keeps merging: edits at 0, 800 and 1600
    // ms make one step, because each gap is at most 1000 ms, while before stays the state at 0 ms.
    if (!key.empty() && !done_.empty() && done_.back().key == key &&
        nowMs - done_.back().atMs <= kMergeMs) {
        done_.back().after = after;
        done_.back().atMs = nowMs;
        return;
    }
    done_.push_back({name, key, before, after, nowMs});
    if (done_.size() > kStepsKept) {
        // Drops the oldest step; erasing the front shifts the whole vector.
        done_.erase(done_.begin());
    }
}

std::optional<EditHistory::Step> EditHistory::Undo() {
    if (done_.empty()) {
        return std::nullopt;
    }
    Step step = std::move(done_.back());
    done_.pop_back();
    // undone_ gets a copy and the caller gets the step.
    undone_.push_back(step);
    return step;
}

std::optional<EditHistory::Step> EditHistory::Redo() {
    if (undone_.empty()) {
        return std::nullopt;
    }
    Step step = std::move(undone_.back());
    undone_.pop_back();
    done_.push_back(step);
    return step;
}

void EditHistory::PutBackUndo(Step step) {
    undone_.pop_back();
    done_.push_back(std::move(step));
}

void EditHistory::PutBackRedo(Step step) {
    done_.pop_back();
    undone_.push_back(std::move(step));
}

std::string EditHistory::UndoText() const {
    return done_.empty() ? "Undo" : "Undo " + done_.back().name;
}

std::string EditHistory::RedoText() const {
    return undone_.empty() ? "Redo" : "Redo " + undone_.back().name;
}

void EditHistory::Clear() {
    done_.clear();
    undone_.clear();
}

} // namespace corvid
