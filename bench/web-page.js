// The web page's size and start: what a browser downloads (each file as served and
// gzip-compressed, as a server would send it) and how long from opening the page to Studio
// on screen with the emulated pedal connected, in headless Chromium, over several starts.
//   node bench/web-page.js [PAGE_FOLDER] [STARTS]   (scripts/web builds build-web/page)
'use strict';

const { chromium } = require('../tests/web/node_modules/playwright-core');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const folder = process.argv[2] || 'build-web/page';
const starts = Number(process.argv[3] || 5);
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function kb(bytes) {
  return (bytes / 1024).toFixed(0) + ' KB';
}

async function main() {
  let plain = 0;
  let packed = 0;
  for (const name of ['index.html', 'corvid-page.js', 'qtloader.js', 'corvid-web.js',
                      'corvid-web.wasm']) {
    const data = fs.readFileSync(path.join(folder, name));
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    plain += data.length;
    packed += gz;
    console.log('web-page: ' + name + ': ' + kb(data.length) + ', ' + kb(gz) + ' compressed');
  }
  console.log('web-page: the page: ' + kb(plain) + ', ' + kb(packed) + ' compressed');

  const server = http.createServer(function (request, response) {
    const url = new URL(request.url, 'http://x').pathname;
    const name = url === '/' ? 'index.html' : url;
    fs.readFile(path.join(folder, name), function (error, data) {
      response.writeHead(error ? 404 : 200,
                         { 'Content-Type': kTypes[path.extname(name)] || 'text/plain' });
      response.end(error ? undefined : data);
    });
  });
  await new Promise(function (resolve) { server.listen(0, '127.0.0.1', resolve); });
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const times = [];
  for (let i = 0; i < starts; ++i) {
    // A new context each time: nothing cached, as on a first visit.
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    const opened = Date.now();
    await page.goto('http://127.0.0.1:' + server.address().port + '/?emulator');
    // The loader shows the canvas once the program runs; Studio is on it a frame later.
    await page.waitForFunction(function () {
      const loading = document.getElementById('loading');
      return loading !== null && loading.hidden;
    }, null, { timeout: 120000, polling: 20 });
    await page.evaluate(function () {
      return new Promise(function (resolve) { requestAnimationFrame(function () { resolve(); }); });
    });
    times.push(Date.now() - opened);
    await context.close();
  }
  times.sort(function (a, b) { return a - b; });
  console.log('web-page: start to the first window over ' + starts + ' starts: median ' +
              times[Math.floor(times.length / 2)] + ' ms (fastest ' + times[0] + ', slowest ' +
              times[times.length - 1] + ')');
  await browser.close();
  server.close();
}

main().catch(function (error) {
  console.error('web-page: ' + (error.stack || error));
  process.exit(1);
});
