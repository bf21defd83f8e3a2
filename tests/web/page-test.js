// The editor's web page in headless Chromium (Debian's), as a user meets it:
//   node page-test.js PAGE_FOLDER EMULATOR_PROGRAM PICTURES_FOLDER
// A browser without Web Serial gets the explanation; with Web Serial (a stand-in that carries
// the bytes to corvid-pedal-emulator on a pseudo-terminal) the page connects to the pedal and
// reads it, and a click on "Read from pedal" asks the pedal again. Says what it checked.
'use strict';

const { chromium } = require('playwright-core');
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

// The page in a new tab with the Web Serial stand-in, its bytes carried to and from the pedal.
async function pageOver(browser, pedal) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  page.on('pageerror', function (error) { fail('the page failed: ' + error.message); });
  let line = null;
  // A pseudo-terminal has no parity: the line takes the page's framing as given (the bridge's
  // part), and the emulated bootloader is told to take bytes as they come (--lenient-framing).
  await page.exposeFunction('corvidBridgeOpen', function () {
    if (line === null) {
      line = fs.openSync(pedal.terminal, 'r+');
      const reading = fs.createReadStream(null, { fd: line, autoClose: false });
      // The terminal ends with the emulator, at the test's end.
      reading.on('error', function () {});
      reading.on('data', function (data) {
        pedal.toPage += data.length;
        page.evaluate(function (bytes) { window.corvidBridgeDeliver(bytes); }, Array.from(data))
          .catch(function () {});
      });
    }
  });
  await page.exposeFunction('corvidBridgeWrite', function (bytes) {
    pedal.toPedal += bytes.length;
    fs.writeSync(line, Buffer.from(bytes));
  });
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

// Clicks at a point of the page, then gives it the time to answer.
async function click(page, x, y, ms) {
  await page.mouse.click(x, y);
  await new Promise(function (resolve) { setTimeout(resolve, ms); });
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
  loader.child.kill();

  await browser.close();
  server.close();
}

main().catch(function (error) { fail(error.stack || String(error)); });
