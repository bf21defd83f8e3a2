#pragma once

#include "link/ParameterModel.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;

namespace corvid {

class Dialogs;
class PresetLibrary;

// The preset library as a list: search as you type, order, favourites, the chosen preset's
// values beside the editor's, and loading (Enter, a double click, or the arrows while
// auditioning). Its changes are the library's (files only); loading is the session's.
class LibraryPanel : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // Loads a preset file into the pedal; false when it was not loaded.
        std::function<bool(const std::filesystem::path&)> load;
        // The editor's values now, for the preview.
        std::function<PresetValues()> editorValues;
    };

    LibraryPanel(PresetLibrary& library, Dialogs& dialogs, QWidget* parent = nullptr);
    ~LibraryPanel() override;

    void FormCreate(Actions actions);
    // Reads the folder again, keeping the chosen preset; says a damaged sidecar once.
    void Refresh();
    // The path inside the Preset folder of the chosen preset; empty when none is.
    std::string Chosen() const;
    void Choose(const std::string& path);
    // Loads the chosen preset (a load already running takes it next: the latest wins).
    void LoadChosen();

    QLineEdit* search;
    QComboBox* order;
    QCheckBox* favouritesOnly;
    QCheckBox* audition;
    QTreeWidget* list;
    QTreeWidget* preview;
    QLabel* emptyState;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void ShowPreview();
    void ShowMenu(const QPoint& at);
    // Watches the Preset folder and every bank for files coming and going.
    void Watch();
    void Manage(const std::function<std::string()>& change);

    PresetLibrary& library_;
    Dialogs& dialogs_;
    Actions actions_;
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
    bool loading_ = false;
    std::optional<std::filesystem::path> pending_;
};

} // namespace corvid
