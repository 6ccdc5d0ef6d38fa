// The report page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core over pages the program writes from sample files.
// Usage: node report_page_test.js GRAINSIZE SOURCE_DIR [SCREENSHOT.png]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [grainsize, sourceDir, screenshotPath] = process.argv.slice(2);
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'grainsize-browser-'));
let passed = 0, failed = 0;

function check(name, condition, detail) {
  if (condition) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAILED: ${name}${detail === undefined ? '' : ': ' + JSON.stringify(detail)}`);
  }
}

// A batch run over `samples` (copied into its own directory); the page's path.
function reportOf(name, samples) {
  const directory = fs.mkdtempSync(path.join(scratch, name + '-'));
  const file = path.join(directory, 'SAMPLES.PG');
  fs.writeFileSync(file, samples);
  const page = path.join(directory, 'report.html');
  try {
    execFileSync(grainsize, ['batch', '--method', 'mean', '--diameter', '0.8', '--quiet', '--report', page, file],
                 { stdio: ['ignore', 'ignore', 'ignore'] });
  } catch (error) {
    // A file with rejected or stopping records still gives a page.
  }
  return page;
}

function findChromium() {
  for (const directory of (process.env.PATH || '').split(':')) {
    const candidate = path.join(directory, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return null;
}

// Opens `file` in a fresh page and notes what would make it fail: console
// errors, script errors, requests beyond the file itself, dialogs.
async function open(browser, file) {
  const page = await browser.newPage();
  const seen = { errors: [], requests: [], dialogs: [] };
  const url = 'file://' + file;
  page.on('console', (message) => { if (message.type() === 'error') seen.errors.push(message.text()); });
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  page.on('dialog', async (dialog) => { seen.dialogs.push(dialog.message()); await dialog.dismiss(); });
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const target = request.url().split('#')[0];
    if (target === url || target.startsWith('data:')) return request.continue();
    seen.requests.push(request.url());
    return request.abort();
  });
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(url, { waitUntil: 'load' });
  return { page, seen };
}

const columnValues = (page, table, column) =>
  page.$$eval(`#${table} tbody tr`, (rows, k) => rows.map((row) => parseFloat(row.cells[k].textContent)), column);
const shownRows = (page) =>
  page.$$eval('#samples-1 tbody tr', (rows) => rows.filter((row) => !row.hidden).map((row) => row.cells[0].textContent));
const inOrder = (values, sign) => values.every((v, k) => k === 0 || sign * (v - values[k - 1]) >= 0);

async function examplePage(browser) {
  const samples = fs.readFileSync(path.join(sourceDir, 'examples', 'SAMPLES.PG'));
  const { page, seen } = await open(browser, reportOf('examples', samples));
  check('the page loads without a console error', seen.errors.length === 0, seen.errors);
  check('the page asks for nothing beyond itself', seen.requests.length === 0, seen.requests);

  // SAMPLES.PG: 32 records, AHE012 and AHE020 rejected.
  const rows = await page.$$eval('#samples-1 tbody tr', (all) => all.length);
  check('one row per accepted record', rows === 30, rows);
  const rejected = await page.$$eval('#rejected-1 tbody tr', (all) => all.map((row) => row.cells[0].textContent));
  check('one entry per rejected record', JSON.stringify(rejected) === '["AHE012","AHE020"]', rejected);
  const counts = await page.$eval('table.run tbody tr', (row) => [...row.cells].slice(6, 9).map((c) => c.textContent));
  check('the run names 32 read, 30 written, 2 rejected', counts.join() === '32,30,2', counts);

  // Sorting: the median (column 11) both ways, as numbers, then a text column.
  const median = await page.$$('#samples-1 thead th');
  await median[11].click();
  const up = await columnValues(page, 'samples-1', 11);
  check('a click sorts the median upwards', inOrder(up, 1) && up[0] < 0, up);
  await median[11].click();
  const down = await columnValues(page, 'samples-1', 11);
  check('a second click sorts it downwards', inOrder(down, -1) && down[0] > 10, down);
  await median[0].click();
  const labs = await page.$$eval('#samples-1 tbody tr', (all) => all.map((row) => row.cells[0].textContent));
  check('the lab numbers sort as text', labs[0] === 'AHE001' && labs[29] === 'AHE032', [labs[0], labs[29]]);

  // The filter: a class name, then a latitude, then nothing.
  await page.type('input.filter', 'silty clay');
  const silty = await shownRows(page);
  check('the filter narrows the rows', silty.length > 0 && silty.length < 30, silty);
  const counter = await page.$eval('#shown-1', (span) => span.textContent);
  check('the filter says how many rows it shows', counter === `${silty.length} of 30 samples`, counter);
  await page.$eval('input.filter', (input) => { input.value = ''; });
  await page.type('input.filter', '41.9');
  const latitude = await page.$$eval('#samples-1 tbody tr', (all) =>
    all.map((row) => [row.cells[0].textContent, row.hidden, row.textContent.includes('41.9')]));
  check('the filter shows exactly the rows holding its text',
        latitude.every(([, hidden, holds]) => hidden !== holds), latitude);
  check('the filter finds the latitudes 41.9', ['AHE029', 'AHE030'].every((lab) =>
    latitude.some(([shown, hidden]) => shown === lab && !hidden)), latitude);

  // A dot of the triangle leads to its row, shown even when the filter hid it.
  const dot = await page.$eval('figure.ternary a', (a) => a.getAttribute('href'));
  const dotLab = await page.$eval('figure.ternary a title', (t) => t.textContent.split(' ')[0]);
  await page.click('figure.ternary a circle');
  await page.waitForFunction((hash) => location.hash === hash, {}, dot);
  const target = await page.$eval(dot, (row) => {
    const box = row.getBoundingClientRect();
    return { lab: row.cells[0].textContent, hidden: row.hidden, visible: box.top >= 0 && box.bottom <= innerHeight,
             marked: row.matches(':target') };
  });
  check('a dot leads to its row', target.lab === dotLab && target.marked, target);
  check('the row a dot leads to is shown in the window', !target.hidden && target.visible, target);

  // Opening a row shows its picture; closing it hides it.
  await page.$eval('input.filter', (input) => { input.value = ''; input.dispatchEvent(new Event('input')); });
  const row = await page.$('#samples-1 tbody tr:nth-child(3) td:nth-child(4)');
  const detailId = await page.$eval('#samples-1 tbody tr:nth-child(3)', (tr) => tr.getAttribute('data-detail'));
  const hiddenBefore = await page.$eval('#' + detailId, (d) => getComputedStyle(d).display);
  await row.click();
  await page.waitForFunction((id) => location.hash === '#' + id, {}, detailId);
  const detail = await page.$eval('#' + detailId, (d) => {
    const svg = d.querySelector('svg.distribution');
    const box = svg.getBoundingClientRect();
    return { display: getComputedStyle(d).display, width: box.width, height: box.height,
             bars: svg.querySelectorAll('rect').length,
             classes: d.querySelectorAll('table.frequencies tbody tr').length };
  });
  check('a detail is closed at first', hiddenBefore === 'none', hiddenBefore);
  check('opening a row shows its picture', detail.display === 'block' && detail.width > 300 && detail.height > 150 &&
        detail.bars > 0, detail);
  check('the detail lists the 19 classes', detail.classes === 19, detail);
  await page.screenshot({ path: path.join(scratch, 'detail.png') });
  if (screenshotPath) fs.copyFileSync(path.join(scratch, 'detail.png'), screenshotPath.replace(/\.png$/, '-detail.png'));
  await page.click(`#${detailId} .close a`);
  const closed = await page.$eval('#' + detailId, (d) => getComputedStyle(d).display);
  check('closing the detail hides it', closed === 'none', closed);

  // Printing: every detail shown, each on a page of its own.
  await page.emulateMediaType('print');
  const printed = await page.$$eval('section.detail', (all) =>
    all.map((d) => [getComputedStyle(d).display, getComputedStyle(d).breakBefore]));
  check('the print shows every detail on a page of its own',
        printed.length === 30 && printed.every(([display, brk]) => display === 'block' && brk === 'page'), printed[0]);
  await page.emulateMediaType('screen');

  if (screenshotPath) {
    await page.goto('file://' + page.url().split('#')[0].slice(7), { waitUntil: 'load' });
    await page.screenshot({ path: screenshotPath, clip: { x: 0, y: 0, width: 1400, height: 1500 } });
  }
  check('no error while clicking, sorting, filtering and opening', seen.errors.length === 0, seen.errors);
  await page.close();
}

async function hostilePage(browser) {
  const lines = fs.readFileSync(path.join(sourceDir, 'examples', 'SAMPLES.PG'), 'latin1').split('\n');
  const field = (line, k, text) => { const f = line.split(','); f[k - 1] = text; return f.join(','); };
  const script = '<script>alert(1)</script>';
  let first = field(lines[0], 2, script);
  first = field(first, 1, 'A"\'1');
  first = field(first, 21, '"><img src=x onerror=alert(2)>');
  const rejected = field(lines[11], 1, '<b onmouseover=alert(3)>R</b>');
  const { page, seen } = await open(browser, reportOf('hostile', [first, lines[1], rejected].join('\n') + '\n'));
  const cells = await page.$eval('#samples-1 tbody tr', (row) =>
    ({ lab: row.cells[0].textContent, field: row.cells[1].textContent, recorded: row.cells[10].textContent }));
  check('a lab number with quotes shows as written', cells.lab === 'A"\'1', cells);
  check('a script in a field shows as its text', cells.field === script, cells);
  check('markup in the recorded class shows as its text', cells.recorded === '"><img src=x onerror=alert(2)>', cells);
  const lab = await page.$eval('#rejected-1 tbody td', (cell) => cell.textContent);
  check('markup in a rejected lab number shows as its text', lab === '<b onmouseover=alert(3)>R</b>', lab);
  // The page's own script, and the details' content held as text that no
  // browser runs until a detail is opened.
  const injected = await page.$$eval('script:not(.held), img, b', (all) => all.length);
  check('the fields add no element to the page', injected === 1, injected);
  const held = await page.$$eval('script.held', (all) => all.map((script) => script.type));
  check('a detail held as text is never run', held.length === 2 && held.every((type) => type === 'text/html'), held);
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const opened = await page.$$eval('script, img, b', (all) => all.length);
  check('the details opened add no element from the fields either', opened === 1, opened);
  await page.hover('#rejected-1 tbody td');
  await page.click('#samples-1 tbody tr td:nth-child(3)');
  await page.click('figure.ternary a circle');
  await new Promise((resolve) => setTimeout(resolve, 200));
  check('nothing from the fields runs (no dialog opens)', seen.dialogs.length === 0, seen.dialogs);
  check('the page with such fields loads without an error', seen.errors.length === 0, seen.errors);
  check('and asks for nothing', seen.requests.length === 0, seen.requests);
  await page.close();
}

async function main() {
  const executablePath = findChromium();
  if (!executablePath) {
    console.log('SKIPPED: no chromium on PATH (scripts/install-deps installs it)');
    process.exit(77);
  }
  const userDataDir = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${userDataDir}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath, headless: true, args, userDataDir });
  try {
    await examplePage(browser);
    await hostilePage(browser);
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack || error}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
