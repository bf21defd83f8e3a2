// Keeps the page's files so the editor starts without a network once it has loaded. A new
// build has a new cache name (scripts/web writes the build's stamp in), so nothing stale stays.
'use strict';

const kCache = 'corvid-editor-@STAMP@';
const kFiles = ['./', 'index.html', 'corvid-page.js', 'qtloader.js', 'corvid-web.js',
                'corvid-web.wasm', 'corvid-editor.svg'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) { return cache.addAll(kFiles); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== kCache; })
                            .map(function (name) { return caches.delete(name); }));
  }));
});

// The network first, so a new build is seen at once; the kept copy when there is none.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(fetch(event.request).catch(function () {
    return caches.match(event.request, { ignoreSearch: true });
  }));
});
