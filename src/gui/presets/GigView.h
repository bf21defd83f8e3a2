#pragma once

#include "presets/Setlists.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;

namespace corvid {

class PresetLibrary;
struct PedalState;

// A setlist on stage: the current and the next preset in large type with what the controls do,
// Space or Page Down for the next, Page Up for the previous. Loading is the caller's.
class GigView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // Loads a library preset by its path inside the Preset folder.
        std::function<void(const std::string& path)> load;
        // The pedal as the editor holds it: the controls' assignments.
        std::function<const PedalState&()> pedal;
    };

    GigView(const PresetLibrary& library, Actions actions, QWidget* parent = nullptr);

    // Starts the list at its first preset and loads it.
    void Start(const Setlist& setlist);
    const GigRun& Run() const { return run_; }

    QLabel* setlistName;
    QLabel* position;
    QLabel* current;
    QLabel* controls;
    QLabel* next;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show();
    // The name a player reads: "Bank / Name", or the path with "(missing)".
    std::string NameOf(const std::string& path) const;

    const PresetLibrary& library_;
    Actions actions_;
    GigRun run_{Setlist{}};
};

} // namespace corvid
