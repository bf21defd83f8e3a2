#pragma once

#include "app/QtDialogs.h"

namespace corvid {

// The editor's dialogs in a page, whose own files (the browser's storage) are not the user's:
// a file to open comes through the browser's file picker and is copied in; a file to save is
// written in the page and then handed over, into the file or folder the user picked where the
// browser lets a page write one, else as a download. Messages and questions are the desktop's.
class BrowserDialogs : public QtDialogs {
public:
    // A file on its way in or out is named without the page's own folder it passes through.
    void ShowMessage(const std::string& text, MessageKind kind) override;
    std::filesystem::path OpenFileName(const FileDialogRequest& request) override;
    std::filesystem::path SaveFileName(const FileDialogRequest& request) override;
    std::filesystem::path ChooseFolder(const FileDialogRequest& request) override;
    bool Saved(const std::filesystem::path& written) override;
};

// The picker's "accept" for a dialog's filter: "Preset files (*.txt)" gives ".txt".
std::string AcceptedTypes(const std::string& filter);

} // namespace corvid
