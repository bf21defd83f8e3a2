#pragma once

#include <QFrame>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QToolButton;

namespace corvid {

class Dialogs;
class Session;

// The preset the editor's values came from, above the sound: its name and bank, a mark while
// the values differ from its file, and Save, Save As… (into the library) and Revert: actions the
// File menu carries too, where a letter reaches them. It keeps no logic: the session's presets
// do the work, the bar asks and shows.
class PresetBar : public QFrame {
    Q_OBJECT
public:
    explicit PresetBar(QWidget* parent = nullptr);

    // Works through `session`, asks through `dialogs` and says what it did through `say`.
    void FormCreate(Session& session, Dialogs& dialogs,
                    std::function<void(const std::string&)> say);
    // Shows the preset as the session holds it now.
    void Refresh();

    QLabel* presetName;
    QLabel* editedMark;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* revertAction;
    QToolButton* saveButton;
    QToolButton* saveAsButton;
    QToolButton* revertButton;

private:
    void Save();
    void SaveAs();
    void Revert();

    Session* session_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    std::function<void(const std::string&)> say_;
};

} // namespace corvid
