// Starts the editor in the page, or says why it cannot reach a pedal here.
'use strict';

window.addEventListener('load', function () {
  // Offline once loaded: the service worker keeps the page's files.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('corvid-sw.js').catch(function (error) {
      console.warn('corvid: the page will not work offline: ' + error);
    });
  }
  const query = new URLSearchParams(window.location.search);
  const emulated = query.has('emulator');
  if (!emulated && !('serial' in navigator)) {
    document.getElementById('loading').hidden = true;
    document.getElementById('no-serial').hidden = false;
    return;
  }
  const status = document.getElementById('status');
  const canvas = document.getElementById('screen');
  const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function (state) { status.textContent = 'Loading the editor… (' + state + ')'; },
    showError: function (text) {
      document.getElementById('loading').hidden = false;
      canvas.style.display = 'none';
      status.textContent = 'The editor could not start: ' + text;
    },
    showExit: function () {
      document.getElementById('loading').hidden = false;
      canvas.style.display = 'none';
      status.textContent = 'The editor stopped. Reload the page to start it again.';
    },
    showCanvas: function () {
      document.getElementById('loading').hidden = true;
      canvas.style.display = 'block';
    },
  });
  loader.loadEmscriptenModule('corvid-web');
});
