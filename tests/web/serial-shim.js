// A Web Serial stand-in for the page's tests: one FT230X port whose bytes travel over a local
// WebSocket (window.corvidBridge, its address, given by the test) to the emulated pedal.
'use strict';

(function () {
  const port = {
    readable: null,
    writable: null,
    socket: null,
    getInfo: function () { return { usbVendorId: 0x0403, usbProductId: 0x6015 }; },
    open: async function () {
      const socket = new WebSocket(window.corvidBridge);
      socket.binaryType = 'arraybuffer';
      await new Promise(function (resolve, reject) {
        socket.onopen = resolve;
        socket.onerror = function () { reject(new Error('the bridge did not answer')); };
      });
      this.socket = socket;
      this.readable = new ReadableStream({
        start: function (controller) {
          socket.onmessage = function (event) { controller.enqueue(new Uint8Array(event.data)); };
          socket.onclose = function () {
            try { controller.close(); } catch (e) {}
          };
        },
      });
      this.writable = new WritableStream({
        write: function (chunk) { socket.send(chunk); },
      });
    },
    close: async function () {
      if (this.socket !== null) {
        this.socket.close();
      }
      this.socket = null;
      this.readable = null;
      this.writable = null;
    },
  };
  const serial = new EventTarget();
  serial.getPorts = async function () { return [port]; };
  serial.requestPort = async function () { return port; };
  Object.defineProperty(Navigator.prototype, 'serial', { get: function () { return serial; } });
})();
