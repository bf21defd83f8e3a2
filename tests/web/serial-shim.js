// A Web Serial stand-in for the page's tests: one FT230X port whose bytes go to the test
// (window.corvidBridgeWrite, given by the test) and come from it (window.corvidBridgeDeliver).
'use strict';

(function () {
  let deliver = null;
  const port = {
    readable: null,
    writable: null,
    getInfo: function () { return { usbVendorId: 0x0403, usbProductId: 0x6015 }; },
    open: async function (options) {
      await window.corvidBridgeOpen(options);
      this.readable = new ReadableStream({
        start: function (controller) {
          deliver = function (bytes) { controller.enqueue(new Uint8Array(bytes)); };
          port.endReading = function () { try { controller.close(); } catch (e) {} };
        },
      });
      this.writable = new WritableStream({
        write: function (chunk) { return window.corvidBridgeWrite(Array.from(chunk)); },
      });
    },
    close: async function () {
      deliver = null;
      this.readable = null;
      this.writable = null;
    },
  };
  window.corvidBridgeDeliver = function (bytes) {
    if (deliver !== null) {
      deliver(bytes);
    }
  };
  const serial = new EventTarget();
  serial.getPorts = async function () { return [port]; };
  serial.requestPort = async function () { return port; };
  Object.defineProperty(Navigator.prototype, 'serial', { get: function () { return serial; } });
})();
