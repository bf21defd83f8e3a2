#pragma once

#include "base/Text.h"
#include "presets/Presets.h"

#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace corvid {

// File > Compare...: the editor's values, the pedal's (read on opening) and a file's (a preset,
// a backup or a history entry) side by side, each in its units; a row that differs is
// marked. "Load into editor" takes the pedal's or the file's column.
class TformCompare : public QWidget {
public:
    // Said while the editor's column is the only one.
    inline static const QString kNothingToCompare =
        corvid::Text::N("Nothing to compare with yet: Request reads the pedal, Choose File\u2026 "
                        "adds a preset or backup.");

    struct Sources {
        std::function<PresetValues()> editor;
        // nullopt when the pedal could not be read (its message was shown).
        std::function<std::optional<PresetValues>()> pedal;
        // A file the user chooses; empty when none was.
        std::function<std::filesystem::path()> chooseFile;
        // The file's values, or nullopt with the reason.
        std::function<std::optional<PresetValues>(const std::filesystem::path&, std::string&)>
            readFile;
        std::function<void(const PresetValues&)> load;
    };

    TformCompare();
    void FormCreate(Sources sources);
    // Reads the editor's and the pedal's values afresh and shows them.
    void Open();

    QTreeWidget* tblCompare;
    QPushButton* btnChooseFile;
    QPushButton* btnLoadPedal;
    QPushButton* btnLoadFile;
    QLabel* lblFile;
    QLabel* lblNothing;

protected:
    void changeEvent(QEvent* event) override;

private:
    enum Column { kEditor, kPedal, kFile, kColumns };
    void Show();

    Sources sources_;
    std::array<std::optional<PresetValues>, kColumns> columns_;
};

} // namespace corvid
