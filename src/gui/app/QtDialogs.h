#pragma once

#include "base/Services.h"

#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <memory>

namespace corvid {

// What a box is: a message of one of the three kinds, or a question.
enum class BoxKind { Information, Warning, Error, Question };

// The editor's own message box: captioned with its name, an icon for its kind drawn in the look's
// colours (not the platform's stock picture), and buttons without pictures on them. Paths in the
// text under the home folder are shown short. A question has Yes and No, Yes the default, Escape
// meaning No.
std::unique_ptr<QMessageBox> EditorMessageBox(const std::string& text, BoxKind kind,
                                              QWidget* parent);

// The colour of a box's kind in a look: the accent for information and a question, amber for a
// warning and red for an error, each standing 3:1 from the window.
QColor KindColour(BoxKind kind, const QPalette& palette);

// The icon of a box's kind, `side` pixels square at the screen's pixel ratio: a round sign for
// information ("i") and a question ("?"), a triangle ("!") for a warning and an octagon ("×")
// for an error, each in its KindColour. The shape tells the kind without its colour.
QPixmap KindIcon(BoxKind kind, const QPalette& palette, int side, qreal pixelRatio);

// The text as rich text with every path under `home` shortened to "~/…", kept on one line (no
// break inside it; its folders elided in the middle when long) and its file name in bold; the text
// itself, unchanged, when it holds no such path.
QString ShortPaths(const QString& text, const QString& home);

// Message boxes and questions as modal Qt dialogs.
// The window a dialog belongs to: the active one, else the layout's window that is shown.
QWidget* DialogParent();

class QtDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& text, MessageKind kind) override;
    bool Confirm(const Question& question) override;
    std::filesystem::path OpenFileName(const FileDialogRequest& request) override;
    std::filesystem::path SaveFileName(const FileDialogRequest& request) override;
    int ChooseItem(const std::string& question, const std::vector<std::string>& items) override;
    std::optional<std::string> AskText(const std::string& question,
                                       const std::string& initial) override;
    std::filesystem::path ChooseFolder(const FileDialogRequest& request) override;
};

} // namespace corvid
