#pragma once

#include "base/Result.h"
#include "link/ParameterModel.h"
#include "presets/PresetLibrary.h"
#include "session/LibraryOperations.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QTimer;
class QSplitter;
class QTreeWidget;

namespace corvid {

class Dialogs;
class GigView;
struct PedalState;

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
        // The pedal as the editor holds it, for the Gig view's controls.
        std::function<const PedalState&()> pedal;
    };

    LibraryPanel(LibraryOperations& library, Dialogs& dialogs, QWidget* parent = nullptr);
    ~LibraryPanel() override;

    void FormCreate(Actions actions);
    // Narrow by default: the dock shares the window's width with the pedal bar.
    QSize sizeHint() const override;
    // Reads the folder again, keeping the chosen preset; says a damaged sidecar once.
    void Refresh();
    // The path inside the Preset folder of the chosen preset; empty when none is.
    std::string Chosen() const;
    void Choose(const std::string& path);
    // Loads the chosen preset (a load already running takes it next: the latest wins).
    void LoadChosen();
    // Adds a library preset to a setlist (at `at`, or the end) and shows that setlist.
    void AddToSetlist(const std::string& setlist, const std::string& path, int at = -1);
    // Asks for a name and makes an empty setlist; its name, empty when none was made.
    std::string NewSetlist();
    // The chosen setlist in the Gig view, from its first preset.
    void StartGig();
    std::string ChosenSetlist() const;

    QLineEdit* search;
    QComboBox* order;
    QCheckBox* favouritesOnly;
    QCheckBox* audition;
    QTreeWidget* list;
    QTreeWidget* preview;
    QLabel* emptyState;
    QComboBox* setlistChoice;
    QListWidget* setlist;
    QToolButton* newSetlist;
    QToolButton* gigButton;
    std::unique_ptr<GigView> gigView;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Fill();
    void ListMore(std::size_t count);
    void ShowPreview();
    void FitPreview();
    void ShowMenu(const QPoint& at);
    void ShowSetlistMenu(const QPoint& at);
    void FillSetlists(const std::string& chosen);
    void FillSetlist();
    // Keeps the setlist's order as the list shows it after a drag.
    void KeepSetlistOrder();
    // Loads a preset file; a load already running takes the newest when it ends.
    void Load(const std::filesystem::path& file);
    // Watches the Preset folder and every bank for files coming and going.
    void Watch();
    void Manage(const std::function<std::string()>& change);
    QWidget* MakeSetlistBox();

    static constexpr int kGrid = 8;
    static constexpr std::size_t kFirstRows = 100;
    static constexpr std::size_t kRowsAPass = 1000;

    LibraryOperations& library_;
    Dialogs& dialogs_;
    Actions actions_;
    QFileSystemWatcher* watcher_;
    QTimer* settle_;
    QSplitter* parts_ = nullptr;
    // The rows found and not listed yet, from next_ on, and the preset to choose when it comes.
    QTimer* more_ = nullptr;
    std::vector<LibraryEntry> unlisted_;
    std::size_t next_ = 0;
    std::string wanted_;
    bool partsMoved_ = false;
    bool loading_ = false;
    bool auditionQueued_ = false;
    std::optional<std::filesystem::path> pending_;
};

} // namespace corvid
