#pragma once

#include "presets/Setlists.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace corvid {

class PresetLibrary;
struct PedalState;

// A setlist on stage, dark whatever the look: the current preset's name in a fifth of the
// window's height, its place in the set ("3 / 12"), what the controls do, and two large targets
// for the previous and the next preset. Space, Right, Down and Page Down go on; Left, Up and
// Page Up go back (what a footswitch-to-keyboard controller sends). Loading is the caller's.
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
    QPushButton* previous;
    QPushButton* next;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Show();
    // One step through the set, loading the preset stepped to; false when there is none.
    bool Step(bool forward);
    // Whether a key steps through the set (and which way), or does something else.
    static std::optional<bool> StepOf(int key);

    const PresetLibrary& library_;
    Actions actions_;
    GigRun run_{Setlist{}};
};

} // namespace corvid
