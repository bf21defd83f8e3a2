#include "BrowserStorage.h"

#include <emscripten.h>

namespace {

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off

// Mounts IndexedDB's file system over the folder and fills it from what was kept; the page
// writes back every second and when it is hidden or left, so at most the last second's
// changes can be lost when the browser itself is killed.
EM_ASYNC_JS(void, corvid_mount_storage_js, (const char* home), {
    const folder = UTF8ToString(home);
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    await new Promise(function(resolve) {
        FS.syncfs(
            true, function(error) {
                if (error) {
                    console.warn('corvid: the kept files could not be read: ' + error);
                }
                resolve();
            });
    });
    Module.corvidKeep = function() {
        if (Module.corvidKeeping) {
            return;
        }
        Module.corvidKeeping = true;
        FS.syncfs(
            false, function(error) {
                Module.corvidKeeping = false;
                if (error) {
                    console.warn('corvid: the files could not be kept: ' + error);
                }
            });
    };
    document.addEventListener(
        'visibilitychange', function() {
            if (document.visibilityState === 'hidden') {
                Module.corvidKeep();
            }
        });
    window.addEventListener(
        'pagehide', function() { Module.corvidKeep(); });
});

EM_JS(void, corvid_keep_js, (), {
    if (Module.corvidKeep !== undefined) {
        Module.corvidKeep();
    }
});

// clang-format on

} // namespace

namespace corvid {

BrowserStorage::BrowserStorage(const QString& home) {
    corvid_mount_storage_js(home.toUtf8().constData());
}

void BrowserStorage::Keep() {
    corvid_keep_js();
}

} // namespace corvid
