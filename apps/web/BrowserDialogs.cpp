#include "BrowserDialogs.h"

#include "base/Text.h"
#include "base/WebClock.h"

#include <QDir>
#include <QRegularExpression>

#include <emscripten.h>

namespace {

// Where the page keeps a file on its way in or out (its memory, not the browser's storage).
constexpr const char* kOpened = "/tmp/corvid-opened";
constexpr const char* kSaving = "/tmp/corvid-saving";
constexpr const char* kFolders = "/tmp/corvid-folders";
// Room for a name the user typed in the browser's picker.
constexpr int kNameRoom = 1024;

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off

// The browser's file picker: the file chosen is copied into `folder`. False when cancelled.
EM_ASYNC_JS(bool, corvid_pick_file_js, (const char* folder, const char* accept), {
    const into = UTF8ToString(folder);
    const types = UTF8ToString(accept);
    const file = await new Promise(function(resolve) {
        const input = document.createElement('input');
        input.type = 'file';
        input.accept = types;
        input.style.display = 'none';
        document.body.appendChild(input);
        let settled = false;
        const done = function(chosen) {
            if (!settled) {
                settled = true;
                input.remove();
                resolve(chosen);
            }
        };
        input.addEventListener('change', function() { done(input.files[0] || null); });
        input.addEventListener('cancel', function() { done(null); });
        // Where the picker says nothing when closed: the page has its focus back, nothing came.
        window.addEventListener('focus', function() {
            setTimeout(function() { done(null); }, 1500);
        }, { once: true });
        input.click();
    });
    if (file === null) {
        return false;
    }
    FS.mkdirTree(into);
    FS.writeFile(into + '/' + file.name.split('/').join('_'),
                 new Uint8Array(await file.arrayBuffer()));
    return true;
});

// Where the browser lets a page write a file the user picks, the picker (the handle kept for
// corvid_deliver_js); elsewhere the file will be a download. The name chosen goes to `chosen`.
// 0 when the user cancelled.
EM_ASYNC_JS(int, corvid_choose_save_js, (const char* suggested, const char* accept,
                                         const char* described, char* chosen, int room), {
    const F = Module.corvidFiles = Module.corvidFiles || {};
    const name = UTF8ToString(suggested);
    const types = UTF8ToString(accept);
    F.saving = null;
    if (typeof window.showSaveFilePicker === 'function') {
        const options = { suggestedName: name };
        if (types.length > 0) {
            options.types = [{ description: UTF8ToString(described),
                               accept: { 'application/octet-stream': types.split(',') } }];
        }
        try {
            F.saving = await window.showSaveFilePicker(options);
            stringToUTF8(F.saving.name, chosen, room);
            return 1;
        } catch (error) {
            if (error.name === 'AbortError') {
                return 0;
            }
            console.warn('corvid: no save picker, a download instead: ' + error);
        }
    }
    stringToUTF8(name, chosen, room);
    return 1;
});

// A file or a folder's files written in the page, into what the user picked or downloaded.
// Files the picked folder had already are left alone. False (the reason in `why`) on failure.
EM_ASYNC_JS(bool, corvid_deliver_js, (const char* path, bool folder, char* why, int room), {
    const F = Module.corvidFiles = Module.corvidFiles || {};
    const where = UTF8ToString(path);
    const files = [];
    if (folder) {
        FS.readdir(where).forEach(function(name) {
            const file = where + '/' + name;
            if (FS.isFile(FS.stat(file).mode) && !(F.had || []).includes(name)) {
                files.push({ name: name, bytes: FS.readFile(file) });
            }
        });
    } else {
        files.push({ name: where.substring(where.lastIndexOf('/') + 1), bytes: FS.readFile(where) });
    }
    const into = folder ? F.folder : F.saving;
    F.saving = null;
    try {
        for (const file of files) {
            if (into) {
                const handle = folder ? await into.getFileHandle(file.name, { create: true }) : into;
                const writable = await handle.createWritable();
                await writable.write(file.bytes);
                await writable.close();
                continue;
            }
            const address = URL.createObjectURL(new Blob([file.bytes]));
            const link = document.createElement('a');
            link.href = address;
            link.download = file.name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
        }
    } catch (error) {
        stringToUTF8(String(error.message || error), why, room);
        return false;
    }
    return true;
});

// Where the browser lets a page read and write a folder the user picks, its picker: its files
// are copied into `folders`/<its name>, which goes to `chosen`. -1 where it cannot (a folder of
// downloads stands in), 0 when the user cancelled.
EM_ASYNC_JS(int, corvid_choose_folder_js, (const char* folders, char* chosen, int room), {
    const F = Module.corvidFiles = Module.corvidFiles || {};
    F.folder = null;
    F.had = [];
    if (typeof window.showDirectoryPicker !== 'function') {
        return -1;
    }
    let picked;
    try {
        picked = await window.showDirectoryPicker({ mode: 'readwrite' });
    } catch (error) {
        return error.name === 'AbortError' ? 0 : -1;
    }
    const into = UTF8ToString(folders) + '/' + picked.name;
    FS.mkdirTree(into);
    const entries = picked.values();
    for (let next = await entries.next(); !next.done; next = await entries.next()) {
        if (next.value.kind === 'file') {
            const file = await next.value.getFile();
            FS.writeFile(into + '/' + next.value.name, new Uint8Array(await file.arrayBuffer()));
            F.had.push(next.value.name);
        }
    }
    F.folder = picked;
    stringToUTF8(picked.name, chosen, room);
    return 1;
});

// clang-format on

std::filesystem::path UnderStaging(const char* staging, const std::string& name) {
    return std::filesystem::path(staging) /
           std::filesystem::path(QString::fromStdString(name).replace('/', '_').toStdU16String());
}

// A fresh, empty staging folder.
void Clear(const char* staging) {
    QDir(staging).removeRecursively();
    QDir().mkpath(staging);
}

} // namespace

namespace corvid {

std::string AcceptedTypes(const std::string& filter) {
    QStringList types;
    static const QRegularExpression pattern(R"(\*(\.[A-Za-z0-9]+))");
    for (auto match = pattern.globalMatch(QString::fromStdString(filter)); match.hasNext();) {
        types << match.next().captured(1);
    }
    return types.join(',').toStdString();
}

void BrowserDialogs::ShowMessage(const std::string& text, MessageKind kind) {
    QString shown = QString::fromStdString(text);
    for (const char* staging : {kOpened, kSaving, kFolders}) {
        shown.replace(QString(staging) + '/', QString());
    }
    QtDialogs::ShowMessage(shown.toStdString(), kind);
}

std::filesystem::path BrowserDialogs::OpenFileName(const FileDialogRequest& request) {
    // A picker asked for while the program waits already cannot be waited for: cancelled.
    if (ProgramSuspended()) {
        return {};
    }
    Clear(kOpened);
    if (!corvid_pick_file_js(kOpened, AcceptedTypes(request.filter).c_str())) {
        return {};
    }
    const QStringList names = QDir(kOpened).entryList(QDir::Files);
    return names.isEmpty() ? std::filesystem::path()
                           : std::filesystem::path(kOpened) / names.front().toStdU16String();
}

std::filesystem::path BrowserDialogs::SaveFileName(const FileDialogRequest& request) {
    if (ProgramSuspended()) {
        return {};
    }
    // The name the desktop's dialog would start with, or one for a dialog that starts in a folder.
    const std::string suggested = request.folder.has_extension()
                                      ? request.folder.filename().string()
                                      : "Untitled." + request.defaultSuffix;
    std::string chosen(kNameRoom, '\0');
    if (corvid_choose_save_js(suggested.c_str(), AcceptedTypes(request.filter).c_str(),
                              request.filter.c_str(), chosen.data(), kNameRoom) == 0) {
        return {};
    }
    Clear(kSaving);
    return UnderStaging(kSaving, chosen.c_str());
}

std::filesystem::path BrowserDialogs::ChooseFolder(const FileDialogRequest& /*request*/) {
    if (ProgramSuspended()) {
        return {};
    }
    Clear(kFolders);
    std::string chosen(kNameRoom, '\0');
    const int picked = corvid_choose_folder_js(kFolders, chosen.data(), kNameRoom);
    if (picked == 0) {
        return {};
    }
    const std::filesystem::path folder =
        UnderStaging(kFolders, picked > 0 ? std::string(chosen.c_str()) : "Downloads");
    QDir().mkpath(QString::fromStdU16String(folder.u16string()));
    return folder;
}

bool BrowserDialogs::Saved(const std::filesystem::path& written) {
    const QString where = QString::fromStdU16String(written.u16string());
    if (!where.startsWith(kSaving) && !where.startsWith(kFolders)) {
        return true;
    }
    std::string why(kNameRoom, '\0');
    const bool folder = where.startsWith(kFolders);
    if (!ProgramSuspended() &&
        corvid_deliver_js(where.toUtf8().constData(), folder, why.data(), kNameRoom)) {
        return true;
    }
    ShowMessage(Text::Phrase("Error saving file: %1", {why.c_str()}), MessageKind::Error);
    return false;
}

} // namespace corvid
