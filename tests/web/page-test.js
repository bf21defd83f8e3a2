// The editor's web page in headless Chromium (Debian's), as a user meets it:
//   node page-test.js PAGE_FOLDER EMULATOR_PROGRAM PICTURES_FOLDER
// A browser without Web Serial gets the explanation; with Web Serial (a stand-in whose bytes
// travel over a local WebSocket to corvid-pedal-emulator on a pseudo-terminal) the page
// connects to the pedal and reads it, asks again, edits, stores, keeps a preset across a
// reload, moves the data folder to another profile as one zip, and upgrades a pedal in its
// bootloader. Says what it checked.
'use strict';

const { chromium } = require('playwright-core');
const { WebSocketServer } = require('ws');
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');

const [pageFolder, emulatorProgram, pictures] = process.argv.slice(2);
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.svg': 'image/svg+xml' };

function fail(text) {
  console.error('page-test: ' + text);
  process.exit(1);
}

// The page's folder over HTTP on a free port of this machine.
function serve() {
  const server = http.createServer(function (request, response) {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(pageFolder, name === '/' ? 'index.html' : name);
    fs.readFile(file, function (error, data) {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'text/plain' });
      response.end(data);
    });
  });
  return new Promise(function (resolve) {
    server.listen(0, '127.0.0.1', function () { resolve(server); });
  });
}

// corvid-pedal-emulator on its pseudo-terminal, with what crossed the line each way counted.
async function startPedal(options) {
  const child = spawn(emulatorProgram, options, { stdio: ['ignore', 'pipe', 'inherit'] });
  const terminal = await new Promise(function (resolve, reject) {
    child.stdout.once('data', function (data) { resolve(data.toString().trim()); });
    child.once('exit', function () { reject(new Error('the emulator ended')); });
  });
  return { child, terminal, toPedal: 0, toPage: 0 };
}

async function waitFor(what, test, limitMs) {
  const until = Date.now() + limitMs;
  while (!test()) {
    if (Date.now() > until) {
      fail('no ' + what + ' within ' + limitMs / 1000 + ' s');
    }
    await new Promise(function (resolve) { setTimeout(resolve, 100); });
  }
}

// The files the page keeps in the browser's storage (IndexedDB, one entry a path).
function keptFiles(page) {
  return page.evaluate(function () {
    return new Promise(function (resolve, reject) {
      const opening = indexedDB.open('/home/web_user');
      opening.onerror = function () { reject(opening.error); };
      opening.onsuccess = function () {
        const listing = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA')
          .getAllKeys();
        listing.onsuccess = function () { resolve(listing.result.map(String)); };
        listing.onerror = function () { reject(listing.error); };
      };
    });
  });
}

// The Web Serial stand-in's far end: a local WebSocket whose binary messages are the line's
// bytes, carried to and from the pedal's pseudo-terminal (opened once: a reopened port, as for
// the bootloader's framing, is a new connection to the same line). A pseudo-terminal has no
// parity: the line takes the page's framing as given (the bridge's part), and the emulated
// bootloader is told to take bytes as they come (--lenient-framing).
async function bridgeTo(pedal) {
  const server = new WebSocketServer({ host: '127.0.0.1', port: 0 });
  await new Promise(function (resolve) { server.once('listening', resolve); });
  const line = fs.openSync(pedal.terminal, 'r+');
  const reading = fs.createReadStream(null, { fd: line, autoClose: false });
  // The terminal ends with the emulator, at the test's end.
  reading.on('error', function () {});
  let socket = null;
  reading.on('data', function (data) {
    pedal.toPage += data.length;
    if (socket !== null) {
      socket.send(data);
    }
  });
  server.on('connection', function (connected) {
    socket = connected;
    connected.on('message', function (data) {
      pedal.toPedal += data.length;
      fs.writeSync(line, data);
    });
    connected.on('close', function () {
      if (socket === connected) {
        socket = null;
      }
    });
  });
  pedal.bridge = server;
  return 'ws://127.0.0.1:' + server.address().port + '/';
}

// The page in a new tab with the Web Serial stand-in, its bytes carried to and from the pedal.
async function pageOver(browser, pedal) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  page.on('pageerror', function (error) { fail('the page failed: ' + error.message); });
  const address = await bridgeTo(pedal);
  await page.addInitScript(function (bridge) { window.corvidBridge = bridge; }, address);
  await page.addInitScript({ path: path.join(__dirname, 'serial-shim.js') });
  return page;
}

// Waits until no byte has crossed the line for a while.
async function waitForQuiet(pedal) {
  let last = -1;
  await waitFor('quiet line', function () {
    const quiet = pedal.toPage + pedal.toPedal === last;
    last = pedal.toPage + pedal.toPedal;
    return quiet;
  }, 120000);
  await new Promise(function (resolve) { setTimeout(resolve, 1000); });
}

// A save picker that keeps what the page writes (window.corvidWritten: name and bytes), as
// Chromium's own would write the file the user picked.
function keepWrittenFiles() {
  window.corvidWritten = [];
  window.showSaveFilePicker = async function (options) {
    const file = { name: options.suggestedName, bytes: null };
    window.corvidWritten.push(file);
    return {
      name: file.name,
      createWritable: async function () {
        const parts = [];
        return {
          write: async function (data) { parts.push(data); },
          close: async function () {
            file.bytes = Array.from(new Uint8Array(await new Blob(parts).arrayBuffer()));
          },
        };
      },
    };
  };
}

// A key (or a chord) pressed, then the time to answer.
async function press(page, keys, ms) {
  await page.keyboard.press(keys);
  await new Promise(function (resolve) { setTimeout(resolve, ms); });
}

// Clicks at a point of the page, then gives it the time to answer.
async function click(page, x, y, ms) {
  await page.mouse.click(x, y);
  await new Promise(function (resolve) { setTimeout(resolve, ms); });
}

// File > Export All Data writes one zip through the save picker; in another browser profile
// (the emulated pedal there), File > Import All Data reads it through the file picker, and the
// preset is in that profile's storage too.
async function movedToAnotherBrowser(browser, page, address, preset) {
  await page.evaluate(keepWrittenFiles);
  await click(page, 20, 8, 1000); // File
  await press(page, 'x', 3000); // Export All Data
  await page.screenshot({ path: path.join(pictures, 'exported.png') });
  const written = await page.evaluate(function () { return window.corvidWritten; });
  if (written.length !== 1 || !/^corvid-data-[0-9-]+\.zip$/.test(written[0].name)) {
    fail('Export All Data wrote ' + JSON.stringify(written.map(function (f) { return f.name; })));
  }
  const zip = Buffer.from(written[0].bytes);
  const inside = 'KALVO/Corvid MK3/Preset/Kept in the browser.txt';
  if (zip.readUInt32LE(0) !== 0x04034b50 || !zip.includes(inside)) {
    fail('the export is not a zip holding ' + inside);
  }
  await press(page, 'Enter', 1000); // "Exported …": OK
  console.log('page-test: Export All Data wrote ' + written[0].name + ' (' + zip.length +
              ' bytes) through the save picker');

  const file = path.join(pictures, written[0].name);
  fs.writeFileSync(file, zip);
  const elsewhere = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const other = await elsewhere.newPage();
  other.on('pageerror', function (error) { fail('the page failed: ' + error.message); });
  await other.goto(address + '?emulator');
  // The menu answers once the page has started: asked until the file picker comes.
  let chooser = null;
  for (let tries = 0; chooser === null && tries < 12; ++tries) {
    await click(other, 20, 8, 1000); // File
    [chooser] = await Promise.all([
      other.waitForEvent('filechooser', { timeout: 5000 }).catch(function () { return null; }),
      press(other, 'd', 0)]); // Import All Data
    if (chooser === null) {
      await press(other, 'Escape', 500);
    }
  }
  if (chooser === null) {
    fail('Import All Data opened no file picker');
  }
  await chooser.setFiles(file);
  await new Promise(function (resolve) { setTimeout(resolve, 3000); });
  await other.screenshot({ path: path.join(pictures, 'imported.png') });
  await press(other, 'Enter', 3000); // "These files differ …": Yes
  if (!(await keptFiles(other)).includes(preset)) {
    fail('the imported preset is not in the other profile\'s storage');
  }
  await other.screenshot({ path: path.join(pictures, 'imported-library.png') });
  await press(other, 'Enter', 500); // "Imported …": OK
  await elsewhere.close();
  console.log('page-test: Import All Data in another profile brought the preset in');
}

async function main() {
  fs.mkdirSync(pictures, { recursive: true });
  const server = await serve();
  const address = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });

  // A browser without Web Serial: the explanation and the way to the emulated pedal.
  {
    const page = await browser.newPage();
    await page.addInitScript(function () { delete Navigator.prototype.serial; });
    await page.goto(address);
    await page.waitForSelector('#no-serial', { state: 'visible', timeout: 10000 });
    const link = await page.getAttribute('#try-emulator', 'href');
    if (link !== '?emulator') {
      fail('the explanation offers "' + link + '", not the emulated pedal');
    }
    await page.screenshot({ path: path.join(pictures, 'no-web-serial.png') });
    await page.close();
    console.log('page-test: a browser without Web Serial is told which browsers work');
  }

  // The pedal through Web Serial.
  const pedal = await startPedal([]);
  const page = await pageOver(browser, pedal);
  const started = Date.now();
  await page.goto(address);
  await waitFor('answer from the pedal', function () { return pedal.toPage > 0; }, 60000);
  console.log('page-test: the page reached the pedal ' + (Date.now() - started) + ' ms after' +
              ' it was opened');
  // Connecting reads the whole pedal; once the line is quiet, it is done.
  await waitForQuiet(pedal);
  await page.screenshot({ path: path.join(pictures, 'connected.png') });
  const read = { toPedal: pedal.toPedal, toPage: pedal.toPage };
  console.log('page-test: connected: ' + read.toPedal + ' bytes to the pedal, ' + read.toPage +
              ' back');

  // "Read from pedal" asks again.
  await page.mouse.click(403, 115);
  await waitFor('second reading', function () { return pedal.toPage > read.toPage; }, 30000);
  console.log('page-test: Read from pedal asked the pedal again');
  await waitForQuiet(pedal);

  // A value typed into Input Level's field (Voices, Tone, Harmonic, Wave and Split are set on
  // the pedal itself) goes to the pedal at once; Store in pedal keeps it.
  const before = pedal.toPedal;
  await page.mouse.click(834, 733);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('50%');
  await page.keyboard.press('Enter');
  await waitFor('edit sent to the pedal', function () { return pedal.toPedal > before; }, 30000);
  await waitForQuiet(pedal);
  console.log('page-test: a typed value went to the pedal (' + (pedal.toPedal - before) +
              ' bytes)');
  const edited = pedal.toPedal;
  await page.mouse.click(548, 115);
  // The editor asks first ("Save Parameters to pedal?"): Yes.
  await new Promise(function (resolve) { setTimeout(resolve, 1500); });
  await page.screenshot({ path: path.join(pictures, 'store-asked.png') });
  await page.mouse.click(663, 419);
  await waitFor('store in the pedal', function () { return pedal.toPedal > edited; }, 30000);
  await waitForQuiet(pedal);
  console.log('page-test: Store in pedal sent ' + (pedal.toPedal - edited) + ' bytes');
  await page.screenshot({ path: path.join(pictures, 'stored.png') });


  // A preset saved in the page is kept in the browser's storage and is there after a reload.
  await page.mouse.click(514, 85);
  await new Promise(function (resolve) { setTimeout(resolve, 1500); });
  await page.keyboard.type('Kept in the browser');
  await page.screenshot({ path: path.join(pictures, 'save-as.png') });
  await page.keyboard.press('Enter');
  await new Promise(function (resolve) { setTimeout(resolve, 3000); });
  await page.screenshot({ path: path.join(pictures, 'saved.png') });
  const kept = await keptFiles(page);
  const preset = kept.find(function (name) { return name.endsWith('/Kept in the browser.txt'); });
  if (preset === undefined) {
    fail('the preset is not in the browser\'s storage; it holds ' + kept.join(', '));
  }
  const answered = pedal.toPage;
  await page.reload();
  await waitFor('answer after the reload', function () { return pedal.toPage > answered; }, 60000);
  await waitForQuiet(pedal);
  await page.screenshot({ path: path.join(pictures, 'reloaded.png') });
  if (!(await keptFiles(page)).includes(preset)) {
    fail('the preset is gone after a reload');
  }
  console.log('page-test: a saved preset is kept across a reload (' + preset + ')');
  await movedToAnotherBrowser(browser, page, address, preset);

  pedal.bridge.close();
  pedal.child.kill();

  // A pedal in its bootloader (an upgrade that did not finish): the page says so, opens the
  // upgrade, and the shipped image goes in on the fast path, every block read back.
  const loader = await startPedal(['--bootloader', '--lenient-framing']);
  const upgrading = await pageOver(browser, loader);
  await upgrading.goto(address);
  // The bootloader does not answer the editor's first questions: "No reply from the pedal".
  await waitFor('page reaching the bootloader', function () { return loader.toPedal > 0; }, 60000);
  await waitForQuiet(loader);
  await new Promise(function (resolve) { setTimeout(resolve, 3000); });
  await upgrading.screenshot({ path: path.join(pictures, 'bootloader-found.png') });
  await click(upgrading, 749, 419, 2500); // "No reply from the pedal": OK
  await click(upgrading, 838, 420, 2500); // "The pedal answers only as its bootloader": OK
  await click(upgrading, 663, 419, 4000); // "Open the firmware upgrade now?": Yes
  await click(upgrading, 798, 419, 3000); // "Connection to bootloader succeeded": OK
  await click(upgrading, 97, 24, 1500); // the firmware list
  await click(upgrading, 45, 20, 1000); // Firmware_5
  await click(upgrading, 97, 65, 3000); // Upgrade Firmware
  await upgrading.screenshot({ path: path.join(pictures, 'upgrade-asked.png') });
  const sentBefore = loader.toPedal;
  const upgradeStarted = Date.now();
  await click(upgrading, 752, 420, 0); // "Nothing was read from this pedal ...": Yes
  await waitFor('firmware sent', function () { return loader.toPedal > sentBefore + 50000; }, 180000);
  await waitForQuiet(loader);
  const took = Date.now() - upgradeStarted - 1000;
  await upgrading.screenshot({ path: path.join(pictures, 'upgraded.png') });
  console.log('page-test: the firmware went in (' + (loader.toPedal - sentBefore) + ' bytes to the' +
              ' pedal, ' + loader.toPage + ' back) in ' + (took / 1000).toFixed(1) + ' s');
  loader.bridge.close();
  loader.child.kill();

  await browser.close();
  server.close();
}

main().catch(function (error) { fail(error.stack || String(error)); });
